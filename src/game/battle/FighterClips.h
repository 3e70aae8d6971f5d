#pragma once
// A small stand-in for the character kit's animation set, until the kit's own clips take its place:
// the parameters the fighter drives ("Action", "WeaponType", "Speed", the triggers "Charge" and
// "Release", the skill and custom attack triggers) and one clip per strike with its events at fixed
// times. Layer 0 holds the stances (ready, run, evasion, blocks, recoil, death); layer 1 the strikes,
// which end with "ActionEnd", the moment a kit clip clears "Action", and the dodge.

#include <memory>
#include <string>

#include "engine/anim/AnimatorController.h"

namespace thornvale {

class FighterClips {
public:
    // Raised by every strike clip at its end.
    static constexpr const char* ActionEnd = "ActionEnd";
    // The layer of the strikes.
    static constexpr int StrikeLayer = 1;
    // How long a charge is held before it lets go by itself ("Release").
    static constexpr float ChargeHold = 8;

    static std::shared_ptr<const engine::AnimatorController> Controller();
};

}  // namespace thornvale
