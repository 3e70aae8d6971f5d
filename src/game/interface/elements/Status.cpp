/*
 * Fills the widgets of a creature's status block through handles that may be empty. Initialize
 * writes the starting texts and shows or hides the stamina bar, but it doesn't fill the bars or
 * touch the level text; the Set and Update methods move the bars. A missing text or bar is
 * skipped, while a missing effect grid or a wrong icon template throws.
 */
#include "game/interface/elements/Status.h"

#include <stdexcept>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "game/common/Numbers.h"

namespace thornvale {
namespace {

void SetText(const engine::Handle<engine::Text>& text, std::string value) {
    if (auto* label = text.Get()) label->SetText(std::move(value));
}

}  // namespace

void Status::Initialize(const CreatureState& state) {
    SetText(Health, std::to_string(state.HealthMax) + " / " + std::to_string(state.HealthMax));
    // Switches the bar's whole object, so it can come back if the block is initialized again for a
    // creature with stamina.
    if (auto* stamina = Stamina.Get()) stamina->GetGameObject().SetActive(state.StaminaMax > 0);
    SetText(Damage, state.Damage.empty()
                        ? "-"
                        : std::to_string(state.Damage.front().Min) + "-" + std::to_string(state.Damage.front().Max));
    SetText(Resistance, state.Resistance.empty() ? "" : std::to_string(state.Resistance.front().Value));
}

// The text jumps to the new value at once while the bar is still moving towards it.
void Status::UpdateHealth(float value, int max) {
    if (auto* bar = Hp.Get()) bar->SetSmooth(value, static_cast<float>(max));
    ShowHealth(value, max);
}

void Status::SetHealth(float value, int max) {
    if (auto* bar = Hp.Get()) bar->Set(value, static_cast<float>(max));
    ShowHealth(value, max);
}

void Status::UpdateStamina(float value, int max) {
    if (auto* bar = Stamina.Get()) bar->SetSmooth(value, static_cast<float>(max));
}

void Status::SetStamina(float value, int max) {
    if (auto* bar = Stamina.Get()) bar->Set(value, static_cast<float>(max));
}

CreatureEffect& Status::AddEffect(std::shared_ptr<const engine::Sprite> sprite) {
    auto* grid = EffectGrid.Get();
    if (!grid) throw std::logic_error("Status of '" + GetGameObject().Name + "' has no effect grid.");
    // The icon is created in the grid's own scene and as a child of the grid.
    auto& icon = EffectIconTemplate.Instantiate(grid->GetScene(), &grid->GetTransform());
    auto* effect = icon.GetComponent<CreatureEffect>();
    if (!effect)
        throw std::logic_error("Effect icon template '" + EffectIconTemplate.Name + "' has no CreatureEffect.");
    if (auto* image = effect->Icon.Get()) image->Sprite = std::move(sprite);
    return *effect;
}

// Only the current value is rounded: 12.5 of 40 reads "12 / 40", and 0.4 reads "0 / 40" although
// the value is still above zero.
void Status::ShowHealth(float value, int max) {
    SetText(Health, std::to_string(Round(value)) + " / " + std::to_string(max));
}

}  // namespace thornvale
