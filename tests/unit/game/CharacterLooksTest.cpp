/*
 * Holds the built-in items, creatures and appearance names against the character kit, first by
 * lookup in its collection and then by drawing. The fixture installs the game data and the kit
 * before each test, and the tests share both. One group of tests resolves names, paths and pieces
 * to entries. The later ones dress a character or set a monster's kind, record it into a draw list
 * and count or compare the quads, so an entry that exists but yields nothing visible fails as
 * well.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>
#include <tuple>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/Character.h"
#include "engine/kits/HumanoidKit.h"
#include "engine/kits/Monster.h"
#include "game/CharacterLooks.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/HumanoidAppearanceTable.h"
#include "unit/support/LogCapture.h"

namespace thornvale {
namespace {

using ::testing::IsEmpty;

// The built-in content drawn with the built kit: its data, the atlas the build made and the item
// database, all as they ship.
class CharacterLooksTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameParams::Instance = GameParams::BuiltIn();
        Engine::OverrideItemParams();
        // The table is set up just once per process and outlives the tests, while the parameters
        // are installed afresh here and dropped in TearDown.
        if (!HumanoidAppearanceTable::Instance) HumanoidAppearanceTable::Initialize();
        kit = engine::HumanoidKit::Instance();
        // A fatal failure in SetUp keeps googletest from running the test body, so Collection()
        // can dereference the kit without checking it.
        ASSERT_NE(kit, nullptr);
    }
    void TearDown() override { GameParams::Instance.reset(); }

    const engine::Brightkeep& Collection() const { return *kit->Collection; }

    // Every appearance the built-in data and the scripted characters wear, by part group.
    std::map<std::string, std::set<std::string>> NamesInUse() const {
        // The keys are the collection's group names, since callers pass them straight to Find.
        // Sets let heroes and pools share a name without it being tested twice.
        std::map<std::string, std::set<std::string>> names;
        auto add = [&](const engine::CharacterAppearance& look) {
            names["Hair"].insert(look.Hair);
            names["Ears"].insert(look.Ears);
            names["Eyebrows"].insert(look.Eyebrows);
            names["Eyes"].insert(look.Eyes);
            names["Mouth"].insert(look.Mouth);
            names["Body"].insert(look.Body);
            names["Underwear"].insert(look.Underwear);
        };
        for (const auto& hero : GameParams::Instance->StartHeroes) add(hero->Appearance());
        // The default appearance counts as in use too: its part names must resolve like those of a
        // real hero.
        add(engine::CharacterAppearance{});
        // A pool lists alternatives for each part. Taking the names part by part is enough,
        // because a combination adds no new name.
        for (const auto& pool : HumanoidAppearanceTable::Instance->Humanoids) {
            for (const auto& name : pool->Hair) names["Hair"].insert(name);
            for (const auto& name : pool->Ears) names["Ears"].insert(name);
            for (const auto& name : pool->Eyebrows) names["Eyebrows"].insert(name);
            for (const auto& name : pool->Eyes) names["Eyes"].insert(name);
            for (const auto& name : pool->Mouths) names["Mouth"].insert(name);
            for (const auto& name : pool->Bodies) names["Body"].insert(name);
        }
        // The quest givers and the story characters.
        for (const char* hair : {"Pigtail", "SideBangs", "BuzzCut", "NeatSidePart", "SpikyFringeUp"})
            names["Hair"].insert(hair);
        for (const char* brows : {"Eyebrows2", "Eyebrows3", "Default"}) names["Eyebrows"].insert(brows);
        for (const char* eyes : {"Girl", "Boy", "Evil", "Man"}) names["Eyes"].insert(eyes);
        names["Mouth"].insert("Smile");
        // An empty name is a part left off.
        for (auto& [group, set] : names) set.erase("");
        return names;
    }

    // Shared ownership keeps the kit alive for the whole test, and with it the collection that
    // Collection() hands out by reference.
    std::shared_ptr<const engine::HumanoidKit> kit;
};

TEST_F(CharacterLooksTest, EveryPartNameInUseIsInTheCollection) {
    for (const auto& [group, names] : NamesInUse())
        for (const auto& name : names) EXPECT_NE(Collection().Find(group, name), nullptr) << group << " " << name;
}

TEST_F(CharacterLooksTest, EveryEquippableItemHasALookOfItsOwnAndEveryHelmetIsFoundByItsPath) {
    int equippable = 0;
    for (const auto& params : *GameParams::Instance->Items) {
        // The result is empty for items that are not worn, such as supplies; those are skipped and
        // not counted.
        const auto look = CharacterLooks::EquipmentOf(*params);
        if (!look) continue;
        ++equippable;
        const char* group = engine::CharacterEquipment::GroupOf(look->Slot);
        // The lookup uses the exact path without fallbacks, and the entry's name must equal the
        // item's id. An item that merely borrows the look of its kind would fail here.
        const auto* entry = Collection().FindByPath(group, params->Path);
        ASSERT_NE(entry, nullptr) << params->Id << " at " << params->Path;
        EXPECT_EQ(entry->Name, params->Id);
    }
    // Guards against an empty pass: if EquipmentOf returned nothing for the items, the loop above
    // would check nothing and still succeed.
    EXPECT_GT(equippable, 60);
    testsupport::LogCapture log;
    EXPECT_THAT(CharacterLooks::CheckHelmets(*GameParams::Instance->Items, Collection()), IsEmpty());
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST_F(CharacterLooksTest, ANewItemOfAKnownKindTakesTheLookOfItsKind) {
    ItemParams sabre;
    sabre.Type = ItemType::Weapon;
    sabre.Class = ItemClass::Sword;
    sabre.Material = ItemMaterial::Metal;
    sabre.Path = "Weapons/NewSabre";
    const auto look = CharacterLooks::EquipmentOf(sabre);
    ASSERT_TRUE(look);
    EXPECT_EQ(look->Slot, engine::EquipmentSlot::Melee1H);
    // FindLook gets the made-up path together with the fallbacks EquipmentOf derived from type,
    // class and material. The sword look therefore has to come from the fallbacks.
    EXPECT_EQ(Collection().FindLook("Melee1H", look->Path, look->Fallbacks)->Look, "Weapon/Sword");

    ItemParams plate;
    plate.Type = ItemType::Armor;
    plate.Class = ItemClass::Heavy;
    plate.Material = ItemMaterial::Metal;
    plate.Path = "Armors/NewPlate";
    // Heavy class and metal material lead to the plate look in the same way, this time in the
    // Armor group.
    EXPECT_EQ(Collection().FindLook("Armor", plate.Path, CharacterLooks::EquipmentOf(plate)->Fallbacks)->Look,
              "Armor/Plate");

    ItemParams helmet;
    helmet.Id = "NewHelmet";
    helmet.Type = ItemType::Helmet;
    helmet.Path = "Helmets/NewHelmet";
    // Helmets are the exception: they get no fallbacks, so a helmet without an entry at its own
    // path is hidden instead of borrowing another's look. CheckHelmets exists to report that.
    EXPECT_THAT(CharacterLooks::EquipmentOf(helmet)->Fallbacks, IsEmpty());
    testsupport::LogCapture log;
    // The return value lists the ids of helmets without a look, and the log carries one warning
    // that names both id and path.
    EXPECT_EQ(CharacterLooks::CheckHelmets({std::make_shared<ItemParams>(helmet)}, Collection()),
              std::vector<std::string>{"NewHelmet"});
    EXPECT_TRUE(log.Has("Warning: The helmet NewHelmet has no look at 'Helmets/NewHelmet'; it is hidden."));

    ItemParams apple;
    apple.Type = ItemType::Supply;
    EXPECT_FALSE(CharacterLooks::EquipmentOf(apple));
}

// What the rig asks of every entry of a group, in every view.
TEST_F(CharacterLooksTest, EveryEntryHasThePiecesTheRigDrawsItWith) {
    // Piece names join a view and a part, so the side view of underwear is "SideTorso". The shadow
    // differs: its sideways piece is called "Right", not "Side". A key must be an existing group,
    // because the result of Group is dereferenced at once.
    const std::map<std::string, std::vector<std::string>> required{
        {"Hair", {"Side", "Front", "Back"}},
        {"Ears", {"Side", "Front", "Back"}},
        {"Eyes", {"Side", "Front"}},
        {"Eyebrows", {"Side", "Front"}},
        {"Mouth", {"Side", "Front"}},
        {"Underwear", {"SideTorso", "FrontTorso", "BackTorso"}},
        {"Melee1H", {"Held"}},
        {"Melee2H", {"Held"}},
        {"Shield", {"SideHeld", "FrontHeld"}},
        {"Bow", {"Held", "Arrow"}},
        {"Shadow", {"Right", "Front", "Back"}}};
    for (const auto& [group, pieces] : required)
        for (const auto& entry : Collection().Group(group)->Entries)
            for (const auto& piece : pieces)
                EXPECT_NE(entry.Sprite(piece), nullptr) << group << " " << entry.Name << " " << piece;
    // A body has every body piece of every view.
    for (const auto& entry : Collection().Group("Body")->Entries)
        for (auto view : {engine::CharacterView::Front, engine::CharacterView::Back, engine::CharacterView::Right})
            for (const auto& slot : kit->Rig.ViewOf(view).Slots) {
                // The required body pieces are read from the rig's own slots instead of a list, so
                // a body slot added to one of these views is checked without touching the test.
                if (slot.Part != "Body") continue;
                EXPECT_NE(entry.Sprite(slot.Piece), nullptr) << entry.Name << " " << slot.Piece;
            }
    // Armour covers the torso in every view; a helmet the head.
    for (const auto& entry : Collection().Group("Armor")->Entries) {
        // Helmets share the Armor group with body armour and are told apart by their path alone.
        // An entry under "Helmets/" needs "SideHead", "FrontHead" and "BackHead"; another needs
        // the same three views ending in "Torso".
        const bool helmet = entry.Path.starts_with("Helmets/");
        for (const char* piece : {"Side", "Front", "Back"})
            EXPECT_NE(entry.Sprite(std::string(piece) + (helmet ? "Head" : "Torso")), nullptr)
                << entry.Name << " " << piece;
    }
    // The portrait's sprites: the second of an ear or a hair is its front.
    EXPECT_EQ(Collection().Find("Hair", "BuzzCut")->Sprites[1].Name, "Front");
    EXPECT_EQ(Collection().Find("Ears", "Human")->Sprites[1].Name, "Front");
}

// Measures the bare figure first, then wears the items one at a time and looks for their tint, and
// last swaps single part names and compares the quad count with the bare figure.
TEST_F(CharacterLooksTest, EveryItemAndEveryPartNameDrawsSomething) {
    engine::SceneManager manager;
    manager.Register("Looks", [](engine::Scene&) {});
    manager.LoadScene("Looks");
    manager.Frame(0.1f);
    auto& character = manager.ActiveScene()->CreateObject("Dummy").AddComponent<engine::Character>();
    // The colours of the quads drawn: textures are not loaded here, but every part is tinted.
    auto drawn = [&character] {
        engine::DrawList list;
        character.RecordWith(list, engine::Affine2{});
        std::multiset<std::tuple<float, float, float>> colors;
        for (const auto& batch : list.Batches())
            for (std::size_t i = 0; i < batch.Vertices.size(); i += 4) {
                // A quad is four vertices in a row, so reading the first of each four gives one
                // colour per quad: a batch of 12 vertices adds 3. The multiset keeps equal
                // colours, which makes its size the number of quads.
                const auto& tint = batch.Vertices[i].Tint;
                colors.insert({tint.r, tint.g, tint.b});
            }
        return colors;
    };
    auto quads = [&drawn] { return drawn().size(); };
    character.Dress({}, {});
    const auto bareColors = drawn();
    const std::size_t bare = bareColors.size();
    EXPECT_GT(bare, 20u);
    for (const auto& params : *GameParams::Instance->Items) {
        const auto look = CharacterLooks::EquipmentOf(*params);
        if (!look) continue;
        // Dressing replaces what was worn before, so the tint looked for below belongs to this
        // item and not to the previous one.
        character.Dress({}, {*look});
        const auto dressed = drawn();
        // The item's tint appears among the quads.
        const auto tint = character.PartEntry(look->Slot == engine::EquipmentSlot::Armor    ? "Armor"
                                              : look->Slot == engine::EquipmentSlot::Helmet ? "Helmet"
                                              : look->Slot == engine::EquipmentSlot::Shield ? "Shield"
                                              : look->Slot == engine::EquipmentSlot::Bow    ? "Bow"
                                                                                            : "Weapon");
        ASSERT_NE(tint, nullptr) << params->Id;
        // A quad counts in the entry's tint or in that tint with its channels multiplied by 0.78;
        // either is enough. The floats are compared exactly, so the product here must be formed
        // just as the drawing forms it.
        EXPECT_GT(dressed.count({tint->Tint.r, tint->Tint.g, tint->Tint.b}) +
                      dressed.count({tint->Tint.r * 0.78f, tint->Tint.g * 0.78f, tint->Tint.b * 0.78f}),
                  0u)
            << params->Id;
    }
    // Capturing starts here, so the check at the end covers the swapping of part names and not the
    // items above.
    testsupport::LogCapture log;
    for (const auto& [group, names] : NamesInUse())
        for (const auto& name : names) {
            // The look starts from the defaults and changes one field, so a drop in the quad count
            // points to that one part.
            engine::CharacterAppearance look;
            if (group == "Hair") look.Hair = name;
            if (group == "Ears") look.Ears = name;
            if (group == "Eyebrows") look.Eyebrows = name;
            if (group == "Eyes") look.Eyes = name;
            if (group == "Mouth") look.Mouth = name;
            if (group == "Body") look.Body = name;
            if (group == "Underwear") look.Underwear = name;
            for (auto view : {engine::CharacterView::Right, engine::CharacterView::Front}) {
                character.SetView(view);
                character.Dress(look, {});
                // A part may cost up to two quads against the bare figure: with 24 bare quads, 22
                // still pass. The bare count was taken before the view was first set.
                EXPECT_GE(quads(), bare - 2) << group << " " << name;
            }
        }
    EXPECT_THAT(log.Lines, IsEmpty());
}

TEST_F(CharacterLooksTest, EveryMonsterOfTheBalanceDataHasItsKindAndDrawsIt) {
    const auto monsters = engine::MonsterKit::Instance();
    ASSERT_NE(monsters, nullptr);
    engine::SceneManager manager;
    manager.Register("Monsters", [](engine::Scene&) {});
    manager.LoadScene("Monsters");
    manager.Frame(0.1f);
    // One monster component is reused for all kinds, so this also covers switching from one kind
    // to the next.
    auto& monster = manager.ActiveScene()->CreateObject("Unit").AddComponent<engine::Monster>();
    int kinds = 0;
    for (const auto& creature : *GameParams::Instance->Creatures) {
        // Creatures with humanoid data are not looked up in the monster kit.
        if (creature->Humanoid) continue;
        ++kinds;
        monster.SetKind(creature->Id);
        ASSERT_NE(monster.Kind(), nullptr) << creature->Id;
        engine::DrawList list;
        monster.RecordWith(list, engine::Affine2{});
        // Its pieces, four at the least (the loot box: shadow, box, lid and their ink).
        EXPECT_GE(list.TriangleCount() / 2, 4u) << creature->Id;
        EXPECT_NE(monster.Anchor("Body"), nullptr) << creature->Id;
    }
    // An exact count: adding or removing a creature without humanoid data means changing this
    // number.
    EXPECT_EQ(kinds, 13);
}

}  // namespace
}  // namespace thornvale
