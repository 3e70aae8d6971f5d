#pragma once
// A developer scene for looking at enemies: one goblin, chosen at random, stands 300 units right of
// the container at level 1 on the enemies' side, untouchable; every tap replaces it with another.

#include <array>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Scene.h"

namespace thornvale {

class MonsterTest : public engine::Component {
public:
    static constexpr std::array<const char*, 5> Kinds{"GoblinScout", "GoblinBandit", "GoblinShooter", "GoblinWarrior",
                                                      "GoblinShaman"};
    static constexpr float Distance = 300;

    engine::Handle<engine::GameObject> Container;

    static void Build(engine::Scene& scene);
    // Replaces the shown enemy with a new random one.
    void Show();
    engine::GameObject* Shown() const { return _shown.Get(); }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Handle<engine::GameObject> _shown;
};

}  // namespace thornvale
