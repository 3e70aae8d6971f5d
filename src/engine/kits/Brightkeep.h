#pragma once
// The character kit's sprite collection "Brightkeep" (assets/kits/Brightkeep.json over the
// "Characters" atlas): named groups (Hair, Ears, Eyes, Eyebrows, Mouth, Body, Underwear, Armor,
// Melee1H, Melee2H, Shield, Bow, ...) of entries with an integer id, a name, a path, tags, a
// colour and a look. An entry's sprites are the atlas sprites "<look>.<piece>", ordered by view
// (Side, Front, Back) and then by piece, each with its ink layer: so the second sprite of a hair or
// an ear is its front piece, and an armour's "FrontHead" is its helmet seen from the front. Armour
// and helmet entries carry their item's path as it stands ("Armors/Rags", "Helmets/StrawHat"), and
// are found by it.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {

// A sprite and the untinted layer drawn over it (null when the piece has none).
struct LayeredSprite {
    std::string Name;
    std::shared_ptr<const Sprite> Base;
    std::shared_ptr<const Sprite> Ink;
};

struct BrightkeepEntry {
    int Id = 0;
    std::string Name;
    std::string Path;
    std::vector<std::string> Tags;
    // The atlas prefix of its sprites ("Hair/BuzzCut").
    std::string Look;
    // Multiplies the pieces of channel Item (armour, weapons).
    Color Tint;
    std::vector<LayeredSprite> Sprites;

    bool HasTag(const std::string& tag) const;
    // The sprite of that piece name ("FrontHead"); null when it has none.
    const LayeredSprite* Sprite(const std::string& piece) const;
};

struct BrightkeepGroup {
    std::string Name;
    // The entry drawn for a name the group lacks.
    std::string Default;
    std::vector<BrightkeepEntry> Entries;
};

class Brightkeep {
public:
    std::vector<BrightkeepGroup> Groups;

    // The collection over its atlas; throws a std::runtime_error naming what is wrong.
    static std::shared_ptr<Brightkeep> FromJson(const std::string& text, const SpriteAtlas& atlas);
    // The game's collection from the assets and the "Characters" atlas, loaded once; null (with an
    // error logged) when either cannot be read.
    static std::shared_ptr<const Brightkeep> Instance();
    static void Clear();

    const BrightkeepGroup* Group(const std::string& name) const;
    // Exact lookups: null when the group or the entry is missing.
    const BrightkeepEntry* Find(const std::string& group, const std::string& name) const;
    const BrightkeepEntry* FindByPath(const std::string& group, const std::string& path) const;
    const BrightkeepEntry* FindById(const std::string& group, int id) const;
    // The named entry, or the group's default with a warning given once per group and name; null
    // only when the group itself is missing.
    const BrightkeepEntry* FindOrDefault(const std::string& group, const std::string& name) const;
    // The entry of that path, else the first of the fallback names the group has; null, with a
    // warning given once per group and path, when there is none.
    const BrightkeepEntry* FindLook(const std::string& group, const std::string& path,
                                    const std::vector<std::string>& fallbacks) const;

private:
    void WarnOnce(const std::string& key, const std::string& message) const;

    mutable std::vector<std::string> _warned;
};

}  // namespace engine
