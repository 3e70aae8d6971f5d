/*
 * Keeps the characters as an ordered map from name to character JSON, stored as one JSON text
 * under a single preference key. Load returns a separate copy, and changes to it reach the
 * preferences only through Store, so callers load, change and store in that order. Save treats
 * names differing only in ASCII case as the same entry; Remove takes the name as saved.
 */
#include "dressup/SavedHeroes.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"

namespace thornvale::dressup {
namespace {

// Letters outside ASCII (Cyrillic names) compare as written.
bool SameIgnoringCase(const std::string& a, const std::string& b) {
    // The sizes are compared first because std::equal reads as many bytes of b as a has. The bytes
    // are unsigned because std::tolower does not accept negative values.
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

}  // namespace

SavedHeroes SavedHeroes::Load() {
    SavedHeroes heroes;
    if (auto text = engine::Prefs::Current().GetString(Key)) {
        try {
            engine::FromJson(engine::ParseJson(*text), heroes._entries);
        } catch (const std::exception& error) {
            engine::Log::Warning(std::string("The saved characters could not be read: ") + error.what());
            // A failed read may have filled in some entries already; clearing them gives an empty
            // list, not a partial one.
            heroes._entries.clear();
        }
    }
    return heroes;
}

void SavedHeroes::Store() const {
    auto& prefs = engine::Prefs::Current();
    prefs.SetString(Key, engine::DumpJson(engine::ToJson(_entries)));
    prefs.Flush();
}

SavedHeroes::NameCheck SavedHeroes::Check(const std::string& name) const {
    // True for an empty range as well, so "" and "   " are both Empty.
    if (std::all_of(name.begin(), name.end(), [](unsigned char c) { return std::isspace(c); })) return NameCheck::Empty;
    return Existing(name) ? NameCheck::Taken : NameCheck::Free;
}

// Returns the spelling as saved, which Save needs to recognise the entry it replaces.
std::optional<std::string> SavedHeroes::Existing(const std::string& name) const {
    for (const auto& [saved, json] : _entries)
        if (SameIgnoringCase(saved, name)) return saved;
    return std::nullopt;
}

void SavedHeroes::Save(const std::string& name, const std::string& characterJson) {
    auto existing = Existing(name);
    if (!existing) {
        _entries.Add(name, characterJson);
        return;
    }
    // Kept where it stood, so the load list keeps its order.
    engine::OrderedMap<std::string, std::string> entries;
    // The replaced entry takes the new spelling too: saving "anna" over "Anna" leaves one entry,
    // "anna", in the old place.
    for (auto& [saved, json] : _entries)
        entries.Add(saved == *existing ? name : saved, saved == *existing ? characterJson : json);
    _entries = std::move(entries);
}

bool SavedHeroes::Remove(const std::string& name) { return _entries.erase(name); }

}  // namespace thornvale::dressup
