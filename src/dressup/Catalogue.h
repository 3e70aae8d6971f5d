#pragma once
// Every item the dress-up editor offers, read from assets/dressup/Catalogue.json (documented in
// assets/dressup/README.md). Tabs are the editor's: five body tabs, which never lock, and six
// equipment tabs, whose items may start locked until bought.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "dressup/DressupItem.h"

namespace thornvale::dressup {

class Catalogue {
public:
    static constexpr std::array<const char*, 11> Tabs = {"Hair",   "Eyebrows", "Eyes",    "Ears",   "Mouth", "Armor",
                                                         "Helmet", "Melee1H",  "Melee2H", "Shield", "Bow"};
    static bool IsTab(std::string_view tab);
    static bool IsBodyTab(std::string_view tab);
    // Hair, eyes and ears (the skin) take a colour from the picker; the kit draws brows and mouths
    // in their own ink.
    static bool IsTinted(std::string_view tab);

    // Throws std::runtime_error naming the fault (an unknown tab, a repeated id). A locked body part
    // is not offered: it is dropped with a warning.
    static Catalogue Parse(std::string_view json);
    // The catalogue of the assets, read once.
    static const Catalogue& Current();

    const std::vector<DressupItem>& Items() const { return _items; }
    std::vector<const DressupItem*> ItemsOf(std::string_view tab) const;
    const DressupItem* Find(int id) const;
    const DressupItem* Find(std::string_view tab, int id) const;

private:
    std::vector<DressupItem> _items;
};

}  // namespace thornvale::dressup
