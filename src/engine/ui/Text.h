#pragma once
// A label of rich text: "<color=name>", "<color=#RRGGBB>" (nested), "<sprite=N>", wrapping inside
// the element's rectangle, alignment, outline and shadow. Rendered once and cached until the text,
// size, width or style changes.

#include <string>

#include "engine/ui/Graphic.h"

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    int FontSize = 32;
    bool Bold = false;
    TextAlignment Alignment = TextAlignment::Center;
    bool Wrap = true;
    // Outline and shadow in reference pixels; 0 for none.
    float OutlineWidth = 0;
    engine::Color OutlineColor{0, 0, 0, 1};
    Vector2 ShadowOffset;
    engine::Color ShadowColor{0, 0, 0, 0.5f};

private:
    std::string _text;
};

}  // namespace engine
