// The item icons: every item of the built-in data has a picture in the built atlas, the look of an
// item the pictures were not drawn for follows its type, material and grade, and a type without
// pictures is drawn as a bundle with one warning.

#include <gtest/gtest.h>

#include "engine/ui/Image.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/ItemLooks.h"
#include "game/RunState.h"
#include "game/interface/elements/ItemIcon.h"
#include "game/interface/elements/ItemTile.h"
#include "unit/game/TweenFixture.h"
#include "unit/support/LogCapture.h"

namespace thornvale {
namespace {

using engine::Color;

// Makes the params of an item from its path. The id is what follows the first slash, so
// Weapons/SteelSword becomes SteelSword; a path without a slash would be taken whole, because npos
// + 1 wraps to 0.
ItemParams Params(ItemType type, ItemClass itemClass, ItemMaterial material, int level, const std::string& path,
                  std::vector<ItemTag> tags = {}) {
    ItemParams params;
    params.Id = path.substr(path.find('/') + 1);
    params.Type = type;
    params.Class = itemClass;
    params.Material = material;
    params.Level = level;
    params.Path = path;
    params.Tags = std::move(tags);
    return params;
}

// The built-in content with the built atlas, in a scene of the game.
class ItemIconTest : public TweenFixture {
protected:
    ItemIconTest() {
        GameParams::Instance = GameParams::BuiltIn();
        Engine::OverrideItemParams();
    }
};

// Follows each built-in item along the whole way from its params to the look, from the look's
// sprite name to the picture, and on to the tile a player sees.
TEST_F(ItemIconTest, EveryItemOfTheBuiltInDataDrawsAPictureOfTheBuiltAtlas) {
    // Has to exist before the loop, so that a warning logged for any item is caught and fails the
    // last check on the log.
    testsupport::LogCapture log;
    for (const auto& params : *GameParams::Instance->Items) {
        const auto look = ItemLooks::Of(*params);
        EXPECT_TRUE(look.Known) << params->Id;
        const auto picture = ItemIcon::Find(look.Sprite);
        // An ASSERT, since the picture is read on the next line; the message names both the item
        // and the sprite it asked for.
        ASSERT_NE(picture, nullptr) << params->Id << " wants " << look.Sprite;
        EXPECT_GT(picture->Area.width * picture->Area.height, 0) << params->Id;

        // Its tile, named after it, shows the picture.
        auto& tile = ItemTile::Build(Make("Grid").GetTransform(), Item(params->Id, 3), false, [] {});
        EXPECT_EQ(tile.Name, params->Id);
        bool shown = false;
        // The tile has several children and not all need be images, or have a sprite set, so both
        // are tested before the name is compared. One match is enough.
        for (auto* child : tile.GetTransform().Children())
            if (auto* image = child->GetGameObject().GetComponent<engine::Image>())
                shown = shown || (image->Sprite && image->Sprite->Name == look.Sprite);
        EXPECT_TRUE(shown) << params->Id;
    }
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(log.Lines.empty()) << log.Lines.front();
    // So is the bundle drawn for a type without pictures.
    EXPECT_NE(ItemIcon::Find(ItemLooks::Fallback), nullptr);
}

TEST(ItemLooksTest, ANewItemOfAKnownTypeTakesTheFamilyAndColoursOfItsKind) {
    // The reference tint for the checks after the table: a sword with steel in its name, at level
    // 2.
    const Color steel =
        ItemLooks::Of(Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, 2, "Weapons/SteelSword")).Tint;
    struct Case {
        ItemParams Item;
        const char* Sprite;
    };
    // Each row pairs an item with the sprite expected for it. The class picks the family and the
    // tag can change it: a metal sword is drawn as Sword, with TwoHanded as Greatsword. A weapon
    // of unknown class falls back to Sword. A supply with its own picture keeps it, as GreenApple
    // does, while Mushroom has none and takes Bread, the picture for food.
    for (const auto& c : {
             Case{Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, 2, "Weapons/MithrilBlade"),
                  "Weapons/Sword"},
             Case{Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, 2, "Weapons/Claymore",
                         {ItemTag::TwoHanded}),
                  "Weapons/Greatsword"},
             Case{Params(ItemType::Weapon, ItemClass::Axe, ItemMaterial::Metal, 0, "Weapons/Poleaxe",
                         {ItemTag::TwoHanded}),
                  "Weapons/Greataxe"},
             Case{Params(ItemType::Weapon, ItemClass::Blunt, ItemMaterial::Wood, 0, "Weapons/Cudgel"), "Weapons/Club"},
             Case{Params(ItemType::Weapon, ItemClass::Blunt, ItemMaterial::Metal, 1, "Weapons/Maul",
                         {ItemTag::TwoHanded}),
                  "Weapons/Warhammer"},
             Case{Params(ItemType::Weapon, ItemClass::Unknown, ItemMaterial::Metal, 0, "Weapons/Thing"),
                  "Weapons/Sword"},
             Case{Params(ItemType::Armor, ItemClass::Light, ItemMaterial::Leather, 0, "Armors/MonkRobe"),
                  "Armor/Tunic"},
             Case{Params(ItemType::Armor, ItemClass::Heavy, ItemMaterial::Metal, 3, "Armors/Cuirass"), "Armor/Plate"},
             Case{Params(ItemType::Helmet, ItemClass::Heavy, ItemMaterial::Metal, 1, "Helmets/Bascinet"),
                  "Helmets/Helm"},
             Case{Params(ItemType::Shield, ItemClass::Heavy, ItemMaterial::Metal, 1, "Shields/Pavise"),
                  "Shields/Heater"},
             Case{Params(ItemType::Jewelry, ItemClass::Necklace, ItemMaterial::Gold, 1, "Jewelry/Amulet"),
                  "Jewelry/Necklace"},
             Case{Params(ItemType::Jewelry, ItemClass::Ring, ItemMaterial::Gold, 1, "Jewelry/Signet"), "Jewelry/Ring"},
             Case{Params(ItemType::Supply, ItemClass::Food, ItemMaterial::Fruit, 0, "Supplies/GreenApple"),
                  "Supplies/GreenApple"},
             Case{Params(ItemType::Supply, ItemClass::Food, ItemMaterial::Fruit, 0, "Supplies/Mushroom"),
                  "Supplies/Bread"},
             Case{Params(ItemType::Supply, ItemClass::Potion, ItemMaterial::Liquid, 0, "Supplies/Mead"),
                  "Supplies/Bottle"},
             Case{Params(ItemType::Supply, ItemClass::Booster, ItemMaterial::Liquid, 0, "Supplies/Tonic"),
                  "Supplies/Elixir"},
             Case{Params(ItemType::Loot, ItemClass::Unknown, ItemMaterial::Unknown, 0, "Loot/Fang"), "Goods/Bundle"},
             Case{Params(ItemType::Material, ItemClass::Unknown, ItemMaterial::Wood, 0, "Materials/Plank"),
                  "Goods/Log"},
             Case{Params(ItemType::Currency, ItemClass::Unknown, ItemMaterial::Unknown, 0, "Currency/Gemstone"),
                  "Goods/Gem"},
         }) {
        const auto look = ItemLooks::Of(c.Item);
        EXPECT_EQ(look.Sprite, c.Sprite) << c.Item.Path;
        // Known tells whether the type has pictures, not whether this very item was drawn, so
        // Mushroom shown as Bread still counts as known.
        EXPECT_TRUE(look.Known) << c.Item.Path;
    }

    // Metal of no named make takes its grade's colour, and a grade past the last the last one's;
    // a make in the path wins over the grade.
    EXPECT_EQ(ItemLooks::Of(Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, 2, "Weapons/Blade")).Tint,
              steel);
    // Level 9 is held at 4, the highest grade that metal is coloured by.
    EXPECT_EQ(ItemLooks::Of(Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, 9, "Weapons/Blade")).Tint,
              ItemLooks::Of(Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, 4, "Weapons/Blade")).Tint);
    // The lower end is held in the same way: level -1 is tinted like level 0.
    EXPECT_EQ(ItemLooks::Of(Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, -1, "Weapons/Blade")).Tint,
              ItemLooks::Of(Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, 0, "Weapons/Blade")).Tint);
    // By its level of 2 alone this blade would be steel; the rust in its name has to change that.
    EXPECT_NE(
        ItemLooks::Of(Params(ItemType::Weapon, ItemClass::Sword, ItemMaterial::Metal, 2, "Weapons/RustyBlade")).Tint,
        steel);
    // A make of another material does not colour metal: a hunter's knife is steel, not green.
    EXPECT_EQ(
        ItemLooks::Of(Params(ItemType::Weapon, ItemClass::Dagger, ItemMaterial::Metal, 2, "Weapons/HunterKnife")).Tint,
        steel);
    // Food keeps the colours it is drawn in.
    EXPECT_EQ(
        ItemLooks::Of(Params(ItemType::Supply, ItemClass::Food, ItemMaterial::Fruit, 3, "Supplies/RedApple")).Tint,
        (Color{1, 1, 1, 1}));
}

// The warning is remembered across calls, so the run state is reset on both sides to keep this
// test and others from affecting each other.
TEST(ItemLooksTest, ATypeWithoutPicturesIsABundleWarnedOncePerItem) {
    ResetRunState();
    testsupport::LogCapture log;
    // The second value lies outside the named types, as unexpected data might. The number goes
    // into the path, which gives the two items the different ids Thing0 and Thing42.
    for (auto type : {ItemType::Undefined, static_cast<ItemType>(42)}) {
        const auto params = Params(type, ItemClass::Unknown, ItemMaterial::Unknown, 0,
                                   "Odd/Thing" + std::to_string(static_cast<int>(type)));
        // Of reports the fallback without logging, while OfWarned logs it. OfWarned is called
        // twice for each item.
        EXPECT_EQ(ItemLooks::Of(params).Sprite, ItemLooks::Fallback);
        EXPECT_FALSE(ItemLooks::Of(params).Known);
        EXPECT_EQ(ItemLooks::OfWarned(params).Sprite, ItemLooks::Fallback);
        ItemLooks::OfWarned(params);
    }
    // Four calls of OfWarned for two items leave two lines, and the calls of Of add none. An
    // ASSERT, because the first line is read next.
    ASSERT_EQ(log.Lines.size(), 2u);
    EXPECT_EQ(log.Lines[0], "Warning: The item Thing0 is of a type without icons (0); it is drawn as a bundle.");
    ResetRunState();
}

TEST(ItemLooksTest, GradesAndRaritiesHaveTheirOwnColours) {
    std::vector<Color> grades;
    for (const char* grade : {"A", "B", "C", "D", "E"}) {
        const auto color = ItemLooks::GradeColor(grade);
        // Each colour is looked for among those collected before it, so every pair is compared
        // once and a failure names the later grade.
        EXPECT_EQ(std::ranges::count(grades, color), 0) << grade;
        grades.push_back(color);
    }
    // A grade past E (level 5 and up) or below A (a negative level) is drawn in one warning colour.
    EXPECT_EQ(ItemLooks::GradeColor("F"), ItemLooks::GradeColor("@"));
    // The warning colour must not be mistaken for that of a real grade.
    EXPECT_EQ(std::ranges::count(grades, ItemLooks::GradeColor("F")), 0);
    // An empty grade has no letter to go by and gets the warning colour as well.
    EXPECT_EQ(ItemLooks::GradeColor(""), ItemLooks::GradeColor("F"));
    std::vector<Color> rarities;
    for (auto rarity : {ItemRarity::Legacy, ItemRarity::Basic, ItemRarity::Common, ItemRarity::Rare, ItemRarity::Epic,
                        ItemRarity::Legendary}) {
        // The same check as for the grades, over six rarities: the last one is compared with the
        // five before it.
        EXPECT_EQ(std::ranges::count(rarities, ItemLooks::RarityColor(rarity)), 0);
        rarities.push_back(ItemLooks::RarityColor(rarity));
    }
}

}  // namespace
}  // namespace thornvale
