/*
 * Lays rich text out in lines. Tokenize splits the runs into words, spaces, newlines and sprites;
 * Lay measures them, has BreakLongWords split words that are too wide, fills lines from left to
 * right, cuts the text to MaxLines with an ellipsis and turns the lines into positioned pieces and
 * sprites. Lines point at tokens instead of copying them, so the token list must be final before
 * the first line is filled.
 */
#include "engine/render/TextLayout.h"

#include <algorithm>

#include "engine/render/FontEngine.h"

namespace engine {
namespace {

enum class TokenKind { Word, Space, Newline, Sprite };

struct Fragment {
    std::string Text;
    std::optional<engine::Color> Color;
    float Width = 0;
};

// A word may change colour inside ("<color=red>Hel</color>lo"): its fragments are measured apart.
struct Token {
    TokenKind Kind = TokenKind::Word;
    std::vector<Fragment> Fragments;
    // Zero or more for a sprite token, -1 for the other kinds.
    int Sprite = -1;
    float Width = 0;
};

std::vector<Token> Tokenize(const std::vector<TextRun>& runs) {
    std::vector<Token> tokens;
    bool inWord = false;
    auto fragmentOf = [&](TokenKind kind, const std::optional<Color>& color) -> Fragment& {
        // The end of a run does not end a word, and neighbouring spaces share one token. A red
        // "Hel" followed by a plain "lo" becomes one word of two fragments, which cannot be
        // wrapped in the middle.
        const bool continues = !tokens.empty() && tokens.back().Kind == kind && (kind != TokenKind::Word || inWord);
        if (!continues) tokens.push_back({kind, {}, -1, 0});
        auto& fragments = tokens.back().Fragments;
        if (fragments.empty() || fragments.back().Color != color) fragments.push_back({{}, color, 0});
        return fragments.back();
    };
    for (const auto& run : runs) {
        if (run.Sprite >= 0) {
            tokens.push_back({TokenKind::Sprite, {}, run.Sprite, 0});
            inWord = false;
            continue;
        }
        // Goes byte by byte, which suits UTF-8: the bytes of a longer character are all 0x80 or
        // above and match none of the separators.
        for (char c : run.Text) {
            if (c == '\n') {
                tokens.push_back({TokenKind::Newline, {}, -1, 0});
                inWord = false;
            } else if (c == ' ' || c == '\t') {
                // A tab becomes a single space.
                fragmentOf(TokenKind::Space, run.Color).Text.push_back(' ');
                inWord = false;
            } else if (c != '\r') {
                // Carriage returns are skipped, so "\r\n" makes one line break.
                fragmentOf(TokenKind::Word, run.Color).Text.push_back(c);
                inWord = true;
            }
        }
    }
    return tokens;
}

// The length of the UTF-8 sequence that starts with this byte.
std::size_t SequenceLength(unsigned char lead) {
    // A stray continuation byte counts as 1, so a scan over malformed text still moves forward.
    if (lead >= 0xF0) return 4;
    if (lead >= 0xE0) return 3;
    if (lead >= 0xC0) return 2;
    return 1;
}

// A word wider than the whole width, such as a path, in pieces that each fit, broken between
// characters; other tokens as they are.
std::vector<Token> BreakLongWords(std::vector<Token> tokens, float maxWidth, FontEngine& fonts,
                                  const TextStyle& style) {
    std::vector<Token> broken;
    for (auto& token : tokens) {
        if (token.Kind != TokenKind::Word || token.Width <= maxWidth) {
            broken.push_back(std::move(token));
            continue;
        }
        // piece is the part of the word gathered for the current line width, and part is its
        // unfinished stretch in the present colour. With a maximum of 50 and characters 20 wide,
        // "abcde" becomes "ab", "cd" and "e", which Lay then wraps as separate words.
        Token piece{TokenKind::Word, {}, -1, 0};
        for (const auto& fragment : token.Fragments) {
            Fragment part{{}, fragment.Color, 0};
            for (std::size_t at = 0; at < fragment.Text.size();) {
                // Limited to what is left, for a sequence cut short at the end of the text.
                const std::size_t length =
                    std::min(SequenceLength(static_cast<unsigned char>(fragment.Text[at])), fragment.Text.size() - at);
                const std::string longer = part.Text + fragment.Text.substr(at, length);
                // Measured as a whole, since the width of a string need not be the sum of its
                // characters' widths.
                const float width = fonts.Measure(longer, style.PixelSize, style.Bold);
                // The second condition lets a single character wider than the maximum through;
                // without it the loop would never get past that character.
                if (piece.Width + width > maxWidth && (!part.Text.empty() || !piece.Fragments.empty())) {
                    if (!part.Text.empty()) {
                        piece.Width += part.Width;
                        piece.Fragments.push_back(std::move(part));
                    }
                    broken.push_back(std::move(piece));
                    piece = {TokenKind::Word, {}, -1, 0};
                    part = {{}, fragment.Color, 0};
                    // The character has not been consumed: it is tried again on the new, empty
                    // piece.
                    continue;
                }
                part.Text = longer;
                part.Width = width;
                at += length;
            }
            if (!part.Text.empty()) {
                piece.Width += part.Width;
                piece.Fragments.push_back(std::move(part));
            }
        }
        if (!piece.Fragments.empty()) broken.push_back(std::move(piece));
    }
    return broken;
}

// Takes the last character off the word; false when nothing is left.
bool CutLastCharacter(Token& word, FontEngine& fonts, const TextStyle& style) {
    while (!word.Fragments.empty() && word.Fragments.back().Text.empty()) word.Fragments.pop_back();
    if (word.Fragments.empty()) return false;
    auto& text = word.Fragments.back().Text;
    // The text is not empty here. Continuation bytes have the form 10xxxxxx, so stepping back over
    // them finds the lead byte and removes a whole character.
    std::size_t at = text.size() - 1;
    while (at > 0 && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) --at;
    text.erase(at);
    word.Width = 0;
    for (auto& fragment : word.Fragments) {
        fragment.Width = fonts.Measure(fragment.Text, style.PixelSize, style.Bold);
        word.Width += fragment.Width;
    }
    while (!word.Fragments.empty() && word.Fragments.back().Text.empty()) word.Fragments.pop_back();
    return !word.Fragments.empty();
}

// The pointers lead into Lay's token list or to its local ellipsis and cut word.
struct Line {
    // Tokens of the line with their x; trailing spaces are not kept.
    std::vector<std::pair<const Token*, float>> Items;
    // The right end of the last item. A space still waiting for a word is not counted, so trailing
    // spaces do not disturb the alignment.
    float Width = 0;
};

}  // namespace

TextLayout TextLayout::Lay(const std::vector<TextRun>& runs, const TextStyle& style) {
    TextLayout layout;
    FontEngine* fonts = FontEngine::Current;
    // Without a font engine nothing can be measured, and the layout stays empty.
    if (!fonts || runs.empty()) return layout;

    auto tokens = Tokenize(runs);
    const float spriteSize = static_cast<float>(style.PixelSize);
    // The widths must be known before BreakLongWords, which compares them with the maximum.
    for (auto& token : tokens) {
        if (token.Kind == TokenKind::Sprite) token.Width = spriteSize;
        for (auto& fragment : token.Fragments) {
            fragment.Width = fonts->Measure(fragment.Text, style.PixelSize, style.Bold);
            token.Width += fragment.Width;
        }
    }

    if (style.MaxWidth > 0) tokens = BreakLongWords(std::move(tokens), style.MaxWidth, *fonts, style);

    std::vector<Line> lines(1);
    // A space is held back until something follows it on the same line.
    const Token* pendingSpace = nullptr;
    bool afterWrap = false;
    for (const auto& token : tokens) {
        auto& line = lines.back();
        switch (token.Kind) {
            case TokenKind::Newline:
                lines.emplace_back();
                pendingSpace = nullptr;
                afterWrap = false;
                break;
            case TokenKind::Space:
                // Spaces where a line wrapped are swallowed; leading spaces after a newline indent.
                if (!(afterWrap && line.Items.empty())) pendingSpace = &token;
                break;
            case TokenKind::Word:
            case TokenKind::Sprite: {
                float x = line.Width + (pendingSpace ? pendingSpace->Width : 0);
                // With a maximum of 100, a line of 60, a space of 5 and a word of 40 reach 105 and
                // wrap. On an empty line the token is placed even if too wide, as a new line would
                // give it no more room.
                if (style.MaxWidth > 0 && !line.Items.empty() && x + token.Width > style.MaxWidth) {
                    // Adding a line may move the others, so the reference line is not used after
                    // this. The waiting space is left out of both lines.
                    lines.emplace_back();
                    afterWrap = true;
                    lines.back().Items.push_back({&token, 0});
                    lines.back().Width = token.Width;
                } else {
                    if (pendingSpace) line.Items.push_back({pendingSpace, line.Width});
                    line.Items.push_back({&token, x});
                    line.Width = x + token.Width;
                }
                pendingSpace = nullptr;
                break;
            }
        }
    }

    // Live as long as the lines that point at them: the ellipsis, and the last word kept, cut short
    // to leave it room.
    Token ellipsis{TokenKind::Word, {{"…", std::nullopt, 0}}, -1, 0};
    Token cut;
    if (style.MaxLines > 0 && lines.size() > static_cast<std::size_t>(style.MaxLines)) {
        lines.resize(static_cast<std::size_t>(style.MaxLines));
        ellipsis.Width = ellipsis.Fragments[0].Width = fonts->Measure("…", style.PixelSize, style.Bold);
        auto& last = lines.back();
        // Checks the ellipsis against the line as it stands, so it must be asked again after each
        // cut.
        auto fits = [&] { return style.MaxWidth <= 0 || last.Width + ellipsis.Width <= style.MaxWidth; };
        // Shortens the line from its end until the ellipsis fits after something other than a
        // space. Words lose one character at a time; sprites and spaces go whole.
        while (!last.Items.empty()) {
            auto& [token, x] = last.Items.back();
            if (token->Kind != TokenKind::Space && fits()) break;
            if (token->Kind == TokenKind::Word) {
                // The line's item is redirected to a copy, which leaves the original token as it
                // was. When a word is used up and the one before it is cut, the copy can be reused
                // because its old item has been removed.
                if (token != &cut) {
                    cut = *token;
                    token = &cut;
                }
                if (CutLastCharacter(cut, *fonts, style)) {
                    last.Width = x + cut.Width;
                    continue;
                }
            }
            // Ends the use of token and x, which refer to the removed item.
            last.Items.pop_back();
            last.Width = last.Items.empty() ? 0 : last.Items.back().second + last.Items.back().first->Width;
        }
        // Added even when the line has been emptied, so the reader can see that text is missing.
        last.Items.push_back({&ellipsis, last.Width});
        last.Width += ellipsis.Width;
    }

    layout.LineCount = static_cast<int>(lines.size());
    layout.LineHeight = static_cast<float>(fonts->LineHeight(style.PixelSize));
    layout.Height = layout.LineHeight * static_cast<float>(lines.size());
    // The block is as wide as its widest line, not MaxWidth, and lines are aligned within that.
    for (const auto& line : lines) layout.Width = std::max(layout.Width, line.Width);

    const int column = static_cast<int>(style.Alignment) % 3;
    for (std::size_t index = 0; index < lines.size(); ++index) {
        const auto& line = lines[index];
        const float top = layout.LineHeight * static_cast<float>(index);
        const float shift = (layout.Width - line.Width) * static_cast<float>(column) * 0.5f;
        // Pieces of one colour are merged, so a phrase is drawn as one run.
        bool merge = false;
        for (const auto& [token, x] : line.Items) {
            if (token->Kind == TokenKind::Sprite) {
                layout.Sprites.push_back(
                    {token->Sprite, {shift + x, top + (layout.LineHeight - spriteSize) * 0.5f}, spriteSize});
                // Text after a sprite needs a position of its own, past the sprite.
                merge = false;
                continue;
            }
            float fragmentX = shift + x;
            for (const auto& fragment : token->Fragments) {
                // A merged piece keeps the position of its first fragment; the spaces between
                // words are tokens of the line too, so they are merged in with the words.
                if (merge && layout.Pieces.back().Color == fragment.Color) {
                    layout.Pieces.back().Text += fragment.Text;
                    layout.Pieces.back().Width += fragment.Width;
                } else {
                    layout.Pieces.push_back({fragment.Text, fragment.Color, {fragmentX, top}, fragment.Width});
                }
                merge = true;
                fragmentX += fragment.Width;
            }
        }
    }
    return layout;
}

}  // namespace engine
