// The dressed preview of the trader and the inventory: the hero drawn through the character kit in
// the stand's rectangle, front on, wearing what it is given, redressed in place.

#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/interface/Style.h"
#include "game/interface/elements/CharacterPreview.h"

namespace thornvale {
namespace {

class CharacterPreviewTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameParams::Instance = GameParams::BuiltIn();
        Engine::OverrideItemParams();
        // The scene's builder fills in the preview pointer, so it stays null until the scene has
        // been loaded.
        manager.Register("Preview", [this](engine::Scene& scene) {
            auto& canvas = Style::Canvas(scene, "Canvas", 0);
            auto& stand = Style::Element(canvas.GetTransform(), "Stand", {0.5f, 0.5f}, {300, 400});
            preview = &canvas.AddComponent<CharacterPreview>();
            preview->Stand = stand;
        });
        manager.LoadScene("Preview");
        manager.Frame(0.1f);
    }
    void TearDown() override { GameParams::Instance.reset(); }

    // Records the canvases of the active scene, not its world objects. As the scene holds nothing
    // but the stand and the preview, the count is that of the previewed hero.
    std::size_t Drawn() const {
        engine::DrawList list;
        engine::CanvasRenderer::Record(*manager.ActiveScene(), list);
        return list.TriangleCount();
    }
    static std::vector<ItemPtr> Items(std::initializer_list<const char*> ids) {
        std::vector<ItemPtr> items;
        for (const char* id : ids) items.push_back(std::make_shared<Item>(id, 1));
        return items;
    }

    engine::SceneManager manager;
    // Not owned: the component belongs to the canvas object in the manager's scene.
    CharacterPreview* preview = nullptr;
};

TEST_F(CharacterPreviewTest, TheHeroStandsFrontOnInWhatItWearsAndIsRedressedInPlace) {
    // Nothing is drawn before the first Dress, which gives the later counts a baseline of zero.
    EXPECT_EQ(Drawn(), 0u);
    const auto& hero = *GameParams::Instance->StartHeroes.at(0);
    // The apple is there to be ignored: it cannot be worn, so Equipped() below lists the other
    // three in the order given.
    preview->Dress(Items({"IronArmor", "IronHelmet", "IronSword", "RedApple"}), hero.Appearance());
    auto* character = preview->Character();
    ASSERT_NE(character, nullptr);
    EXPECT_EQ(character->View(), engine::CharacterView::Front);
    // Switched off in the world: the stand draws it, the camera never does.
    EXPECT_FALSE(character->IsEnabled());
    EXPECT_EQ(preview->Equipped(), (std::vector<std::string>{"IronArmor", "IronHelmet", "IronSword"}));
    ASSERT_NE(character->PartEntry("Helmet"), nullptr);
    const auto dressed = Drawn();
    EXPECT_GT(dressed, 20u);

    preview->Dress(Items({"Rags"}), hero.Appearance());
    // The same component must be reused. The null entries that follow show that redressing also
    // takes off what is missing from the new list.
    EXPECT_EQ(preview->Character(), character);
    EXPECT_EQ(character->PartEntry("Helmet"), nullptr);
    EXPECT_EQ(character->PartEntry("Weapon"), nullptr);
    // Without helmet and sword there are fewer triangles, but the hero itself must still be drawn.
    EXPECT_LT(Drawn(), dressed);
    EXPECT_GT(Drawn(), 0u);
}

}  // namespace
}  // namespace thornvale
