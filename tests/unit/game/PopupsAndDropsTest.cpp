// The floating popups, the dropped items and the scrolling background of the battle.

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/ItemLooks.h"
#include "game/battle/ParallaxBackground.h"
#include "game/battle/PopupAndDropTemplates.h"
#include "game/interface/elements/ItemIcon.h"
#include "unit/game/BattleFixture.h"

namespace thornvale::testing {
namespace {

class PopupsAndDropsTest : public BattleFixture {
protected:
    // Pointer input is shared by the whole program, so a press that is never released must not
    // reach the next test.
    ~PopupsAndDropsTest() override { engine::Input::Reset(); }

    // The popup is returned before Initialize, so a test can still change fields such as Offset
    // first.
    UnitPopup& MakePopup(float duration = 1) {
        auto* popup = TemplateRegistry::Instance->PopupTemplate.Instantiate(Scene(), &Container->GetTransform())
                          .GetComponent<UnitPopup>();
        popup->Duration = duration;
        return *popup;
    }

    // Returns a drop that has its item but no frame behind it yet. It is not on the ground, so
    // Take has no effect until it has landed.
    DropItem& MakeDrop() {
        auto& drop = *TemplateRegistry::Instance->DropItemTemplate.Instantiate(Scene(), &Container->GetTransform())
                          .GetComponent<DropItem>();
        drop.Initialize(std::make_shared<Item>("WolfSkin", 1), {1, 2, 5});
        return drop;
    }
};

TEST_F(PopupsAndDropsTest, PopupsOfOneMomentLandApartWithADarkerOutline) {
    // Next(−20, 20) gives −20 + roll mod 40.
    Rolls({5, 33, 0, 39});
    // Each popup uses two rolls, x before y. For the first, 5 and 33 give -15 and 13; for the
    // second, 0 and 39 give -20 and 19, the two ends of the range.
    auto& first = MakePopup();
    auto& second = MakePopup();
    first.Initialize("-7", {1, 0.5f, 0, 1}, {2, 3, 0});
    second.Initialize("-7", {1, 0.5f, 0, 1}, {2, 3, 0});
    EXPECT_EQ(first.GetTransform().LocalPosition, engine::Vector3(2 - 15, 3 + 13, 0));
    EXPECT_EQ(second.GetTransform().LocalPosition, engine::Vector3(2 - 20, 3 + 19, 0));
    EXPECT_EQ(first.Text->GetText(), "-7");
    // The outline is the text colour at a fifth of its brightness with alpha unchanged: 1 and 0.5
    // become 0.2 and 0.1.
    EXPECT_EQ(first.Text->OutlineColor, engine::Color(0.2f, 0.1f, 0, 1));
}

TEST_F(PopupsAndDropsTest, APopupRisesFadesInItsSecondHalfAndGoes) {
    auto& popup = MakePopup(1);
    popup.Offset = 100;
    popup.Initialize("+5", {0, 1, 0, 1}, {0, 0, 0});
    // Set after Initialize so that the outline begins half transparent. The fade must scale this
    // alpha rather than overwrite it with that of the text.
    popup.Text->OutlineColor.a = 0.5f;
    auto start = popup.GetTransform().LocalPosition;
    // The handle turns empty once the popup is destroyed. The plain reference does not, so it may
    // only be read while the handle still holds the object.
    engine::Handle<engine::GameObject> object = popup.GetGameObject();
    float created = engine::Time::GameTime();
    // Negative means not seen yet; the first matching frame fills each in, and later frames leave
    // it alone.
    float fadeStart = -1;
    float fadeEnd = -1;
    float last = 1;
    float risen = 0;
    while (object.Get()) {
        Frame(Tick);
        // The popup can go during the frame just run, so the handle is checked again before the
        // text is read.
        if (!object.Get()) break;
        float alpha = popup.Text->Color.a;
        float t = engine::Time::GameTime() - created;
        if (fadeStart < 0 && alpha < 1) fadeStart = t;
        if (fadeEnd < 0 && alpha <= 0) fadeEnd = t;
        if (fadeEnd >= 0 && t > fadeEnd) {
            EXPECT_FLOAT_EQ(alpha, last);  // nothing changes once it ended
        }
        if (alpha > 0) {
            EXPECT_NEAR(popup.Text->OutlineColor.a, alpha * 0.5f, 1e-5f);
        }
        last = alpha;
        risen = popup.GetTransform().LocalPosition.y - start.y;
        // Stops the loop if the popup never goes away.
        ASSERT_LT(t, 2);
    }
    // The last reading comes from the frame before the popup went, so it may fall a little short
    // of the full Offset of 100.
    EXPECT_GT(risen, 90);
    // With a straight alpha curve the fade ends two thirds of the way through the second half.
    EXPECT_NEAR(fadeStart, 0.5f, 2 * Tick);
    // One half plus a third of a second, about 0.83 s. The text is then invisible for the rest of
    // its life.
    EXPECT_NEAR(fadeEnd, 0.5f + 0.5f * 2 / 3, 2 * Tick);
    EXPECT_NEAR(engine::Time::GameTime() - created, 1, 2 * Tick);
}

// Equipment drops as its icon shows it: the layer in the item's colour and the outline over it.
TEST_F(PopupsAndDropsTest, ADropOfEquipmentShowsItsTintedPictureWithItsOutlineAbove) {
    // The expected look is worked out from the sword's own parameters, so the built-in item table
    // has to be in place before the drop is made.
    GameParams::Instance->Items = GameParams::BuiltIn()->Items;
    Engine::OverrideItemParams();
    ItemIcon::Install();
    auto& drop = *PopupAndDropTemplates::MakeDrop(Scene(), &Container->GetTransform()).GetComponent<DropItem>();
    drop.Initialize(std::make_shared<Item>("IronSword", 1), {1, 2, 5});
    Frame(Tick);
    const auto look = ItemLooks::OfWarned(*drop.Item->Params());
    ASSERT_NE(drop.Image->Image, nullptr);
    EXPECT_EQ(drop.Image->Image->Name, look.Sprite);
    EXPECT_EQ(drop.Image->Color.r, look.Tint.r);
    EXPECT_EQ(drop.Image->Color.b, look.Tint.b);
    ASSERT_NE(drop.Ink->Image, nullptr);
    EXPECT_EQ(drop.Ink->Image->Name, look.Sprite + ":Ink");
    // As a child of the picture, the outline follows it while falling without being moved itself.
    EXPECT_EQ(drop.Ink->GetTransform().Parent(), &drop.Image->GetTransform());
    EXPECT_GT(drop.Ink->SortingOrder, drop.Image->SortingOrder);
    EXPECT_FALSE(drop.Placeholder->IsEnabled());
    // Taken, both fade out together.
    for (int i = 0; i < 400 && !drop.Grounded(); ++i) Frame(Tick);
    // Take is ignored during the fall, which is why the loop above waits for the ground.
    drop.Take();
    // Eight frames end in the middle of the fade, where both alphas are below 1 and can be
    // compared.
    for (int i = 0; i < 8; ++i) Frame(Tick);
    EXPECT_LT(drop.Ink->Color.a, 1);
    EXPECT_FLOAT_EQ(drop.Ink->Color.a, drop.Image->Color.a);
}

TEST_F(PopupsAndDropsTest, ADropFallsToItsLineAndOnlyThenCanBeTakenOnce) {
    auto& drop = MakeDrop();
    engine::Handle<engine::GameObject> object = drop.GetGameObject();
    drop.GetTransform().LocalPosition = {0, 0, 0};
    // The ground line is known after the first frame; it is a whole number from -80 to -21.
    Frame(Tick);
    EXPECT_GE(drop.GroundLine(), -80);
    EXPECT_LE(drop.GroundLine(), -21);
    // A lower line gives a higher order: a drop at -50 gets 1050 and is drawn in front of one at
    // -30 with 1030.
    EXPECT_EQ(drop.Image->SortingOrder, std::abs(drop.GroundLine()) + 1000);
    drop.Take();
    EXPECT_TRUE(Battle.Items.empty());  // still falling

    // Gravity of 9.81 units/s² needs a few seconds to fall 21 to 80 units.
    for (int i = 0; i < 400 && !drop.Grounded(); ++i) Frame(Tick);
    ASSERT_TRUE(drop.Grounded());
    EXPECT_FLOAT_EQ(drop.GetTransform().LocalPosition.y, static_cast<float>(drop.GroundLine()));
    // The collider is on once the drop has landed, and the first Take switches it off again.
    EXPECT_TRUE(drop.GetGameObject().GetComponent<engine::CapsuleCollider2D>()->IsEnabled());
    drop.Take();
    // The second call must not add the item again, although the object still exists while it fades
    // out.
    drop.Take();
    ASSERT_EQ(Battle.Items.size(), 1u);
    EXPECT_EQ(Battle.Items[0]->Id, "WolfSkin");
    EXPECT_FALSE(drop.GetGameObject().GetComponent<engine::CapsuleCollider2D>()->IsEnabled());
    // The object removes itself after the fade, so the handle is empty by now.
    Frames(17);
    EXPECT_FALSE(object.Get());
}

TEST_F(PopupsAndDropsTest, APointerHeldOverALandedDropTakesItOnce) {
    // The camera is needed to turn the drop's world position into the screen point where the
    // pointer goes down.
    auto& camera = Scene().CreateObject("Camera").AddComponent<engine::Camera>();
    auto& drop = MakeDrop();
    Frame(Tick);
    for (int i = 0; i < 400 && !drop.Grounded(); ++i) Frame(Tick);
    ASSERT_TRUE(drop.Grounded());
    auto at = camera.WorldToScreen(drop.GetTransform().Position());
    engine::Input::PushPointer({engine::PointerPhase::Down, 0, engine::PointerButton::Primary, at});
    // The pointer is not released, so it rests on the drop for five frames and must still yield a
    // single item.
    Frames(5);
    EXPECT_EQ(Battle.Items.size(), 1u);
}

TEST_F(PopupsAndDropsTest, TheBackgroundLayersSlideByTheirFactorsFromWhereTheyAre) {
    auto& background = Scene().CreateObject("Forest").AddComponent<ParallaxBackground>();
    auto& far = Scene().CreateObject("Far", &background.GetTransform());
    auto& near = Scene().CreateObject("Near", &background.GetTransform());
    background.Layers = {far, near};
    // Each factor scales the move for the layer at the same index: -200 becomes -50 for the far
    // layer and -200 for the near one.
    background.Factors = {0.25f, 1};
    background.Move(-200);
    Frames(8);
    background.Move(-200);  // half way: each layer restarts from where it is
    Frames(20);
    // Each ends 50 and 200 beyond where the second move found it, so short of the full −100 and −400.
    float farX = far.GetTransform().LocalPosition.x;
    // Beyond -50 because the second move adds its full 50 to what was already covered; short of
    // -100 because the rest of the first move is dropped.
    EXPECT_LT(farX, -50);
    EXPECT_GT(farX, -100);
    // Both layers follow the same curve, so their positions keep the ratio of the factors, 1 to
    // 0.25, even after the interruption.
    EXPECT_NEAR(near.GetTransform().LocalPosition.x, 4 * farX, 0.01f);
}

}  // namespace
}  // namespace thornvale::testing
