#pragma once
// The monster kit's data: every creature kind's look (assets/kits/Monsters.json: its rig family,
// the atlas prefix of its pieces in the "Monsters" atlas, the colour its neutral fur takes, its
// size), and per rig family the rig and the animation set (assets/kits/monsters/<Rig>.json and
// <Rig>Animations.json), read once.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/kits/CharacterAnimations.h"
#include "engine/kits/CharacterRig.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

struct MonsterKind {
    std::string Id;
    std::shared_ptr<const CharacterRig> Rig;
    std::shared_ptr<const CharacterAnimations> Animations;
    // The pieces are the atlas sprites "<Look>.<piece>" (and their ink layers).
    std::string Look;
    engine::Color Tint;
    float Scale = 1;
};

class MonsterKit {
public:
    std::vector<MonsterKind> Kinds;
    std::shared_ptr<const SpriteAtlas> Atlas;

    // Throws a std::runtime_error naming what is wrong; rigs come from readRig(family) and
    // readAnimations(family).
    static std::shared_ptr<MonsterKit> FromJson(const std::string& kinds, std::shared_ptr<const SpriteAtlas> atlas,
                                                const std::function<std::string(const std::string&)>& readRig,
                                                const std::function<std::string(const std::string&)>& readAnimations);
    // The game's kit from the assets and the "Monsters" atlas; null (with an error logged once)
    // when it cannot be read.
    static std::shared_ptr<const MonsterKit> Instance();
    static void Clear();

    // Null for a kind the kit does not have.
    const MonsterKind* Find(const std::string& id) const;
};

}  // namespace engine
