#pragma once
// Rich text as labels write it, parsed once into runs: "<color=red>", "<color=#RRGGBB>" and
// "<color=#RRGGBBAA>" colour what follows until "</color>" (nested tags restore the outer colour),
// "<sprite=N>" stands for picture N of the label's inline sprites. Anything else that looks like a
// tag (unknown names, bad values, a "</color>" with nothing open, a '<' without '>') is kept as the
// literal text it is; parsing never fails.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"

namespace engine {

struct TextRun {
    // UTF-8, newlines included; empty for a sprite.
    std::string Text;
    // Empty: the label's own colour.
    std::optional<engine::Color> Color;
    // The inline sprite this run stands for; -1 for text.
    int Sprite = -1;

    bool operator==(const TextRun&) const = default;
};

class RichText {
public:
    // Adjacent text of one colour is one run.
    static std::vector<TextRun> Parse(std::string_view text);
    // "red", "grey", "#FF8000", "#FF800080"; names ignore case. Empty when not a colour.
    static std::optional<Color> ParseColor(std::string_view value);
    // The text without its tags (sprites dropped): what a label reads as plain text.
    static std::string PlainText(const std::vector<TextRun>& runs);
};

}  // namespace engine
