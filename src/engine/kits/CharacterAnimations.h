#pragma once
// The character kit's animation set, read from JSON (assets/kits/HumanoidAnimations.json): the
// clips with their bone keys, and the controller the Animator plays: the parameters the battle
// sets ("Action", "WeaponType", "Speed", the triggers "Charge", "Release" and the attack
// triggers), one state per clip, the transitions between them, and for every clip that ends in
// another state the move to it when it is over.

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

    // Null when there is no clip of that name.
    const CharacterClip* Find(const std::string& name) const;
    bool IsAction(const std::string& name) const;
};

}  // namespace engine
