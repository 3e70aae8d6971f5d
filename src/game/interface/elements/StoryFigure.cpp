/*
 * Dresses and poses the story character through CharacterFigure, with FacingRight read once in
 * Initialize and Dancing polled on every update.
 */
#include "game/interface/elements/StoryFigure.h"

namespace thornvale {

void StoryFigure::Initialize(HumanoidParamsPtr params) {
    Params = std::move(params);
    if (!Params) return;
    auto& figure = Figure();
    figure.SetView(FacingRight ? engine::CharacterView::Right : engine::CharacterView::Left);
    Dress(Params->Appearance(), Params->Equipped);
    figure.Play("Idle");
}

void StoryFigure::Update() {
    // The private flag latches, so "Dance" is started once instead of being restarted on each
    // update; clearing Dancing later doesn't bring the idle pose back.
    if (Dancing && !_dancing) {
        _dancing = true;
        Figure().Play("Dance");
    }
    CharacterFigure::Update();
}

}  // namespace thornvale
