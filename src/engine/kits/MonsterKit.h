#pragma once
// The monster kit's data: every creature kind's look (assets/kits/Monsters.json: its rig, its
// animation set, the atlas prefix of its pieces in the "Monsters" atlas, the colour its fur takes,
// its size), the rigs and the animation sets (assets/kits/monsters/<Rig>.json and
// <Animations>Animations.json, shared by the kinds that name them), read once.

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
    // The pieces are the atlas sprites "<Look>.<piece>" (and their ink layers), but for those the
    // kind wears of its own (the pirate's head).
    std::string Look;
    std::map<std::string, std::string> Pieces;
    engine::Color Tint;
    float Scale = 1;

    std::string SpriteName(const std::string& piece) const;
};

class MonsterKit {
public:
    std::vector<MonsterKind> Kinds;
    std::shared_ptr<const SpriteAtlas> Atlas;

    // Throws a std::runtime_error naming what is wrong; rigs come from readRig(name) and animation
    // sets from readAnimations(name).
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
