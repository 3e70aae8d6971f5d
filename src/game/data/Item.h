#pragma once
// The saved form of an item: an id into the item database, a stack size and a modifier. Its
// parameters come through the static hook GetParams, which the start-up installs.

#include <functional>
#include <memory>
#include <string>

#include "game/data/ItemParams.h"
#include "game/enums/ModifierType.h"

namespace thornvale {

class Item {
public:
    std::string Id;
    int Count = 0;
    ModifierType Mod = ModifierType::None;
    int ModLevel = 0;

    static std::function<ItemParamsPtr(const Item&)> GetParams;

    Item() = default;
    Item(std::string id, int count) : Id(std::move(id)), Count(count) {}
    Item(std::string id, int count, ModifierType mod, int modLevel)
        : Id(std::move(id)), Count(count), Mod(mod), ModLevel(modLevel) {}

    ItemParamsPtr Params() const;
    // The same item with the same modifier: the two go in one stack.
    bool StacksWith(const Item& other) const {
        return Id == other.Id && Mod == other.Mod && ModLevel == other.ModLevel;
    }

    bool IsEquipment() const;
    bool IsShield() const;
    bool IsDagger() const { return Params()->Class == ItemClass::Dagger; }
    bool IsSword() const { return Params()->Class == ItemClass::Sword; }
    bool IsAxe() const { return Params()->Class == ItemClass::Axe; }
    bool IsBlunt() const { return Params()->Class == ItemClass::Blunt; }
    bool IsWand() const { return Params()->Class == ItemClass::Wand; }
    bool IsBow() const { return Params()->Class == ItemClass::Bow; }
    bool IsMelee() const;
    bool IsTwoHanded() const { return Params()->HasTag(ItemTag::TwoHanded); }

    std::shared_ptr<Item> Clone() const { return std::make_shared<Item>(*this); }

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Count", Count);
        v("Mod", Mod);
        v("ModLevel", ModLevel);
    }
};

using ItemPtr = std::shared_ptr<Item>;

}  // namespace thornvale
