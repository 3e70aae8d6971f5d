#pragma once
// The monster kit's object inside a monster's visual instance, as a Monster drives it: the integer
// "State" of its animator (ready 1, run 3), the attack triggers the creature data names, a recoil, a
// death, the animation events it raises ("Attack", "Shot") and its anchors and sprites. The kit's
// templates fill it; until they come, the stand-in visuals of StandInVisuals do.

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/SpriteRenderer.h"

namespace thornvale {

class MonsterFigure : public engine::Component {
public:
    static constexpr int ReadyState = 1;
    static constexpr int RunState = 3;

    engine::Handle<engine::Animator> Animator;
    engine::Handle<engine::GameObject> Body;
    engine::Handle<engine::GameObject> Weapon;
    engine::Handle<engine::GameObject> Shield;
    std::vector<engine::Handle<engine::SpriteRenderer>> Sprites;

    void SetState(int state);
    // Fires the animator trigger of that name (an attack).
    void Fire(const std::string& trigger);
    void Recoil();
    void Death();
    // Every named event of the figure's animations goes to handler.
    void RouteEvents(std::function<void(const std::string&)> handler);
};

}  // namespace thornvale
