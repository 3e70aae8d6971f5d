/*
 * Turns JSON text into a checked list of items and answers lookups on it. Parse reads the text,
 * throws on a bad entry and moves the offered ones into the list; Current runs it on the asset
 * file and keeps the result for the life of the program. ItemsOf and Find scan the list in file
 * order and return pointers into it, so a pointer is good only while its catalogue lives.
 */
#include "dressup/Catalogue.h"

#include <algorithm>
#include <set>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace thornvale::dressup {
namespace {

struct CatalogueFile {
    std::vector<DressupItem> Items;
    template <class V>
    void Visit(V& v) {
        v("Items", Items);
    }
};

}  // namespace

bool Catalogue::IsTab(std::string_view tab) { return std::find(Tabs.begin(), Tabs.end(), tab) != Tabs.end(); }

bool Catalogue::IsBodyTab(std::string_view tab) {
    return tab == "Hair" || tab == "Eyebrows" || tab == "Eyes" || tab == "Ears" || tab == "Mouth";
}

bool Catalogue::IsTinted(std::string_view tab) { return tab == "Hair" || tab == "Eyes" || tab == "Ears"; }

Catalogue Catalogue::Parse(std::string_view json) {
    auto file = engine::ReadJsonText<CatalogueFile>(json);
    Catalogue catalogue;
    std::set<int> ids;
    for (auto& item : file.Items) {
        if (!IsTab(item.Tab))
            throw std::runtime_error("Dress-up item " + std::to_string(item.Id) + ": unknown tab " + item.Tab);
        // An id is claimed before the locked test below, so a dropped item still counts: if a
        // locked Hair item and a later Bow both have id 7, Parse throws.
        if (!ids.insert(item.Id).second)
            throw std::runtime_error("Dress-up item id repeated: " + std::to_string(item.Id));
        if (item.Locked && IsBodyTab(item.Tab)) {
            engine::Log::Warning("Dress-up item " + std::to_string(item.Id) + " is a locked body part; not offered.");
            continue;
        }
        catalogue._items.push_back(std::move(item));
    }
    return catalogue;
}

const Catalogue& Catalogue::Current() {
    // If the lambda throws, the static stays uninitialised and the next call loads the file again.
    static const Catalogue catalogue = [] {
        auto text = engine::Resources::LoadText("dressup/Catalogue.json");
        if (!text) throw std::runtime_error("Dress-up catalogue missed: dressup/Catalogue.json");
        return Parse(*text);
    }();
    return catalogue;
}

std::vector<const DressupItem*> Catalogue::ItemsOf(std::string_view tab) const {
    std::vector<const DressupItem*> items;
    for (const auto& item : _items)
        if (item.Tab == tab) items.push_back(&item);
    return items;
}

const DressupItem* Catalogue::Find(int id) const {
    for (const auto& item : _items)
        if (item.Id == id) return &item;
    return nullptr;
}

const DressupItem* Catalogue::Find(std::string_view tab, int id) const {
    const auto* item = Find(id);
    return item && item->Tab == tab ? item : nullptr;
}

}  // namespace thornvale::dressup
