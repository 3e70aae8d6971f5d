#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/LocalizedValue.h"
#include "game/data/Property.h"
#include "game/enums/ItemClass.h"
#include "game/enums/ItemMaterial.h"
#include "game/enums/ItemRarity.h"
#include "game/enums/ItemTag.h"
#include "game/enums/ItemType.h"

namespace thornvale {

// One entry of the item database.
class ItemParams {
public:
    std::string Id;
    int Level = 0;
    ItemRarity Rarity = ItemRarity::Common;
    ItemType Type = ItemType::Undefined;
    ItemClass Class = ItemClass::Unknown;
    std::vector<ItemTag> Tags;
    std::vector<Property> Properties;
    int Price = 0;
    int Weight = 0;
    ItemMaterial Material = ItemMaterial::Unknown;
    std::string Meta;
    std::string Path;
    std::vector<LocalizedValue> Localization;

    // A for level 0, B for level 1, and so on.
    std::string Grade() const { return std::string(1, static_cast<char>('A' + Level)); }

    // The single property with that id (and element), or none; two matches are an error.
    const Property* FindProperty(PropertyId id) const;
    const Property* FindProperty(PropertyId id, ElementId element) const;
    std::string GetLocalizedName(const std::string& language) const;
    bool HasTag(ItemTag tag) const;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Level", Level);
        v("Rarity", Rarity);
        v("Type", Type);
        v("Class", Class);
        v("Tags", Tags);
        v("Properties", Properties);
        v("Price", Price);
        v("Weight", Weight);
        v("Material", Material);
        v("Meta", Meta);
        v("Path", Path);
        v("Localization", Localization);
        v.WrittenOnly("Grade", Grade());
    }
};

using ItemParamsPtr = std::shared_ptr<ItemParams>;

}  // namespace thornvale
