/*
 * Turns an item's parameters into a sprite path and two colours. Of splits the item's path into
 * words, has Picture choose the sprite by type, then adds the rarity colour and, for types that
 * take one, a material tint. The words refine what type, class and material leave open, so
 * renaming a path can change its icon. The one state that changes is the set of warned ids, which
 * OfWarned fills and ForgetWarnings empties.
 */
#include "game/ItemLooks.h"

#include <algorithm>
#include <set>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace thornvale {
namespace {

using engine::Color;

// The capitalised words of the last part of a path: "Weapons/RustyWoodcutterPoleaxe" gives Rusty,
// Woodcutter, Poleaxe.
std::vector<std::string> Words(const std::string& path) {
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so the whole string is
    // taken.
    const std::string name = path.substr(path.find_last_of('/') + 1);
    std::vector<std::string> words;
    for (char c : name) {
        // The first character opens a word whatever its case, so back() below has a string to
        // append to. Digits and lowercase letters stay with the word they follow, and an empty
        // name gives no words.
        if (words.empty() || (c >= 'A' && c <= 'Z')) words.emplace_back();
        words.back() += c;
    }
    return words;
}

// Compares whole words, case included: "Mail" is found in "ChainMail" but not in "Chainmail",
// which is a single word.
bool Has(const std::vector<std::string>& words, std::string_view word) {
    return std::ranges::find(words, word) != words.end();
}

bool HasAny(const std::vector<std::string>& words, std::initializer_list<std::string_view> any) {
    return std::ranges::any_of(any, [&](std::string_view word) { return Has(words, word); });
}

// The make or colour a word of the path names, for items of one material (Unknown: any).
struct Shade {
    // Must be one capitalised word: Words splits at capitals, so an entry such as "DarkIron" would
    // never match.
    std::string_view Word;
    ItemMaterial Material;
    Color Tint;
};

// Order is priority: the first row that fits wins, wherever its word stands in the path. A metal
// "BlackKnightSword" gets the Knight colour, since Knight comes before Black here.
constexpr Shade ItemShades[] = {
    {"Rusty", ItemMaterial::Unknown, Color::FromBytes(190, 138, 104)},
    {"Iron", ItemMaterial::Metal, Color::FromBytes(166, 173, 184)},
    {"Steel", ItemMaterial::Metal, Color::FromBytes(214, 224, 236)},
    {"Knight", ItemMaterial::Metal, Color::FromBytes(188, 208, 240)},
    {"Royal", ItemMaterial::Metal, Color::FromBytes(242, 200, 90)},
    {"Guardian", ItemMaterial::Metal, Color::FromBytes(236, 222, 170)},
    {"Assassin", ItemMaterial::Metal, Color::FromBytes(150, 140, 170)},
    {"Shadow", ItemMaterial::Unknown, Color::FromBytes(122, 104, 160)},
    {"Elven", ItemMaterial::Unknown, Color::FromBytes(170, 214, 130)},
    {"Ranger", ItemMaterial::Unknown, Color::FromBytes(122, 158, 92)},
    {"Oak", ItemMaterial::Wood, Color::FromBytes(168, 116, 62)},
    {"Willow", ItemMaterial::Wood, Color::FromBytes(206, 178, 112)},
    {"Bone", ItemMaterial::Unknown, Color::FromBytes(240, 230, 204)},
    {"Adept", ItemMaterial::Wood, Color::FromBytes(150, 120, 190)},
    {"Magister", ItemMaterial::Wood, Color::FromBytes(120, 140, 210)},
    {"Archmage", ItemMaterial::Wood, Color::FromBytes(200, 150, 240)},
    {"Studded", ItemMaterial::Unknown, Color::FromBytes(140, 96, 62)},
    {"Padded", ItemMaterial::Unknown, Color::FromBytes(206, 184, 138)},
    {"Straw", ItemMaterial::Unknown, Color::FromBytes(236, 204, 120)},
    {"Worker", ItemMaterial::Unknown, Color::FromBytes(138, 160, 190)},
    {"Woodcutter", ItemMaterial::Leather, Color::FromBytes(184, 84, 70)},
    {"Hunter", ItemMaterial::Leather, Color::FromBytes(112, 140, 84)},
    {"Thief", ItemMaterial::Unknown, Color::FromBytes(96, 96, 114)},
    {"Nun", ItemMaterial::Unknown, Color::FromBytes(70, 66, 92)},
    {"Alchemist", ItemMaterial::Unknown, Color::FromBytes(112, 96, 184)},
    {"Graveyard", ItemMaterial::Unknown, Color::FromBytes(104, 120, 104)},
    {"Rags", ItemMaterial::Unknown, Color::FromBytes(170, 152, 124)},
    {"Bard", ItemMaterial::Unknown, Color::FromBytes(214, 92, 78)},
    {"Piper", ItemMaterial::Unknown, Color::FromBytes(78, 142, 110)},
    {"Ariel", ItemMaterial::Unknown, Color::FromBytes(214, 180, 240)},
    {"Drum", ItemMaterial::Unknown, Color::FromBytes(214, 92, 78)},
    {"Wolf", ItemMaterial::Unknown, Color::FromBytes(170, 170, 180)},
    {"Black", ItemMaterial::Unknown, Color::FromBytes(96, 84, 92)},
};

// Metal of no named make takes the colour of its grade: plain, iron, steel, knightly, royal.
constexpr Color MetalByGrade[] = {Color::FromBytes(184, 188, 196), Color::FromBytes(166, 173, 184),
                                  Color::FromBytes(214, 224, 236), Color::FromBytes(188, 208, 240),
                                  Color::FromBytes(242, 200, 90)};

// Looks for a named shade first, then falls back to the material's own colour. A shade tied to a
// material is skipped for items of another: "Iron" in the path of a wooden item does nothing,
// while "Rusty" tints any material.
Color MaterialTint(const ItemParams& params, const std::vector<std::string>& words) {
    for (const auto& shade : ItemShades)
        if ((shade.Material == ItemMaterial::Unknown || shade.Material == params.Material) && Has(words, shade.Word))
            return shade.Tint;
    switch (params.Material) {
        case ItemMaterial::Wood: return Color::FromBytes(184, 130, 76);
        case ItemMaterial::Leather: return Color::FromBytes(176, 124, 80);
        case ItemMaterial::Gold: return Color::FromBytes(242, 200, 90);
        case ItemMaterial::Metal:
            // The clamp keeps the index inside the table's five entries: level 7 reads entry 4,
            // level -1 entry 0.
            return MetalByGrade[std::clamp(params.Level, 0, static_cast<int>(std::size(MetalByGrade)) - 1)];
        default: break;
    }
    // White leaves the picture as drawn, because the tint multiplies it.
    return {1, 1, 1, 1};
}

std::string WeaponPicture(const ItemParams& params, const std::vector<std::string>& words) {
    const bool twoHanded = params.HasTag(ItemTag::TwoHanded);
    switch (params.Class) {
        case ItemClass::Dagger: return "Dagger";
        case ItemClass::Axe: return twoHanded ? "Greataxe" : "Axe";
        case ItemClass::Blunt:
            // The named shapes are tested before the material, so a wooden scepter is not drawn as
            // a club.
            if (Has(words, "Scepter")) return "Scepter";
            if (Has(words, "Bagpipes")) return "Bagpipes";
            // Clubs have no larger form: a two-handed wooden blunt weapon returns here before the
            // tag is looked at.
            if (params.Material != ItemMaterial::Metal) return "Club";
            return twoHanded ? "Warhammer" : "Mace";
        case ItemClass::Lance: return "Spear";
        case ItemClass::Wand: return "Wand";
        case ItemClass::Bow: return "Bow";
        default: break;
    }
    return twoHanded ? "Greatsword" : "Sword";
}

// Garment words outrank the class, so a Heavy item with "Robe" in its path is still a Tunic.
// "Mail" counts for Heavy armour alone.
std::string ArmorPicture(const ItemParams& params, const std::vector<std::string>& words) {
    if (Has(words, "Dress")) return "Dress";
    if (HasAny(words, {"Clothes", "Rags", "Outfit", "Jacket", "Robe"})) return "Tunic";
    if (params.Class == ItemClass::Heavy) return Has(words, "Mail") ? "Mail" : "Plate";
    return "Leather";
}

std::string HelmetPicture(const ItemParams& params, const std::vector<std::string>& words) {
    // The word found is itself the sprite's name, so a kind added here needs a picture of the same
    // name.
    for (const char* kind : {"Crown", "Hood", "Cap", "Hat"})
        if (Has(words, kind)) return kind;
    return params.Class == ItemClass::Heavy ? "Helm" : "Cap";
}

std::string ShieldPicture(const ItemParams& params, const std::vector<std::string>& words) {
    if (Has(words, "Buckler")) return "Buckler";
    if (HasAny(words, {"Round", "Drum"})) return "Round";
    // Either the Heavy class or metal is enough for the Heater.
    return params.Class == ItemClass::Heavy || params.Material == ItemMaterial::Metal ? "Heater" : "Round";
}

// Returns the folder too, unlike the helpers above, because scrolls take their picture from Goods.
// Booster, Potion and Scroll are settled by class; for other classes the words choose the food.
std::string SupplyPicture(const ItemParams& params, const std::vector<std::string>& words) {
    switch (params.Class) {
        case ItemClass::Booster: return "Supplies/Elixir";
        case ItemClass::Potion: return Has(words, "Potion") ? "Supplies/Potion" : "Supplies/Bottle";
        case ItemClass::Scroll: return "Goods/Scroll";
        default: break;
    }
    // Apple is handled apart from the other foods because Green alters it: "GreenApple" splits
    // into Green and Apple and gives Supplies/GreenApple.
    if (Has(words, "Apple")) return Has(words, "Green") ? "Supplies/GreenApple" : "Supplies/Apple";
    for (const char* kind : {"Carrot", "Cabbage", "Beet", "Potato", "Meat", "Stew"})
        if (Has(words, kind)) return std::string("Supplies/") + kind;
    return "Supplies/Bread";
}

// "Weapons/Sword", or empty for a type without pictures.
std::string Picture(const ItemParams& params, const std::vector<std::string>& words) {
    switch (params.Type) {
        case ItemType::Weapon: return "Weapons/" + WeaponPicture(params, words);
        case ItemType::Armor: return "Armor/" + ArmorPicture(params, words);
        case ItemType::Helmet: return "Helmets/" + HelmetPicture(params, words);
        case ItemType::Shield: return "Shields/" + ShieldPicture(params, words);
        case ItemType::Jewelry: return params.Class == ItemClass::Necklace ? "Jewelry/Necklace" : "Jewelry/Ring";
        case ItemType::Supply: return SupplyPicture(params, words);
        case ItemType::Receipt: return "Goods/Scroll";
        case ItemType::Currency: return HasAny(words, {"Gemstone", "Gem", "Crystal"}) ? "Goods/Gem" : "Goods/Coins";
        case ItemType::Loot: return HasAny(words, {"Skin", "Pelt", "Hide"}) ? "Goods/Pelt" : "Goods/Bundle";
        case ItemType::Material:
            switch (params.Material) {
                case ItemMaterial::Metal: return "Goods/Ingot";
                case ItemMaterial::Wood: return "Goods/Log";
                case ItemMaterial::Leather: return "Goods/Pelt";
                default: return "Goods/Bundle";
            }
        default: break;
    }
    return "";
}

// Returns a reference to one function-local set, so OfWarned and ForgetWarnings work on the same
// ids.
std::set<std::string>& Warned() {
    static std::set<std::string> warned;
    return warned;
}

}  // namespace

ItemLook ItemLooks::Of(const ItemParams& params) {
    const auto words = Words(params.Path.empty() ? params.Id : params.Path);
    ItemLook look;
    look.Sprite = Picture(params, words);
    // Set before the early return, so the fallback bundle still carries the item's rarity; its
    // Tint stays white.
    look.Rarity = RarityColor(params.Rarity);
    if (look.Sprite.empty()) {
        look.Sprite = Fallback;
        // Callers have to test Known rather than the sprite, since ordinary loot can also be drawn
        // as Goods/Bundle.
        look.Known = false;
        return look;
    }
    // Food, potions, recipes, coins and gems keep the colours they are drawn in.
    if (params.Type != ItemType::Supply && params.Type != ItemType::Receipt && params.Type != ItemType::Currency)
        look.Tint = MaterialTint(params, words);
    return look;
}

ItemLook ItemLooks::OfWarned(const ItemParams& params) {
    auto look = Of(params);
    // insert(...).second is true just the first time an id goes in, so a repeat stays quiet. Known
    // is tested first, which keeps ids of known types out of the set.
    if (!look.Known && Warned().insert(params.Id).second)
        engine::Log::Warning("The item " + params.Id + " is of a type without icons (" +
                             std::to_string(static_cast<int>(params.Type)) + "); it is drawn as a bundle.");
    return look;
}

Color ItemLooks::RarityColor(ItemRarity rarity) {
    switch (rarity) {
        case ItemRarity::Legacy: return Color::FromBytes(138, 122, 106);
        case ItemRarity::Basic: return Color::FromBytes(122, 114, 136);
        case ItemRarity::Rare: return Color::FromBytes(74, 163, 255);
        case ItemRarity::Epic: return Color::FromBytes(186, 112, 255);
        case ItemRarity::Legendary: return Color::FromBytes(255, 160, 48);
        default: break;
    }
    return Color::FromBytes(201, 164, 92);
}

Color ItemLooks::GradeColor(const std::string& grade) {
    constexpr Color Grades[] = {Color::FromBytes(150, 142, 176), Color::FromBytes(92, 178, 88),
                                Color::FromBytes(70, 150, 224), Color::FromBytes(160, 98, 230),
                                Color::FromBytes(232, 160, 40)};
    // The upper bound is 'A' + 5, so 'E' is the last letter with an entry: "C" gives index 2,
    // while "F", "c", "AB" and an empty grade go to the colour below.
    if (grade.size() == 1 && grade[0] >= 'A' && grade[0] < 'A' + static_cast<int>(std::size(Grades)))
        return Grades[grade[0] - 'A'];
    return Color::FromBytes(190, 72, 66);
}

void ItemLooks::ForgetWarnings() { Warned().clear(); }

}  // namespace thornvale
