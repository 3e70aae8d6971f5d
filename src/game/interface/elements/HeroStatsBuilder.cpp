#include "game/interface/elements/HeroStatsBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

constexpr int LineSize = 34;

engine::Text& Column(engine::Transform& parent, const char* name, float left, float right,
                     engine::TextAlignment alignment, engine::Color color) {
    auto& text = Style::Label(parent, name, "", LineSize, {0.5f, 0.5f}, {0, 0}, color);
    text.GetGameObject().GetComponent<engine::RectTransform>()->Stretch(left, right, Style::PanelPad * 0.75f,
                                                                         Style::PanelPad * 0.75f);
    text.Alignment = alignment;
    text.Wrap = false;
    return text;
}

}  // namespace

HeroState& HeroStatsBuilder::Build(engine::Transform& panel, bool shortMode) {
    auto& state = panel.GetGameObject().AddComponent<HeroState>();
    state.Short = shortMode;
    state.UnitStatsLabels = Column(panel, "Labels", Style::PanelPad * 0.75f, Style::PanelPad * 0.75f,
                                   engine::TextAlignment::TopLeft, Style::Muted);
    state.UnitStatsValues = Column(panel, "Values", Style::PanelPad * 0.75f, Style::PanelPad * 0.75f,
                                   engine::TextAlignment::TopRight, Style::Cream);
    return state;
}

}  // namespace thornvale
