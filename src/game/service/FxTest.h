#pragma once
// The developer scene for attack effects: the hero on the left, a level-1 PirateBoar 3 units to its
// right. Each tap plays the hero's attack animation; at its "Slash" the effect under test flies from
// the hero to the monster with a blow of 0, and its "Hit" lands it.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/battle/Creature.h"
#include "game/battle/Humanoid.h"

namespace engine {
class Scene;
}

namespace thornvale {

class FxTest : public engine::Component {
public:
    engine::Handle<Humanoid> Hero;
    engine::Handle<Creature> Monster;
    std::string FxName = "Slash1H";  // the effect under test

    // The scene "FxTest".
    static void Build(engine::Scene& scene);

    // Plays the hero's attack animation.
    void Fire();

protected:
    void Start() override;
    void Update() override;

private:
    void OnHeroEvent(const std::string& eventName);

    engine::Handle<ActionFx> _fx;
};

}  // namespace thornvale
