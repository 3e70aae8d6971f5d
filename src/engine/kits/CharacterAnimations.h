#pragma once
// The kits' animation sets, read from JSON (assets/kits/HumanoidAnimations.json): the clips with
// their bone keys, and the controller the Animator plays: its parameters (for the humanoids those
// the battle sets: "Action", "WeaponType", "Speed", the triggers "Charge", "Release" and the attack
// triggers), its layers (a humanoid's actions play on layer 1 over the body's layer 0; an empty
// state overrides nothing) with a state per clip they list, the transitions, and for every clip
// that ends in another state the move to it when it is over.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/kits/CharacterClip.h"
#include "engine/kits/CharacterRig.h"

namespace engine {

class CharacterAnimations {
public:
    std::vector<CharacterClip> Clips;
    std::shared_ptr<const AnimatorController> Controller;
    // Clips that play an action: the kit holds "Action" set while one plays.
    std::vector<std::string> Actions;

    // Throws a std::runtime_error naming what is wrong.
    static std::shared_ptr<const CharacterAnimations> FromJson(const std::string& text, const CharacterRig& rig);

    // The first layer that has the state; -1 for none.
    int LayerOf(const std::string& state) const;
    // Null when there is no clip of that name (for every view).
    const CharacterClip* Find(const std::string& name) const;
    // The view's own clip of that name, else the one for every view.
    const CharacterClip* Find(const std::string& name, CharacterView view) const;
    bool IsAction(const std::string& name) const;
};

}  // namespace engine
