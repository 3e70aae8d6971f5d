#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Text.h"
#include "game/common/Template.h"
#include "game/data/CreatureState.h"
#include "game/interface/elements/CreatureEffect.h"
#include "game/interface/elements/SimpleProgress.h"

namespace thornvale {

// The status block shown with every creature: health bar and "current / maximum" text, stamina bar,
// damage, resistance and level texts and a grid of active-effect icons.
class Status : public engine::Component {
public:
    engine::Handle<engine::Text> Level;
    engine::Handle<SimpleProgress> Hp;
    engine::Handle<SimpleProgress> Stamina;
    engine::Handle<engine::Text> Health;
    engine::Handle<engine::Text> Damage;
    engine::Handle<engine::Text> Resistance;
    // Makes an object with a CreatureEffect.
    Template EffectIconTemplate;
    engine::Handle<engine::GameObject> EffectGrid;

    // Full health; the stamina bar only for a creature that has stamina; the first damage entry as
    // "min-max" and the first resistance (blank numbers when the lists are empty).
    void Initialize(const CreatureState& state);
    // Animated bar; the text shows the value rounded, halves to even.
    void UpdateHealth(float value, int max);
    // The same with the bar set at once.
    void SetHealth(float value, int max);
    void UpdateStamina(float value, int max);
    void SetStamina(float value, int max);
    // A new icon in the effect grid; the caller destroys its object when the effect ends.
    CreatureEffect& AddEffect(std::shared_ptr<const engine::Sprite> sprite);

private:
    void ShowHealth(float value, int max);
};

}  // namespace thornvale
