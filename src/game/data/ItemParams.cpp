/*
 * Searches the property, translation and tag lists of one database entry from front to back.
 */
#include "game/data/ItemParams.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/common/SingleOrNone.h"

namespace thornvale {

// The result points into Properties and is valid only while that list is unchanged.
const Property* ItemParams::FindProperty(PropertyId id) const {
    return SingleOrNone(Properties, [&](const Property& p) { return p.Id == id; });
}

// Needed where an item has one id for several elements, since a search by id alone would then find
// two matches.
const Property* ItemParams::FindProperty(PropertyId id, ElementId element) const {
    return SingleOrNone(Properties, [&](const Property& p) { return p.Id == id && p.Element == element; });
}

std::string ItemParams::GetLocalizedName(const std::string& language) const {
    auto find = [&](const std::string& name) {
        return SingleOrNone(Localization, [&](const LocalizedValue& l) { return l.Language == name; });
    };
    // Tries the requested language, then English, and last logs an error and returns a fixed text.
    if (auto* entry = find(language)) return entry->Value;
    if (auto* entry = find("English")) return entry->Value;
    engine::Log::Error("Translation missed: " + Id + ".");
    return "Translation missed";
}

bool ItemParams::HasTag(ItemTag tag) const { return std::find(Tags.begin(), Tags.end(), tag) != Tags.end(); }

}  // namespace thornvale
