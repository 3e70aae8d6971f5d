/*
 * Turns tagged label text into runs and colour values into colours. Parse sends text containing a
 * '<' through Parser, which scans once, offering each bracketed piece to Tag and appending
 * whatever Tag refuses as literal characters. The two share a stack of open colours, whose top
 * colours each new run, and the list of runs built so far.
 */
#include "engine/render/RichText.h"

#include <array>
#include <cctype>
#include <charconv>
#include <utility>

namespace engine {
namespace {

struct NamedColor {
    std::string_view Name;
    Color Value;
};

// ParseColor searches this from the front, comparing whole names.
constexpr std::array NamedColors{
    NamedColor{"red", Color::FromBytes(255, 0, 0)},        NamedColor{"green", Color::FromBytes(0, 128, 0)},
    NamedColor{"blue", Color::FromBytes(0, 0, 255)},       NamedColor{"yellow", Color::FromBytes(255, 255, 0)},
    NamedColor{"white", Color::FromBytes(255, 255, 255)},  NamedColor{"black", Color::FromBytes(0, 0, 0)},
    NamedColor{"orange", Color::FromBytes(255, 165, 0)},   NamedColor{"grey", Color::FromBytes(128, 128, 128)},
    NamedColor{"gray", Color::FromBytes(128, 128, 128)},   NamedColor{"cyan", Color::FromBytes(0, 255, 255)},
    NamedColor{"magenta", Color::FromBytes(255, 0, 255)},  NamedColor{"purple", Color::FromBytes(128, 0, 128)},
    NamedColor{"lime", Color::FromBytes(0, 255, 0)},       NamedColor{"brown", Color::FromBytes(165, 42, 42)},
    NamedColor{"silver", Color::FromBytes(192, 192, 192)}, NamedColor{"maroon", Color::FromBytes(128, 0, 0)},
    NamedColor{"navy", Color::FromBytes(0, 0, 128)},       NamedColor{"olive", Color::FromBytes(128, 128, 0)},
    NamedColor{"teal", Color::FromBytes(0, 128, 128)},     NamedColor{"aqua", Color::FromBytes(0, 255, 255)},
};

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    // Different lengths can't match, and the loop below relies on this to index both views with
    // one counter.
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::optional<std::uint8_t> HexByte(std::string_view digits) {
    unsigned value = 0;
    auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // from_chars stops at the first character that is no hex digit, so "4G" would read as 4;
    // requiring the end to be reached rejects it.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return static_cast<std::uint8_t>(value);
}

// "name=value" with the name matched ignoring case and the value optionally in double quotes.
std::optional<std::string_view> TagValue(std::string_view tag, std::string_view name) {
    // The size test demands at least one character after the '=' and keeps the index of the '=' in
    // range.
    if (tag.size() <= name.size() + 1 || !EqualsIgnoringCase(tag.substr(0, name.size()), name) ||
        tag[name.size()] != '=')
        return std::nullopt;
    std::string_view value = tag.substr(name.size() + 1);
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
    return value;
}

// Good for one text: Run moves the runs out when it finishes.
class Parser {
public:
    std::vector<TextRun> Run(std::string_view text) {
        std::size_t i = 0;
        while (i < text.size()) {
            if (text[i] == '<') {
                const std::size_t close = text.find('>', i + 1);
                // When a tag is refused only its '<' is consumed, so a real tag further on is
                // still found: in "a<b<color=red>c" the piece "b<color=red" is refused, then
                // "color=red" is accepted.
                if (close != std::string_view::npos && Tag(text.substr(i + 1, close - i - 1))) {
                    i = close + 1;
                    continue;
                }
            }
            Append(text[i]);
            ++i;
        }
        return std::move(_runs);
    }

private:
    // Whether the tag was one we know; unknown ones stay text.
    bool Tag(std::string_view tag) {
        if (EqualsIgnoringCase(tag, "/color")) {
            if (_colors.empty()) return false;
            _colors.pop_back();
            return true;
        }
        if (auto value = TagValue(tag, "color")) {
            auto color = RichText::ParseColor(*value);
            if (!color) return false;
            // Pushed only once the value has parsed; a refused opening tag leaves the stack alone,
            // so a later "</color>" closes the colour outside it.
            _colors.push_back(*color);
            return true;
        }
        if (auto value = TagValue(tag, "sprite")) {
            int index = 0;
            auto [end, error] = std::from_chars(value->data(), value->data() + value->size(), index);
            // Trailing characters ("3x") and numbers too large for an int are refused, as are
            // negatives, since a negative Sprite marks a text run.
            if (error != std::errc{} || end != value->data() + value->size() || index < 0) return false;
            _runs.push_back({{}, Current(), index});
            return true;
        }
        return false;
    }

    void Append(char c) {
        // A run is extended only while it is text of the current colour, so
        // "a<color=red></color>b" yields the single run "ab". Working byte by byte keeps UTF-8
        // intact, because '<' and '>' never occur inside a multi-byte character.
        if (_runs.empty() || _runs.back().Sprite >= 0 || _runs.back().Color != Current())
            _runs.push_back({{}, Current(), -1});
        _runs.back().Text.push_back(c);
    }

    std::optional<Color> Current() const {
        // No open colour means the label's own, which differs from any explicit colour, even an
        // equal-looking one.
        if (_colors.empty()) return std::nullopt;
        return _colors.back();
    }

    std::vector<TextRun> _runs;
    std::vector<Color> _colors;
};

}  // namespace

std::vector<TextRun> RichText::Parse(std::string_view text) {
    // Most labels hold no tag: the whole text is one run.
    if (text.find('<') == std::string_view::npos) {
        if (text.empty()) return {};
        return {TextRun{std::string(text), std::nullopt, -1}};
    }
    return Parser().Run(text);
}

std::optional<Color> RichText::ParseColor(std::string_view value) {
    if (!value.empty() && value.front() == '#') {
        const std::string_view digits = value.substr(1);
        if (digits.size() != 6 && digits.size() != 8) return std::nullopt;
        // Alpha starts opaque and is overwritten only by an eight-digit value: "#FF8000" gives
        // 255, 128, 0, 255.
        std::uint8_t bytes[4] = {0, 0, 0, 255};
        for (std::size_t i = 0; i < digits.size() / 2; ++i) {
            auto byte = HexByte(digits.substr(i * 2, 2));
            if (!byte) return std::nullopt;
            bytes[i] = *byte;
        }
        return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
    }
    for (const auto& named : NamedColors)
        if (EqualsIgnoringCase(named.Name, value)) return named.Value;
    return std::nullopt;
}

std::string RichText::PlainText(const std::vector<TextRun>& runs) {
    std::string plain;
    // Sprite runs have empty Text, so they add nothing.
    for (const auto& run : runs) plain += run.Text;
    return plain;
}

}  // namespace engine
