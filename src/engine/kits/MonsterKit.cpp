/*
 * Builds the list of creature kinds from JSON and keeps the game's own copy of it. FromJson gets
 * rig and animation texts through the two readers it is given, so it does not depend on where they
 * are stored; Instance supplies readers over the assets. Kinds that name the same rig or animation
 * set share one object. Any error while reading abandons the whole kit, not just the kind at
 * fault.
 */
#include "engine/kits/MonsterKit.h"

#include <algorithm>
#include <functional>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/kits/HexColor.h"

namespace engine {
namespace {

struct MonsterKitCache {
    std::shared_ptr<const MonsterKit> Kit;
    // Remembers a failed load, so that Instance neither reads nor logs again until Clear.
    bool Failed = false;
};

MonsterKitCache& LoadedMonsterKit() {
    static MonsterKitCache cache;
    return cache;
}

}  // namespace

// A piece of the kind's own is a full sprite name, used without the look's prefix. With the look
// "Crab", "Head" gives "Crab.Head"; if Pieces maps "Head" to "Pirate.Head", it gives that.
std::string MonsterKind::SpriteName(const std::string& piece) const {
    auto own = Pieces.find(piece);
    return own != Pieces.end() ? own->second : Look + "." + piece;
}

std::shared_ptr<MonsterKit> MonsterKit::FromJson(const std::string& kinds, std::shared_ptr<const SpriteAtlas> atlas,
                                                 const std::function<std::string(const std::string&)>& readRig,
                                                 const std::function<std::string(const std::string&)>& readAnimations) {
    auto kit = std::make_shared<MonsterKit>();
    // May be null: the check of the pieces below is then skipped, and the data can be read without
    // sprites.
    kit->Atlas = std::move(atlas);
    // Both maps live only for this call; afterwards the kinds hold the rigs and sets through their
    // shared pointers.
    std::map<std::string, std::shared_ptr<const CharacterRig>> rigs;
    std::map<std::string, std::shared_ptr<const CharacterAnimations>> sets;
    const Json json = Json::parse(kinds);
    for (const auto& entry : json.at("Kinds")) {
        // The reference holds for the whole turn of the loop because nothing else is added to
        // Kinds until the next one.
        MonsterKind& kind = kit->Kinds.emplace_back();
        kind.Id = entry.at("Id").get<std::string>();
        const std::string rig = entry.at("Rig").get<std::string>();
        if (!rigs.contains(rig)) rigs[rig] = std::make_shared<CharacterRig>(CharacterRig::FromJson(readRig(rig)));
        kind.Rig = rigs[rig];
        // An animation set is read once for the first rig that uses it: the rigs that share it share its bones.
        const std::string set = entry.value("Animations", rig);
        // The set takes the rig's name when the kind gives none. Tracks refer to bones by index,
        // so another rig using the same set must have its bones in the same order.
        if (!sets.contains(set)) sets[set] = CharacterAnimations::FromJson(readAnimations(set), *kind.Rig);
        kind.Animations = sets[set];
        kind.Look = entry.at("Look").get<std::string>();
        kind.Tint = ReadHexColor(entry.value("Color", std::string("#FFFFFF")));
        kind.Scale = entry.value("Scale", 1.0f);
        kind.Pieces = entry.value("Pieces", std::map<std::string, std::string>());
        // Every piece the rig draws must be there.
        for (const auto& slot : kind.Rig->ViewOf(CharacterView::Right).Slots)
            if (kit->Atlas && !kit->Atlas->Find(kind.SpriteName(slot.Piece)) &&
                !kit->Atlas->Find(kind.SpriteName(slot.Piece) + ":Ink"))
                throw std::runtime_error(kind.Id + " has no piece '" + kind.SpriteName(slot.Piece) + "'");
    }
    return kit;
}

std::shared_ptr<const MonsterKit> MonsterKit::Instance() {
    MonsterKitCache& cache = LoadedMonsterKit();
    if (cache.Kit || cache.Failed) return cache.Kit;
    // Throws for an unreadable file, so that missing files and bad data end in the same catch and
    // are logged in one place.
    auto read = [](const std::string& name) {
        auto text = Resources::LoadText(name);
        if (!text) throw std::runtime_error("cannot read " + name);
        return *text;
    };
    try {
        auto atlas = SpriteAtlas::Load("Monsters");
        if (!atlas) throw std::runtime_error("no Monsters atlas");
        // A rig "Wolf" is read from kits/monsters/Wolf.json, and a set of that name from
        // kits/monsters/WolfAnimations.json.
        cache.Kit = FromJson(
            read("kits/Monsters.json"), atlas,
            [&](const std::string& rig) { return read("kits/monsters/" + rig + ".json"); },
            [&](const std::string& rig) { return read("kits/monsters/" + rig + "Animations.json"); });
    } catch (const std::exception& error) {
        cache.Failed = true;
        Log::Error(std::string("Cannot read the monster kit: ") + error.what());
    }
    return cache.Kit;
}

// Monsters that hold the old kit keep it; the next Instance loads a new one.
void MonsterKit::Clear() { LoadedMonsterKit() = {}; }

// The first kind wins if an id is repeated. The pointer leads into Kinds, so it must not outlive
// the kit.
const MonsterKind* MonsterKit::Find(const std::string& id) const {
    auto found = std::ranges::find(Kinds, id, &MonsterKind::Id);
    return found == Kinds.end() ? nullptr : &*found;
}

}  // namespace engine
