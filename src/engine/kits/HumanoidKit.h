#pragma once
// The data every kit character shares: the rig, the animation set and the sprite collection,
// read once from assets/kits and the "Characters" atlas.

#include <memory>

#include "engine/kits/Brightkeep.h"
#include "engine/kits/CharacterAnimations.h"
#include "engine/kits/CharacterRig.h"

namespace engine {

class HumanoidKit {
public:
    CharacterRig Rig;
    std::shared_ptr<const CharacterAnimations> Animations;
    std::shared_ptr<const Brightkeep> Collection;

    // Null (with an error logged once) when the kit's data cannot be read.
    static std::shared_ptr<const HumanoidKit> Instance();
    static void Clear();
};

}  // namespace engine
