#pragma once
// Builds the world of the "Battle" scene: the camera at one world unit per reference pixel, the
// template registry with the units, the creature visuals, popups, drops and the death flash, the
// effect icons and the attack-effect catalogue, the backgrounds, the units' container with the enemy
// spots, the hero and the battle controller. The scene's screens (pause, level reward) are built by
// BuildBattleScreens after it.

#include "engine/core/Scene.h"

namespace thornvale {

class Battle;

class BattleSceneBuilder {
public:
    static constexpr float CameraHalfHeight = 360;
    static constexpr float HeroX = -260;

    static Battle& Build(engine::Scene& scene);
    // The shared set-up of a scene that shows units: camera, registry, icons and effects. The test
    // scenes build on it too.
    static void BuildUnitSupport(engine::Scene& scene);
    // An empty unit object of type T with its visual holder and its status bar.
    template <class T>
    static T& MakeUnit(engine::Scene& scene, engine::Transform* parent, const std::string& name);
};

}  // namespace thornvale
