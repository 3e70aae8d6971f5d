/*
 * Builds a collection of named groups of entries from JSON and ties each entry to its sprites in
 * an atlas by name prefix. Instance loads it on first use and shares it until Clear. The lookups
 * are linear searches that return pointers into the collection's own vectors, so a caller must
 * keep the collection alive while using them. FindOrDefault and FindLook add fallbacks and log a
 * warning once for each missing name.
 */
#include "engine/kits/Brightkeep.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/kits/HexColor.h"

namespace engine {
namespace {

// The order of an entry's sprites: by view, then by piece.
int ViewRank(const std::string& piece) {
    static const char* views[] = {"Side", "Front", "Back"};
    for (int i = 0; i < 3; ++i)
        if (piece.starts_with(views[i])) return i;
    // Pieces with none of these prefixes sort after all the views.
    return 3;
}

std::shared_ptr<const Brightkeep>& LoadedBrightkeep() {
    static std::shared_ptr<const Brightkeep> loaded;
    return loaded;
}

}  // namespace

bool BrightkeepEntry::HasTag(const std::string& tag) const { return std::ranges::find(Tags, tag) != Tags.end(); }

const LayeredSprite* BrightkeepEntry::Sprite(const std::string& piece) const {
    auto found = std::ranges::find(Sprites, piece, &LayeredSprite::Name);
    return found == Sprites.end() ? nullptr : &*found;
}

std::shared_ptr<Brightkeep> Brightkeep::FromJson(const std::string& text, const SpriteAtlas& atlas) {
    auto collection = std::make_shared<Brightkeep>();
    const std::vector<std::string> names = atlas.Names();
    const Json json = Json::parse(text);
    for (const auto& group : json.at("Groups")) {
        BrightkeepGroup& added = collection->Groups.emplace_back();
        added.Name = group.at("Name").get<std::string>();
        added.Default = group.value("Default", std::string());
        for (const auto& entry : group.at("Entries")) {
            BrightkeepEntry& item = added.Entries.emplace_back();
            item.Id = entry.value("Id", 0);
            item.Name = entry.at("Name").get<std::string>();
            item.Path = entry.value("Path", added.Name + "/" + item.Name);
            item.Tags = entry.value("Tags", std::vector<std::string>());
            item.Look = entry.value("Look", added.Name + "/" + item.Name);
            if (entry.contains("Color")) item.Tint = ReadHexColor(entry.at("Color").get<std::string>());
            // The dot ends the name, so the look "Hat/Cap" does not pick up "Hat/Cap2.Front".
            const std::string prefix = item.Look + ".";
            for (const auto& name : names) {
                if (!name.starts_with(prefix)) continue;
                // An ink layer goes with its piece; a piece wholly in ink has it alone.
                const bool ink = name.ends_with(":Ink");
                // Drops the four characters of ":Ink", so both layers lead to the same piece name.
                const std::string piece = ink ? name.substr(0, name.size() - 4) : name;
                // The piece's own name in the list adds both layers, so its ink name must not add
                // a second sprite. With "Hat/Cap.Front" absent, "Hat/Cap.Front:Ink" goes on and
                // makes a "Front" without a base layer.
                if (ink && atlas.Find(piece)) continue;
                item.Sprites.push_back({piece.substr(prefix.size()), atlas.Find(piece), atlas.Find(piece + ":Ink")});
            }
            // One entry without sprites fails the whole collection, so a misspelled look shows up
            // at load and not as a missing drawing later.
            if (item.Sprites.empty())
                throw std::runtime_error(added.Name + "/" + item.Name + " has no sprites '" + prefix + "*'");
            // Stable, so pieces of the same view stay in the order the atlas lists them.
            std::ranges::stable_sort(item.Sprites, {}, [](const LayeredSprite& s) { return ViewRank(s.Name); });
        }
        // Checked once the group's entries are all read, since the default may be any of them.
        // FindOrDefault relies on this when it looks the default up.
        if (!added.Default.empty() && !collection->Find(added.Name, added.Default))
            throw std::runtime_error("the default '" + added.Default + "' of " + added.Name + " is not an entry");
    }
    return collection;
}

std::shared_ptr<const Brightkeep> Brightkeep::Instance() {
    auto& loaded = LoadedBrightkeep();
    if (loaded) return loaded;
    auto atlas = SpriteAtlas::Load("Characters");
    const auto text = Resources::LoadText("kits/Brightkeep.json");
    if (!atlas || !text) {
        Log::Error("Cannot load the sprite collection Brightkeep.");
        return nullptr;
    }
    try {
        // Assigned only when FromJson returns. After an exception it stays null, so this call
        // returns null and the next one tries to load again.
        loaded = FromJson(*text, *atlas);
    } catch (const std::exception& error) {
        Log::Error(std::string("Cannot read the sprite collection Brightkeep: ") + error.what());
    }
    return loaded;
}

// Drops only the shared reference: holders of the old collection keep it alive, and the next
// Instance loads a new one.
void Brightkeep::Clear() { LoadedBrightkeep().reset(); }

const BrightkeepGroup* Brightkeep::Group(const std::string& name) const {
    auto found = std::ranges::find(Groups, name, &BrightkeepGroup::Name);
    return found == Groups.end() ? nullptr : &*found;
}

const BrightkeepEntry* Brightkeep::Find(const std::string& group, const std::string& name) const {
    const BrightkeepGroup* found = Group(group);
    if (!found) return nullptr;
    auto entry = std::ranges::find(found->Entries, name, &BrightkeepEntry::Name);
    return entry == found->Entries.end() ? nullptr : &*entry;
}

const BrightkeepEntry* Brightkeep::FindByPath(const std::string& group, const std::string& path) const {
    const BrightkeepGroup* found = Group(group);
    if (!found) return nullptr;
    auto entry = std::ranges::find(found->Entries, path, &BrightkeepEntry::Path);
    return entry == found->Entries.end() ? nullptr : &*entry;
}

const BrightkeepEntry* Brightkeep::FindById(const std::string& group, int id) const {
    const BrightkeepGroup* found = Group(group);
    if (!found) return nullptr;
    // Entries whose JSON gives no Id have 0, so looking for 0 finds the first of those.
    auto entry = std::ranges::find(found->Entries, id, &BrightkeepEntry::Id);
    return entry == found->Entries.end() ? nullptr : &*entry;
}

const BrightkeepEntry* Brightkeep::FindOrDefault(const std::string& group, const std::string& name) const {
    if (const auto* entry = Find(group, name)) return entry;
    const BrightkeepGroup* found = Group(group);
    // An unknown or empty group has nothing to fall back on, so it gives null without a warning.
    if (!found || found->Entries.empty()) return nullptr;
    WarnOnce(group + "/" + name, "The character kit has no " + group + " '" + name + "'; it draws the default.");
    // A group that names no default uses its first entry, which makes the order of entries in the
    // JSON matter.
    return found->Default.empty() ? &found->Entries.front() : Find(group, found->Default);
}

const BrightkeepEntry* Brightkeep::FindLook(const std::string& group, const std::string& path,
                                            const std::vector<std::string>& fallbacks) const {
    // The path is matched against Path, but the fallbacks against Name, in the order given. A
    // fallback that matches is used without a warning.
    if (const auto* entry = FindByPath(group, path)) return entry;
    for (const auto& name : fallbacks)
        if (const auto* entry = Find(group, name)) return entry;
    WarnOnce(group + "/" + path, "The character kit has no look for '" + path + "'; it is not drawn.");
    return nullptr;
}

// Lookups may repeat every frame, so the keys already reported are remembered in the collection; a
// newly loaded collection warns afresh.
void Brightkeep::WarnOnce(const std::string& key, const std::string& message) const {
    if (std::ranges::find(_warned, key) != _warned.end()) return;
    _warned.push_back(key);
    Log::Warning(message);
}

}  // namespace engine
