/*
 * Checks the CSV parser on its own, then the translation table that is filled from CSV text. The
 * parser tests compare whole sets of rows. The table tests share static state in Localization, so
 * the fixture loads a small English and Russian table before each test and empties it afterwards.
 * Warnings are part of the contract here: a log capture collects them and the tests compare exact
 * lines. The last test loads the game's own table in place of the fixture's.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/Csv.h"
#include "engine/core/Localization.h"
#include "unit/support/LogCapture.h"

namespace engine {
namespace {

using ::testing::ElementsAre;
using Rows = std::vector<Csv::Row>;

TEST(CsvTest, ParsesQuotedFieldsEscapesAndLineBreaks) {
    struct Case {
        const char* Text;
        Rows Expected;
    };
    // Rules the cases pin down: a leading byte order mark is dropped, both line endings close a
    // row, and a doubled quote inside quotes gives one quote. Line breaks inside quotes are kept
    // as written, including a carriage return. Blank lines give no row, but a trailing comma gives
    // an empty last field, so "d," is two fields. A quote that does not open the field, as in 5"
    // tall, is plain text.
    const Case cases[] = {
        {"a,b\nc,d\n", {{"a", "b"}, {"c", "d"}}},
        {"a,b\r\nc,d", {{"a", "b"}, {"c", "d"}}},
        {"\xEF\xBB\xBFKey,English", {{"Key", "English"}}},
        {"k,\"Hello, world\"", {{"k", "Hello, world"}}},
        {"k,\"Say \"\"hi\"\"\"", {{"k", "Say \"hi\""}}},
        {"k,\"two\nlines\",x\nnext,row", {{"k", "two\nlines", "x"}, {"next", "row"}}},
        {"k,\"a\r\nb\"", {{"k", "a\r\nb"}}},
        {"a,,c\n\n\nd,", {{"a", "", "c"}, {"d", ""}}},
        {"k,\"\"", {{"k", ""}}},
        {"\"\"", {{""}}},
        {"k,5\" tall", {{"k", "5\" tall"}}},
    };
    for (const auto& c : cases) EXPECT_EQ(Csv::Parse(c.Text), c.Expected) << c.Text;
}

TEST(CsvTest, AnUnclosedQuoteRunsToTheEndAndIsReported) {
    testsupport::LogCapture log;
    // The open quote takes the line break and the rest of the text into one field, so the result
    // is a single row and nothing read so far is lost.
    EXPECT_EQ(Csv::Parse("k,\"open\nstill"), (Rows{{"k", "open\nstill"}}));
    EXPECT_THAT(log.Lines, ElementsAre("Warning: CSV text ends inside a quoted field."));
}

class LocalizationTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The table covers a quoted cell with a line break and doubled quotes, and numbered
        // placeholders. The Only.English row ends in a comma, so it still has the header's three
        // cells and is kept, with an empty Russian cell.
        Localization::Parse(
            "Key,English,Russian\n"
            "Common.Play,Play,Играть\n"
            "Pause.ExitConfirm,\"Leave the battle?\nNo reward, no \"\"loot\"\".\",Покинуть бой?\n"
            "Reward.Gold,{0} gold of {1},{0} золота из {1}\n"
            "Only.English,Only,\n");
        Localization::SetLanguage("English");
    }
    // The table and the chosen language are separate static state, so both must be put back or the
    // next test would start with this one's.
    void TearDown() override {
        Localization::Parse("");
        Localization::SetLanguage(Localization::FallbackLanguage);
    }
};

TEST_F(LocalizationTest, LooksUpTheCurrentLanguageWithEnglishForTheRest) {
    EXPECT_THAT(Localization::Languages(), ElementsAre("English", "Russian"));
    EXPECT_EQ(Localization::Localize("Pause.ExitConfirm"), "Leave the battle?\nNo reward, no \"loot\".");
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Localization::Localize("Common.Play"), "Играть");
    // The empty Russian cell counts as untranslated, so the English text is returned and not an
    // empty string.
    EXPECT_EQ(Localization::Localize("Only.English"), "Only");
    // A language without a column is still stored as the current one; lookups then take the
    // English text.
    Localization::SetLanguage("German");
    EXPECT_EQ(Localization::GetLanguage(), "German");
    EXPECT_EQ(Localization::Localize("Common.Play"), "Play");
}

TEST_F(LocalizationTest, AMissingKeyShowsTheKeyAndIsWarnedAboutOnce) {
    testsupport::LogCapture log;
    EXPECT_EQ(Localization::Localize("Menu.Missing"), "Menu.Missing");
    EXPECT_EQ(Localization::Localize("Menu.Missing"), "Menu.Missing");
    EXPECT_THAT(log.Lines, ElementsAre("Warning: Localization key not found: Menu.Missing"));
}

TEST_F(LocalizationTest, FormatFillsNumberedPlaceholders) {
    Localization::SetLanguage("Russian");
    EXPECT_EQ(Localization::Format(Localization::Localize("Reward.Gold"), 25, "100"), "25 золота из 100");
    // Placeholders may come in any order and repeat. A float is written without trailing zeros, so
    // 1.5f becomes "1.5".
    EXPECT_EQ(Localization::Format("{1}/{0} {0}", 1.5f, std::string("x")), "x/1.5 1.5");
    // With one argument only index 0 could be filled. An index out of range, a name, empty braces
    // and an unclosed brace all stay in the text as they are.
    EXPECT_EQ(Localization::Format("{2} {x} {} {0", 1), "{2} {x} {} {0");
}

// Each malformed row is skipped and named by the line it starts on; the sound rows around it stay.
TEST_F(LocalizationTest, MalformedRowsAreSkippedWithTheirLineNamed) {
    using namespace std::string_view_literals;
    struct Case {
        const char* Name;
        // A string_view carries its own length, which the case with NUL bytes needs: as a plain C
        // string its text would end at the first NUL.
        std::string_view Text;
        std::vector<std::string> Kept;
        std::vector<std::string> Warnings;
    };
    const auto skipped = [](int line, int cells) {
        return "Warning: Localization row on line " + std::to_string(line) + " has " + std::to_string(cells) +
               " cells, the header has 3; skipped.";
    };
    const Case cases[] = {
        {"unquoted line break in a cell",
         "Key,English,Russian\nA,one,один\nX,Leave the battle?\nNo reward,нет\nC,three,три\n",
         {"A", "C"},
         {skipped(3, 2), skipped(4, 2)}},
        {"too few cells", "Key,English,Russian\nX,one\nB,two,два", {"B"}, {skipped(2, 2)}},
        {"too many cells", "Key,English,Russian\r\nX,one,один,extra\r\nB,two,два\r\n", {"B"}, {skipped(2, 4)}},
        {"a lone quote",
         "Key,English,Russian\nA,one,один\nX,\"open,x\nC,three,три\n",
         {"A"},
         {"Warning: CSV text ends inside a quoted field.", skipped(3, 2)}},
        {"a quoted line break counts its lines", "Key,English,Russian\nA,\"1\n2\",один\n\nX\n", {"A"}, {skipped(5, 1)}},
        {"NUL bytes", "Key,English,Russian\nA,o\0ne,один\nX\n\0\n"sv, {"A"}, {skipped(3, 1), skipped(4, 1)}},
        {"header only", "Key,English,Russian\n", {}, {}},
    };
    for (const auto& c : cases) {
        testsupport::LogCapture log;
        Localization::Parse(c.Text);
        EXPECT_THAT(Localization::Languages(), ElementsAre("English", "Russian")) << c.Name;
        // Compared before the lookups below, because looking up a missing key logs a warning of
        // its own.
        EXPECT_EQ(log.Lines, c.Warnings) << c.Name;
        for (const auto& key : c.Kept) EXPECT_NE(Localization::Localize(key), key) << c.Name;
        EXPECT_EQ(Localization::Localize("X"), "X") << c.Name;
    }
    testsupport::LogCapture log;
    Localization::Parse("");
    EXPECT_TRUE(Localization::Empty());
    EXPECT_TRUE(Localization::Languages().empty());
    EXPECT_EQ(Localization::Localize("A"), "A");
}

TEST_F(LocalizationTest, TheGameTableHasEveryKeyInBothLanguages) {
    ASSERT_TRUE(Localization::Read("Localization"));
    EXPECT_THAT(Localization::Languages(), ElementsAre("English", "Russian"));
    // Capture starts after loading, so the final check covers the warnings of the lookups alone.
    testsupport::LogCapture log;
    for (const char* key : {"Common.Play",
                            "Common.Settings",
                            "Common.Quit",
                            "Common.Back",
                            "Common.Apply",
                            "Common.Ok",
                            "Common.Cancel",
                            "Common.Yes",
                            "Common.No",
                            "Settings.Music",
                            "Settings.Sound",
                            "Settings.Quality",
                            "Settings.Language",
                            "Pause.Title",
                            "Pause.Resume",
                            "Pause.Exit",
                            "Pause.ExitConfirm",
                            "Dialog.Abort",
                            "Settings.Graphics",
                            "Settings.Graphics.Performance",
                            "Settings.Graphics.Balanced",
                            "Settings.Graphics.Quality"}) {
        Localization::SetLanguage("English");
        const auto english = Localization::Localize(key);
        Localization::SetLanguage("Russian");
        const auto russian = Localization::Localize(key);
        // A missing key comes back as the key itself, and a missing Russian text comes back as the
        // English one. These two comparisons therefore catch a gap in either column.
        EXPECT_NE(english, key);
        EXPECT_NE(russian, english) << key;
    }
    EXPECT_THAT(log.Lines, ::testing::IsEmpty());
}

}  // namespace
}  // namespace engine
