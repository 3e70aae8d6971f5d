#pragma once
// A label of rich text: "<color=name>", "<color=#RRGGBB>" (nested), "<sprite=N>", wrapping inside
// the element's rectangle, alignment, outline and shadow. Rendered once and cached until the text,
// size, width or style changes. FontSize and the effects are in reference pixels; the label is drawn
// at the screen's pixel scale, so it is crisp at any window size.

#include <memory>
#include <string>
#include <vector>

#include "engine/render/RichText.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAlignment.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Graphic.h"

namespace engine {

class Text : public Graphic {
public:
    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    int FontSize = 32;
    bool Bold = false;
    TextAlignment Alignment = TextAlignment::Center;
    bool Wrap = true;
    // Lines beyond this many are dropped and the last one shown ends in "…"; 0: no limit.
    int MaxLines = 0;
    // Outline and shadow in reference pixels; 0 for none.
    float OutlineWidth = 0;
    engine::Color OutlineColor{0, 0, 0, 1};
    Vector2 ShadowOffset;
    engine::Color ShadowColor{0, 0, 0, 0.5f};
    // The pictures "<sprite=N>" stands for, a line's height square; a missing one leaves its gap.
    std::vector<std::shared_ptr<const engine::Sprite>> InlineSprites;

    // The label as last drawn (layout in pixels of the screen, and its texture); null before.
    std::shared_ptr<const RenderedText> Rendered() const { return _rendered; }

    void Record(DrawList& list, const UiNode& node) override;

private:
    std::string _text;
    std::vector<TextRun> _runs;
    bool _coloredRuns = false;
    bool _textChanged = true;
    TextLook _look;
    std::shared_ptr<const RenderedText> _rendered;
    // The pixel scale and the outline and shadow alphas of the last draw, to tell a label in motion.
    float _lastScale = 0;
    float _lastOutlineAlpha = 0;
    float _lastShadowAlpha = 0;
};

}  // namespace engine
