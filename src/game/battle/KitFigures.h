#pragma once
// The visuals of the battle's units, drawn by the kits: the humanoid figure "Dummy" (the character
// kit's character, dressed by its unit) and one per monster kind (the monster kit's creature,
// facing left toward the hero), each with the collider taps and blows find, in kit units.

#include <string>

#include "game/common/Template.h"

namespace thornvale {

class KitFigures {
public:
    static constexpr const char* HumanoidPrefab = "Dummy";

    static Template Humanoid();
    static Template Monster(const std::string& kind);
    static engine::GameObject& BuildHumanoid(engine::Scene& scene, engine::Transform* parent);
    static engine::GameObject& BuildMonster(engine::Scene& scene, engine::Transform* parent, const std::string& kind);
};

}  // namespace thornvale
