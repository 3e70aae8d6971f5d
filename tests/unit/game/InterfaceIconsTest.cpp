// The interface's pictures from the built atlases: every skill, action button, screen button, guide
// page and the logo has one, the battle's skill buttons show their skill's, and the action panel keeps its skill
// buttons in the bottom row, clear of the battlefield, on every screen shape.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Rect.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiTree.h"
#include "game/battle/Actions.h"
#include "game/interface/ActionPanelBuilder.h"
#include "game/interface/Icons.h"
#include "game/interface/Style.h"
#include "unit/game/HumanoidFixture.h"

namespace thornvale::testing {
namespace {

// The ASSERT leaves only this helper, which is enough to keep the null sprite from being read
// below. The caller's loop goes on, so one run reports every missing picture by name.
void ExpectPicture(const std::shared_ptr<const engine::Sprite>& sprite, const std::string& name) {
    ASSERT_NE(sprite, nullptr) << name;
    EXPECT_GT(sprite->Area.width, 0) << name;
    EXPECT_GT(sprite->Area.height, 0) << name;
}

TEST(InterfaceIcons, EverySkillActionButtonScreenButtonAndTheLogoHaveTheirPicture) {
    // The SkillId value only selects the table by its type. The loop walks the table itself, so a
    // skill added there is checked without touching this test.
    for (const auto& [id, name] : EnumTable(SkillId{})) ExpectPicture(Icons::Skill(id), std::string(name));
    for (const char* name : Icons::ActionNames) ExpectPicture(Icons::Action(name), name);
    for (const char* name : Icons::ButtonNames) ExpectPicture(Icons::Button(name), name);
    ExpectPicture(Icons::Logo(), "Logo");
    for (const char* page : Icons::GuidePages) ExpectPicture(Icons::GuidePicture(page), page);
    // A name the atlas lacks is no picture, not another one.
    EXPECT_EQ(Icons::Action("Dance"), nullptr);
}

// Builds the action panel on a canvas of the fixture's scene and offers the geometry helpers for
// the layout test.
class InterfaceIconsPanel : public HumanoidFixture {
protected:
    InterfaceIconsPanel() : Panel(ActionPanelBuilder::Build(Style::Canvas(Scene(), "Canvas", 0).GetTransform())) {}

    // The screen size is static and outlives the test. The layout test ends at a width of 1560, so
    // 1280 by 720 is put back for whatever runs next.
    ~InterfaceIconsPanel() override {
        engine::Screen::Width = 1280;
        engine::Screen::Height = 720;
    }

    // The element's rectangle in window pixels, y downwards.
    static engine::Rect OnScreen(const engine::GameObject& object) {
        // An ASSERT cannot be used in a function that returns a value, so a missing node is
        // reported here and an empty rectangle returned instead of reading the node.
        auto node = engine::UiTree::Locate(object);
        EXPECT_TRUE(node.has_value()) << object.Name;
        if (!node) return {};
        // Two opposite corners are mapped to the window. The mapping may flip an axis, so the
        // smaller coordinate becomes the origin and the absolute difference the size.
        const auto a = node->ToScreen.Apply({node->Local.x, node->Local.y});
        const auto b = node->ToScreen.Apply({node->Local.x + node->Local.width, node->Local.y + node->Local.height});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)};
    }

    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        // The comparisons are strict, so rectangles that merely touch do not overlap: one spanning
        // x 0 to 10 and one from 10 to 20 give 10 < 10, which is false.
        return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
    }

    Actions& Panel;
};

TEST_F(InterfaceIconsPanel, ASkillButtonShowsItsSkillsPicture) {
    auto& hero = MakeHero({"Dagger"}, {{SkillId::MortalBlow, 0}, {SkillId::Parry, 0}});
    // The hero has to be set before Start, which makes one button for each of the hero's two
    // skills.
    Panel.Hero = hero;
    Panel.Start();
    ASSERT_EQ(Panel.SkillButtons.size(), 2u);
    for (auto skill : {SkillId::MortalBlow, SkillId::Parry}) {
        const auto& shown = Panel.SkillButtons.at(skill)->Icon->Sprite;
        ASSERT_NE(shown, nullptr) << engine::EnumName(skill);
        EXPECT_EQ(shown->Area, Icons::Skill(skill)->Area) << engine::EnumName(skill);
    }
}

TEST_F(InterfaceIconsPanel, OnlyTheHeldChargeSkillsButtonWearsTheChargeMark) {
    // The two charge skills must show the mark; PowerSlash1H is the counterexample. Start runs
    // again on the same panel for each hero, and the size check of 1 also proves that the previous
    // hero's button is gone.
    for (const auto& [weapon, skill] :
         {std::pair{"Greatsword", SkillId::ChargedSlash}, std::pair{"Bow", SkillId::ChargedShot},
          std::pair{"Sword", SkillId::PowerSlash1H}}) {
        auto& hero = MakeHero({weapon}, {{skill, 0}});
        Panel.Hero = hero;
        Panel.Start();
        ASSERT_EQ(Panel.SkillButtons.size(), 1u) << weapon;
        const auto& button = *Panel.SkillButtons.at(skill).Get();
        ASSERT_NE(button.HoldMark.Get(), nullptr);
        EXPECT_EQ(button.HoldMark->ActiveSelf(), skill != SkillId::PowerSlash1H) << weapon;
        EXPECT_EQ(button.HoldMark->GetComponent<engine::Image>()->Sprite, Icons::Action("Charge"));
    }
}

TEST_F(InterfaceIconsPanel, FourSkillButtonsStayInTheBottomRowBesideTheRoundButtonsOnEveryScreenShape) {
    auto& hero = MakeHero({"Sword"}, {{SkillId::PowerSlash1H, 0}});
    Panel.Hero = hero;
    Panel.Start();
    // The hero's single skill gives one button, and three more copies of the template fill the row
    // up to four.
    for (int i = 0; i < 3; ++i) Panel.ActionButtonTemplate.Instantiate(Scene(), &Panel.GridRight->GetTransform());
    Panel.EvadeButton->GetGameObject().SetActive(true);
    // With the height fixed at 720 these widths give the ratios 4:3, 16:9 and 13:6.
    for (int width : {960, 1280, 1560}) {
        engine::Screen::Width = width;
        engine::Screen::Height = 720;
        // The layout has to be redone after each change of size, before any rectangle is read.
        engine::UiTree::LayOut(Scene());
        std::vector<engine::Rect> round;
        for (const engine::GameObject* button :
             {&Panel.BlockButton->GetGameObject(), &Panel.EvadeButton->GetGameObject(), Panel.MeleeHitButton.Get()})
            round.push_back(OnScreen(*button));
        // The block button's top edge is the limit. As y grows downwards, a skill button must have
        // at least this y, less half a pixel for rounding.
        const float roundTop = round[0].y;
        int skills = 0;
        for (auto* child : Panel.GridRight->GetTransform().Children()) {
            const auto rect = OnScreen(child->GetGameObject());
            ++skills;
            // No higher than the round buttons: above them stand the units.
            EXPECT_GE(rect.y, roundTop - 0.5f) << width;
            EXPECT_GE(rect.x, 0) << width;
            for (const auto& other : round) EXPECT_FALSE(Overlap(rect, other)) << width;
        }
        // Without this count the checks above would also pass for an empty row.
        EXPECT_EQ(skills, 4);
    }
}

}  // namespace
}  // namespace thornvale::testing
