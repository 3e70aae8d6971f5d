// The dress-up catalogue drawn by the character kit as it ships: its data and the atlas the build
// made.

#include "dressup/KitLook.h"

#include <gtest/gtest.h>

#include "dressup/Catalogue.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/Character.h"
#include "engine/kits/HumanoidKit.h"
#include "unit/support/LogCapture.h"

using namespace thornvale::dressup;

namespace {

// Uses the real kit and a live figure, so the tests compare what would be drawn and not only the
// names chosen.
class KitLookTest : public ::testing::Test {
protected:
    void SetUp() override {
        kit = engine::HumanoidKit::Instance();
        // A fatal failure in SetUp keeps the test body from running, so the tests can dereference
        // the kit.
        ASSERT_NE(kit, nullptr);
        manager.Register("Looks", [](engine::Scene&) {});
        manager.LoadScene("Looks");
        // The scene is entered by the time of this frame, and the figure is created in it
        // afterwards.
        manager.Frame(0.1f);
        figure = &manager.ActiveScene()->CreateObject("Figure").AddComponent<engine::Character>();
        figure->SetView(engine::CharacterView::Front);
    }

    // The quads the figure draws dressed so.
    std::size_t Quads(const KitLook& look) {
        // The same figure is dressed anew for each count, so two looks can be compared by calling
        // this twice.
        figure->Dress(look.Appearance, look.Equipment);
        engine::DrawList list;
        figure->RecordWith(list, engine::Affine2{});
        std::size_t vertices = 0;
        for (const auto& batch : list.Batches()) vertices += batch.Vertices.size();
        // A quad is four vertices.
        return vertices / 4;
    }

    std::shared_ptr<const engine::HumanoidKit> kit;
    engine::SceneManager manager;
    engine::Character* figure = nullptr;
};

// Gives the field of the appearance that a body tab fills, or null for equipment. The caller uses
// null to tell the two apart, and may write through the pointer as long as the appearance lives.
std::string* PartOf(engine::CharacterAppearance& appearance, const std::string& tab) {
    if (tab == "Hair") return &appearance.Hair;
    if (tab == "Eyebrows") return &appearance.Eyebrows;
    if (tab == "Eyes") return &appearance.Eyes;
    if (tab == "Ears") return &appearance.Ears;
    if (tab == "Mouth") return &appearance.Mouth;
    return nullptr;
}

TEST_F(KitLookTest, EveryCatalogueItemIsKitArtThatAddsToTheDrawing) {
    const auto& collection = *kit->Collection;
    for (const auto& item : Catalogue::Current().Items()) {
        SCOPED_TRACE("item " + std::to_string(item.Id));
        // An item without kit art has no entry to look up, so the checks below do not apply to it.
        if (item.Kit.empty()) {
            // Only hair may be left off: the bald head.
            EXPECT_EQ(item.Tab, "Hair");
            continue;
        }
        const auto* entry = KitLook::EntryOf(item, collection);
        ASSERT_NE(entry, nullptr) << item.Kit;
        EXPECT_NE(KitLook::IconOf(item, collection), nullptr);
        // Equipment is assembled from pieces of its art; body parts are not bought.
        const auto pieces = KitLook::PiecesOf(item, collection);
        // Holds both ways: body parts have no pieces, and each piece of equipment has at least
        // one.
        EXPECT_EQ(pieces.empty(), Catalogue::IsBodyTab(item.Tab));
        // The names must be sprites of the same entry, or a piece would have nothing to show.
        for (const auto& piece : pieces) EXPECT_NE(entry->Sprite(piece), nullptr) << piece;
        DressupCharacter character;
        character.Wear(item.Tab, item.Id);
        auto look = KitLook::Of(character, Catalogue::Current(), collection);
        // Both looks start equal and only the item is taken from this one, so a difference in
        // quads comes from the item alone.
        auto bare = look;
        if (auto* part = PartOf(bare.Appearance, item.Tab)) {
            *part = "";
        } else {
            // Bald and earless, so that a helmet only adds (it hides ears and swaps the hair).
            for (auto* shown : {&look, &bare}) shown->Appearance.Hair = shown->Appearance.Ears = "";
            // Exactly one is required before front() is used; a second would mean that a single
            // item dressed the figure twice.
            ASSERT_EQ(look.Equipment.size(), 1u);
            EXPECT_EQ(look.Equipment.front().Path, KitLook::EntryOf(item, collection)->Path);
            bare.Equipment.clear();
        }
        // Strictly more: an item whose art draws nothing from the front fails here.
        EXPECT_GT(Quads(look), Quads(bare));
    }
}

TEST_F(KitLookTest, AnItemIsAssembledFromTheFrontOfItsArt) {
    const auto& collection = *kit->Collection;
    // Find must succeed, as its result is dereferenced; the ids used below are those of the
    // shipped catalogue.
    auto pieces = [&](const char* tab, int id) {
        return KitLook::PiecesOf(*Catalogue::Current().Find(tab, id), collection);
    };
    // Leather armour seen from the front: its torso, arm, forearm, shin and foot, no side or back.
    EXPECT_EQ(pieces("Armor", 2), (std::vector<std::string>{"FrontFoot", "FrontTorso", "ArmUpper", "Forearm", "Shin"}));
    EXPECT_EQ(pieces("Helmet", 22), std::vector<std::string>{"FrontHead"});
    EXPECT_EQ(pieces("Melee1H", 31), std::vector<std::string>{"Held"});
    EXPECT_EQ(pieces("Shield", 52), std::vector<std::string>{"FrontHeld"});
    // A negative id is looked up like the others.
    EXPECT_EQ(pieces("Bow", -5), (std::vector<std::string>{"Arrow", "Held"}));
}

TEST_F(KitLookTest, PickedColoursTintTheKitsChannelsAndMissingArtIsLeftOff) {
    // A catalogue of its own, so that one item can name art the kit does not have.
    const auto catalogue = Catalogue::Parse(R"({"Items": [
        {"Id": 1, "Tab": "Hair", "Name": "Crop", "Kit": "BuzzCut", "Locked": false, "Color": "#000000"},
        {"Id": 2, "Tab": "Shield", "Name": "Ghost", "Kit": "NoSuchShield", "Locked": false},
        {"Id": 3, "Tab": "Bow", "Name": "Long", "Kit": "Longbow", "Locked": false}]})");
    DressupCharacter character;
    // Set directly, because Wear would take the shield off when the bow is put on, and both are
    // needed here.
    character.Items = {{"Hair", 1}, {"Shield", 2}, {"Bow", 3}};
    // Eyes and Ears have a colour but no item: the colour is applied all the same.
    character.Colors = {{"Hair", "#102030"}, {"Eyes", "#405060"}, {"Ears", "#708090"}};
    // Must exist before the look is made, as the warning is given during that call.
    testsupport::LogCapture log;
    const auto look = KitLook::Of(character, catalogue, *kit->Collection);
    EXPECT_EQ(look.Appearance.Hair, "BuzzCut");
    // The picked colour wins over the item's own #000000: hex 10, 20, 30 are 16, 32, 48, and the
    // alpha is full.
    EXPECT_EQ(look.Appearance.HairColor, (engine::Color32{16, 32, 48, 255}));
    EXPECT_EQ(look.Appearance.EyesColor, (engine::Color32{64, 80, 96, 255}));
    // The ears are skin.
    EXPECT_EQ(look.Appearance.BodyColor, (engine::Color32{112, 128, 144, 255}));
    // The shield without art is skipped and the bow after it is still dressed.
    ASSERT_EQ(look.Equipment.size(), 1u);
    EXPECT_EQ(look.Equipment.front().Slot, engine::EquipmentSlot::Bow);
    EXPECT_TRUE(
        log.Has("Warning: The character kit has no Shield 'NoSuchShield' for the dress-up item 2; it is left "
                "off."));
}

}  // namespace
