/*
 * Fills and changes a character's choice of items by tab and colours by tinted tab. Wear keeps the
 * hand-held items compatible, and Random draws through it, so a random character obeys the same
 * rule. Default writes its entries directly, since body parts exclude nothing.
 */
#include "dressup/DressupCharacter.h"

#include <cstdio>

#include "dressup/Catalogue.h"
#include "dressup/DressupProfile.h"
#include "engine/core/Random.h"

namespace thornvale::dressup {
namespace {

std::string RandomColor() {
    // Eight bytes hold the #, six digits and the closing null: 255, 128, 0 gives #FF8000. This
    // relies on Range leaving out its upper bound, as 256 would need a third digit.
    char text[8];
    std::snprintf(text, sizeof text, "#%02X%02X%02X", engine::Random::Range(0, 256), engine::Random::Range(0, 256),
                  engine::Random::Range(0, 256));
    return text;
}

// The ears' colour is the skin's: a human one.
std::string RandomSkin() {
    static const char* const skins[] = {"#F6D5B8", "#E8B890", "#D09A70", "#A86E48", "#7A4A30"};
    return skins[engine::Random::Range(0, 5)];
}

}  // namespace

void DressupCharacter::Wear(const std::string& tab, std::optional<int> itemId) {
    if (!itemId) {
        Items.erase(tab);
        return;
    }
    std::vector<const char*> excluded;
    // Each exclusion is listed from both sides, so the order of wearing does not matter: a Melee2H
    // takes off a Melee1H and a Shield, and either of those takes off the Melee2H. A new pairing
    // has to be entered twice. Other tabs exclude nothing.
    if (tab == "Melee1H") excluded = {"Melee2H", "Bow"};
    else if (tab == "Melee2H") excluded = {"Melee1H", "Shield", "Bow"};
    else if (tab == "Shield") excluded = {"Melee2H", "Bow"};
    else if (tab == "Bow") excluded = {"Melee1H", "Melee2H", "Shield"};
    for (const char* other : excluded) Items.erase(other);
    Items[tab] = *itemId;
}

DressupCharacter DressupCharacter::Default(const Catalogue& catalogue) {
    DressupCharacter character;
    for (const char* tab : Catalogue::Tabs) {
        if (!Catalogue::IsBodyTab(tab)) continue;
        auto items = catalogue.ItemsOf(tab);
        // Locked is not tested: Parse has already dropped locked body parts. A tab without items
        // gets neither an item nor a colour.
        if (!items.empty()) character.Items[tab] = items.front()->Id;
        if (Catalogue::IsTinted(tab) && !items.empty()) character.Colors[tab] = items.front()->Color;
    }
    return character;
}

DressupCharacter DressupCharacter::Random(const Catalogue& catalogue) {
    DressupCharacter character;
    const auto& profile = DressupProfile::Instance();
    for (const char* tab : Catalogue::Tabs) {
        std::vector<int> choices;
        for (const auto* item : catalogue.ItemsOf(tab))
            if (!item->Locked || profile.IsUnlocked(item->Id)) choices.push_back(item->Id);
        const bool body = Catalogue::IsBodyTab(tab);
        // Equipment may also be left off: the choice past the last item.
        const int count = static_cast<int>(choices.size()) + (body ? 0 : 1);
        if (count == 0) continue;
        // With three choices an equipment tab draws from 0 to 3, and 3 wears nothing; a body tab
        // draws from 0 to 2.
        const int pick = engine::Random::Range(0, count);
        // Tabs are drawn in order, so a later one can displace an earlier: a Bow takes off the
        // Melee1H and Shield drawn before it.
        if (pick < static_cast<int>(choices.size())) character.Wear(tab, choices[pick]);
        if (Catalogue::IsTinted(tab)) character.Colors[tab] = std::string(tab) == "Ears" ? RandomSkin() : RandomColor();
    }
    return character;
}

}  // namespace thornvale::dressup
