/*
 * Checks how markup text is split into runs of text, colour and sprite, and how those runs become
 * placed pieces on lines. The first tests call the parser alone, while the fixture's tests pass
 * the parsed runs on to the layout. The layout measures through the global FontEngine::Current,
 * which the fixture points at a font of fixed character width, so that every expected position can
 * be worked out by hand.
 */
#include "engine/render/RichText.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/render/TextLayout.h"

namespace engine {
namespace {

constexpr Color Red = Color::FromBytes(255, 0, 0);
constexpr Color Blue = Color::FromBytes(0, 0, 255);

TEST(RichTextTest, ParsesColoursSpritesAndKeepsWhatIsNoTag) {
    struct Case {
        const char* Text;
        // A run is its text, its colour and its sprite number: {} stands for no colour and -1 for
        // no sprite. A sprite run has empty text.
        std::vector<TextRun> Runs;
    };
    // Colours nest, so a closing tag returns to the colour outside it, and an unclosed one lasts
    // to the end. Neighbouring runs that end up alike are joined: in the doubled red case both "a"
    // and "b" are red and come back as "ab". A tag that cannot be read stays in the text as
    // written.
    const Case cases[] = {
        {"plain", {{"plain", {}, -1}}},
        {"a <color=red>b</color> c", {{"a ", {}, -1}, {"b", Red, -1}, {" c", {}, -1}}},
        {"<color=RED>x", {{"x", Red, -1}}},
        {"<color=#0000FF>x</color>", {{"x", Blue, -1}}},
        {"<color=#FF000080>x", {{"x", Color::FromBytes(255, 0, 0, 128), -1}}},
        {"<color=\"red\">x", {{"x", Red, -1}}},
        {"<color=red>a<color=blue>b</color>c</color>d",
         {{"a", Red, -1}, {"b", Blue, -1}, {"c", Red, -1}, {"d", {}, -1}}},
        {"<color=red><color=red>a</color>b", {{"ab", Red, -1}}},
        {"hit <sprite=2> now", {{"hit ", {}, -1}, {"", {}, 2}, {" now", {}, -1}}},
        {"<color=red><sprite=0></color>", {{"", Red, 0}}},
        {"<b>bold</b>", {{"<b>bold</b>", {}, -1}}},
        {"<color=nope>x", {{"<color=nope>x", {}, -1}}},
        {"<color=#12345>x", {{"<color=#12345>x", {}, -1}}},
        {"<color=#GG0000>x", {{"<color=#GG0000>x", {}, -1}}},
        {"</color>x", {{"</color>x", {}, -1}}},
        {"<sprite=-1><sprite=x><sprite=>", {{"<sprite=-1><sprite=x><sprite=>", {}, -1}}},
        {"1 < 2 > 0", {{"1 < 2 > 0", {}, -1}}},
        {"<color=red", {{"<color=red", {}, -1}}},
        {"a <<color=red>b", {{"a <", {}, -1}, {"b", Red, -1}}},
        {"", {}},
    };
    for (const auto& c : cases) EXPECT_EQ(RichText::Parse(c.Text), c.Runs) << c.Text;
}

TEST(RichTextTest, KnowsTheCommonColourNames) {
    for (const char* name : {"red", "green", "blue", "yellow", "white", "black", "orange", "grey", "gray", "cyan",
                             "magenta", "purple", "lime"})
        EXPECT_TRUE(RichText::ParseColor(name)) << name;
    EXPECT_EQ(RichText::ParseColor("grey"), RichText::ParseColor("gray"));
    EXPECT_FALSE(RichText::ParseColor(""));
    EXPECT_FALSE(RichText::ParseColor("#"));
}

class TextLayoutTest : public ::testing::Test {
protected:
    // The layout reads a global pointer, so it must be set before a test lays anything out and
    // cleared before Font dies with the fixture.
    TextLayoutTest() { FontEngine::Current = &Font; }
    ~TextLayoutTest() override { FontEngine::Current = nullptr; }

    // 20 pixel type: 10 pixels a character, lines 20 apart.
    static TextLayout Lay(const std::string& text, float width, TextAlignment alignment = TextAlignment::TopLeft,
                          int maxLines = 0) {
        // A width of 0 turns wrapping off and a line limit of 0 keeps every line.
        return TextLayout::Lay(RichText::Parse(text), {20, false, alignment, width, maxLines});
    }

    static std::vector<std::string> Texts(const TextLayout& layout) {
        std::vector<std::string> texts;
        for (const auto& piece : layout.Pieces) texts.push_back(piece.Text);
        return texts;
    }

    testing::FixedFont Font;
};

TEST_F(TextLayoutTest, WordsWrapInsideTheWidthAndNewlinesBreak) {
    struct Case {
        const char* Text;
        float Width;
        std::vector<std::string> Lines;
    };
    // "one two" is 7 characters, 70 pixels, so it still fits at exactly 70 and splits at 69.
    // Blanks at a wrap are dropped, but those that open the text are kept.
    const Case cases[] = {
        {"one two three", 0, {"one two three"}},
        {"one two three", 75, {"one two", "three"}},
        {"one two three", 70, {"one two", "three"}},
        {"one two three", 69, {"one", "two", "three"}},
        {"a\nb c", 0, {"a", "b c"}},
        // A word wider than the whole width (a path) breaks between characters, multi-byte ones too.
        {"unbreakable word", 50, {"unbre", "akabl", "e", "word"}},
        {"Cannot read /data/thornvale/p.json", 120, {"Cannot read", "/data/thornv", "ale/p.json"}},
        {"щщщщщщщ", 50, {"щщщщщ", "щщ"}},
        {"wrapped   spaces", 80, {"wrapped", "spaces"}},
        {"  indented", 0, {"  indented"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto layout = Lay(c.Text, c.Width);
        // Without colour tags each line is a single piece, so the pieces can be compared with the
        // lines directly.
        EXPECT_EQ(Texts(layout), c.Lines);
        EXPECT_EQ(layout.LineCount, static_cast<int>(c.Lines.size()));
        EXPECT_EQ(layout.Height, 20.0f * c.Lines.size());
    }
}

TEST_F(TextLayoutTest, LinesBeyondTheLimitAreDroppedAndTheLastKeptEndsInAnEllipsis) {
    struct Case {
        const char* Text;
        float Width;
        int MaxLines;
        std::vector<std::string> Lines;
    };
    // The ellipsis takes a character's width: at 70 pixels "one tw…" is 7 characters and just
    // fits, while at 15 there is room for the ellipsis alone. In the coloured case "red words"
    // fills 90 of 100 pixels, and the ellipsis is a second piece on the same line because it
    // belongs to the uncoloured run.
    const Case cases[] = {
        {"one two three four", 75, 2, {"one two", "three…"}},
        // The last word kept is cut short to leave the ellipsis room, between characters.
        {"one two three four", 70, 1, {"one tw…"}},
        {"/aaaaaaaaaa/bbbbbbbbbb", 60, 2, {"/aaaaa", "aaaaa…"}},
        {"ab cd", 15, 1, {"…"}},
        {"one two three four", 75, 9, {"one two", "three", "four"}},
        {"one\ntwo\nthree", 0, 2, {"one", "two…"}},
        {"<color=red>red words</color> and more", 100, 1, {"red words", "…"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Text);
        const auto layout = Lay(c.Text, c.Width, TextAlignment::TopLeft, c.MaxLines);
        EXPECT_EQ(Texts(layout), c.Lines);
        EXPECT_LE(layout.LineCount, c.MaxLines);
        // Without a width there is no bound to hold, so the layout's width is compared with
        // itself.
        EXPECT_LE(layout.Width, c.Width > 0 ? c.Width : layout.Width);
    }
}

TEST_F(TextLayoutTest, ColouredPiecesKeepTheirPlaceAndLinesAlign) {
    const auto layout = Lay("ab <color=red>cd</color>\nxy", 0, TextAlignment::Right);
    ASSERT_EQ(layout.Pieces.size(), 3u);
    EXPECT_EQ(layout.Width, 50);
    EXPECT_EQ(layout.Pieces[0].Text, "ab ");
    EXPECT_EQ(layout.Pieces[1].Color, Red);
    // "ab " takes 30 pixels, so "cd" starts there. The second line is 20 wide in a block of 50,
    // and aligning it right also puts it at 30.
    EXPECT_EQ(layout.Pieces[1].Position, (Vector2{30, 0}));
    EXPECT_EQ(layout.Pieces[2].Position, (Vector2{30, 20}));

    const auto centred = Lay("wide line\nab", 0, TextAlignment::Center);
    // "wide line" is 90 pixels and "ab" 20, so centring leaves (90 - 20) / 2 = 35 on the left.
    EXPECT_EQ(centred.Pieces[1].Position, (Vector2{35, 20}));
}

TEST_F(TextLayoutTest, AnInlineSpriteTakesASquareOfTheTypeSize) {
    const auto layout = Lay("a<sprite=1>b", 0);
    ASSERT_EQ(layout.Sprites.size(), 1u);
    EXPECT_EQ(layout.Sprites[0].Sprite, 1);
    EXPECT_EQ(layout.Sprites[0].Position, (Vector2{10, 0}));
    EXPECT_EQ(layout.Sprites[0].Size, 20);
    // 10 for "a", 20 for the sprite and 10 for "b". Sprites are kept apart from the pieces, so the
    // second piece is "b", starting at 30.
    EXPECT_EQ(layout.Width, 40);
    EXPECT_EQ(layout.Pieces[1].Position, (Vector2{30, 0}));
}

TEST_F(TextLayoutTest, WithoutAFontEngineTheBlockIsEmpty) {
    // Undoes what the fixture's constructor set, so the layout has nothing to measure with.
    FontEngine::Current = nullptr;
    const auto layout = Lay("text", 0);
    EXPECT_TRUE(layout.Pieces.empty());
    EXPECT_EQ(layout.Width, 0);
}

}  // namespace
}  // namespace engine
