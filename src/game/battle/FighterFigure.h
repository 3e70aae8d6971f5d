#pragma once
// The fighter's visual instance until the character kit's four-direction rig takes its place: a
// figure of plain shapes with the anchors the fighter asks for (body, primary weapon, bow, shield and
// one custom point) and an animator playing the stand-in clips.

#include <string>

namespace engine {
class GameObject;
class Scene;
class Transform;
}  // namespace engine

namespace thornvale {

class Item;

class FighterFigure {
public:
    static constexpr const char* Body = "Body";
    static constexpr const char* PrimaryWeapon = "PrimaryWeapon";
    static constexpr const char* Bow = "Bow";
    static constexpr const char* Shield = "Shield";
    static constexpr const char* Custom = "Custom0";

    static engine::GameObject& Build(engine::Scene& scene, engine::Transform* parent);
    // Draws the weapon (a blade, a long blade for a two-handed one, a bow) and the shield.
    static void Dress(engine::GameObject& instance, const Item* weapon, bool shield);
    // The anchor of that name under the instance, or null.
    static engine::GameObject* Anchor(engine::GameObject& instance, const std::string& name);
};

}  // namespace thornvale
