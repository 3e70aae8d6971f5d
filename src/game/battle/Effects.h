#pragma once
// Ticks every living unit's status effects each frame: poison drains health (never below 1), food
// and potions restore health or stamina; an effect applies its whole amount evenly over its
// Duration and is removed, with its icon, once the game time reaches its EndTime.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/common/SceneSingleton.h"
#include "game/data/CreatureState.h"
#include "game/data/Effect.h"

namespace thornvale {

class Status;

class Effects : public engine::Component, public SceneSingleton<Effects> {
public:
    // Effect icons by sprite name; "Poison" is the poison icon.
    std::vector<std::shared_ptr<const engine::Sprite>> Icons;
    Effects() : SceneSingleton(this) {}

    // The one icon of that name; none or two of them is a data error.
    std::shared_ptr<const engine::Sprite> Icon(const std::string& name) const;

    // One frame of dt seconds ending at game time now: every effect of every living registered unit
    // in ascending id, then the removal of those that expired.
    static void Tick(float dt, float now);

protected:
    void Update() override;

private:
    // One effect's share of one frame on a unit.
    static void TickEffect(const Effect& effect, float dt, CreatureState& state, Status* status);
};

}  // namespace thornvale
