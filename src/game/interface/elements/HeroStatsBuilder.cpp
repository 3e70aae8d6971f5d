/*
 * Adds a HeroState to the panel and gives it two text columns laid over the same area, one aligned
 * left and one right. The texts start empty and are filled by the state's own refresh.
 */
#include "game/interface/elements/HeroStatsBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

constexpr int LineSize = 34;
// The trader's five lines have less room across and longer comparisons.
constexpr int ShortLineSize = 28;

engine::Text& Column(engine::Transform& parent, const char* name, float left, float right,
                     engine::TextAlignment alignment, engine::Color color, int size) {
    auto& text = Style::Label(parent, name, "", size, {0.5f, 0.5f}, {0, 0}, color);
    // Stretching ties the column to the panel's edges in place of the centre anchor given above.
    text.GetGameObject().GetComponent<engine::RectTransform>()->Stretch(left, right, Style::PanelPad * 0.75f,
                                                                        Style::PanelPad * 0.75f);
    text.Alignment = alignment;
    // A wrapped row would push down the rows below it and part the labels from their values.
    text.Wrap = false;
    return text;
}

}  // namespace

HeroState& HeroStatsBuilder::Build(engine::Transform& panel, bool shortMode) {
    auto& state = panel.GetGameObject().AddComponent<HeroState>();
    state.Short = shortMode;
    // Both columns must share insets and font size, or their rows would drift apart.
    state.UnitStatsLabels = Column(panel, "Labels", Style::PanelPad * 0.75f, Style::PanelPad * 0.75f,
                                   engine::TextAlignment::TopLeft, Style::Muted, shortMode ? ShortLineSize : LineSize);
    state.UnitStatsValues = Column(panel, "Values", Style::PanelPad * 0.75f, Style::PanelPad * 0.75f,
                                   engine::TextAlignment::TopRight, Style::Cream, shortMode ? ShortLineSize : LineSize);
    return state;
}

}  // namespace thornvale
