// The battle's input: taps on the two halves of the battlefield, the held buttons and keys, and the
// action panel's buttons for the hero's weapon and skills.

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/render/Camera.h"
#include "game/battle/Actions.h"
#include "game/battle/TapArea.h"
#include "game/interface/ActionPanelBuilder.h"
#include "game/interface/Style.h"
#include "unit/game/HumanoidFixture.h"

namespace thornvale::testing {
namespace {

// Wires a panel by hand from bare objects, so input can be tested without the real layout. A test
// calls Fighter to bind a hero and start the panel, then sends taps or keys and reads the hero's
// state, his target or the name of the last effect he asked for.
class ActionsTest : public HumanoidFixture {
protected:
    ActionsTest() {
        Scene().CreateObject("Camera").AddComponent<engine::Camera>();
        auto& panel = Scene().CreateObject("Actions");
        Panel = &panel.AddComponent<Actions>();
        Tap = &panel.AddComponent<TapArea>();
        auto button = [&](const char* name) -> PressButton& {
            return Scene().CreateObject(name, &panel.GetTransform()).AddComponent<PressButton>();
        };
        Panel->BlockButton = button("Block");
        Panel->EvadeButton = button("Evade");
        Panel->MeleeHitButton = Scene().CreateObject("Hit", &panel.GetTransform());
        Panel->ShotButton = Scene().CreateObject("Shoot", &panel.GetTransform());
        Panel->GridRight = Scene().CreateObject("GridRight", &panel.GetTransform());
        // The panel fills a copy of this template for a skill, so the template must provide the
        // press button, the icon and the progress image.
        Panel->ActionButtonTemplate = {
            "Skill", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                auto& object = s.CreateObject("Skill", parent);
                auto& skill = object.AddComponent<ActionButton>();
                skill.PressButton = object.AddComponent<PressButton>();
                skill.Icon = s.CreateObject("Icon", &object.GetTransform()).AddComponent<engine::Image>();
                skill.Progress = s.CreateObject("Progress", &object.GetTransform()).AddComponent<engine::Image>();
                return object;
            }};
        // The icons are named after the skills because that name is how a button's icon is matched
        // and later checked. A test that shows a button for another skill needs its icon here too.
        for (auto skill : {SkillId::PowerSlash1H, SkillId::MortalBlow, SkillId::ChargedSlash, SkillId::Parry}) {
            auto icon = std::make_shared<engine::Sprite>();
            icon->Name = engine::EnumName(skill);
            Panel->SkillIcons.push_back(icon);
        }
    }

    // The hero has to be bound before Start, because Start reads his weapon and skills to decide
    // which buttons to show. It may be called again with another hero; the panel is then built
    // anew.
    Humanoid& Fighter(const std::vector<std::string>& items, engine::OrderedMap<SkillId, int> skills = {}) {
        auto& hero = MakeHero(items, std::move(skills));
        hero.GetTransform().LocalPosition = {-3, 0, 0};
        Panel->Hero = hero;
        Panel->Start();
        return hero;
    }

    // In these tests x 100 lies on the left half of the screen, while 1000 and 1200 lie on the
    // right half. The default height serves taps for which only the half or the horizontal
    // distance matters.
    static engine::PointerEventData At(float x, float y = 360,
                                       engine::PointerButton button = engine::PointerButton::Primary) {
        engine::PointerEventData data;
        data.Position = {x, y};
        data.Button = button;
        return data;
    }

    // Gives the names in the panel's own order, so comparisons also check the order. On the way it
    // checks that each button shows the icon of its skill; a missing icon reads as an empty name
    // and fails.
    std::vector<std::string> SkillButtons() const {
        std::vector<std::string> names;
        for (const auto& [skill, button] : Panel->SkillButtons) {
            names.push_back(engine::EnumName(skill));
            EXPECT_EQ(button->Icon->Sprite ? button->Icon->Sprite->Name : "", names.back());
        }
        return names;
    }

    Actions* Panel = nullptr;
    TapArea* Tap = nullptr;
};

TEST_F(ActionsTest, TheRightHalfAttacksTheNearestLivingEnemy) {
    auto& near = MakeUnit(Monster(100), "Near");
    near.GetTransform().LocalPosition = {6, 0, 0};
    auto& hero = Fighter({"Sword"});
    // At x 1200 px (world 7.8) the unit at 6 is nearer than the dummy at 3.
    Tap->OnPointerDown(At(1200));
    // The tap is 1.8 from the unit at 6 and 4.8 from the dummy at 3, so distance from the tap
    // decides. Measured from the hero at -3, the dummy would win.
    EXPECT_EQ(hero.Target.Get(), &near);
    // Ends the running attack, since a busy hero would refuse the next tap.
    hero.SetAction(false);
    // Far from both, above them: still the nearest.
    near.State->Health = 0;
    Frames(20);
    Tap->OnPointerDown(At(1270, 0));
    EXPECT_EQ(hero.Target.Get(), Dummy);
    EXPECT_EQ(hero.FxName, "Slash1H");
    // The secondary button does not tap.
    hero.SetAction(false);
    // The name stays set after an attack. Clearing it first is what makes a new attack, or the
    // lack of one, visible.
    hero.FxName.clear();
    Tap->OnPointerDown(At(1200, 360, engine::PointerButton::Secondary));
    EXPECT_TRUE(hero.FxName.empty());
}

TEST_F(ActionsTest, HoldingTheLeftHalfBlocksOrEvadesUntilReleasedThere) {
    struct Case {
        std::vector<std::string> Items;
        engine::OrderedMap<SkillId, int> Skills;
        bool Blocks;
        bool Evades;
    };
    // The first hero could do both, and the block must win; the second has only evasion, and the
    // third has neither and must stay idle.
    for (auto& c : std::vector<Case>{{{"Sword", "Shield"}, {{SkillId::Evasion, 0}}, true, false},
                                     {{"Sword"}, {{SkillId::Evasion, 0}}, false, true},
                                     {{"Sword"}, {}, false, false}}) {
        auto& hero = Fighter(c.Items, c.Skills);
        hero.State->Blocking = c.Items.size() > 1 ? 20 : 0;
        // Fighter has already started the panel, before the hero's Blocking value was set.
        // Starting again lets the panel take the new value into account.
        Panel->Start();
        Tap->OnPointerDown(At(100));
        Frames(2);
        EXPECT_EQ(hero.Blocking, c.Blocks);
        EXPECT_EQ(hero.Evasion, c.Evades);
        // Lifted on the right half: still held.
        Tap->OnPointerUp(At(1000));
        Frames(1);
        EXPECT_EQ(hero.IsBusy(), c.Blocks || c.Evades);
        Tap->OnPointerUp(At(100));
        Frames(1);
        EXPECT_FALSE(hero.Blocking);
        EXPECT_FALSE(hero.Evasion);
        // The next pass makes a new hero, so the old one must not stay behind in the scene.
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(ActionsTest, ADeadHeroHoldsNothingAndNoEnemyMeansNoAttack) {
    auto& hero = Fighter({"Sword"}, {{SkillId::Evasion, 0}});
    Dummy->State->Health = 0;
    Tap->OnPointerDown(At(1200));
    // With the dummy dead there is nobody to aim at, and the tap must not leave the hero in an
    // attack without a target.
    EXPECT_FALSE(hero.IsBusy());
    Tap->OnPointerDown(At(100));
    // The press sets this flag at once, so it can be read without running a frame.
    EXPECT_TRUE(Panel->TapEvasion);
    hero.State->Health = 0;
    // Only a living hero's release on its own half lets go.
    Tap->OnPointerUp(At(100));
    EXPECT_TRUE(Panel->TapEvasion);
    // The dead hero's release left the flag set. It is cleared by hand so that the next press can
    // show that it does not set it again.
    Panel->TapEvasion = false;
    Tap->OnPointerDown(At(100));
    EXPECT_FALSE(Panel->TapEvasion);
}

TEST_F(ActionsTest, ButtonsKeysAndTheRightMouseButtonHoldTooAndBlockComesFirst) {
    auto& hero = Fighter({"Sword", "Shield"}, {{SkillId::Evasion, 0}});
    hero.State->Blocking = 20;
    Panel->Start();
    Panel->EvadeButton->OnPointerDown(At(0));
    Frames(1);
    EXPECT_TRUE(hero.Evasion);
    Panel->EvadeButton->OnPointerUp(At(0));
    Frames(1);
    EXPECT_FALSE(hero.Evasion);

    // Pushed keys are only queued. The hero reacts in the frame that follows, so each check needs
    // a frame before it.
    engine::Input::PushKey({Actions::BlockKey, true});
    Frames(1);
    EXPECT_TRUE(hero.Blocking);
    engine::Input::PushKey({Actions::BlockKey, false});
    engine::Input::PushKey({Actions::EvadeKey, true});
    // Letting go of one key and pressing the other arrive together. After two frames the block
    // must have ended and the evasion begun.
    Frames(2);
    EXPECT_FALSE(hero.Blocking);
    EXPECT_TRUE(hero.Evasion);
    engine::Input::PushKey({Actions::EvadeKey, false});
    Frames(1);

    // The right mouse button holds the block, so a hero who can block never evades with it.
    engine::Input::PushPointer({engine::PointerPhase::Down, 0, engine::PointerButton::Secondary, {100, 100}});
    // The position is on the left half, where a primary press would block as well; here the button
    // itself holds the block, and a second frame must not turn it into an evasion.
    Frames(2);
    EXPECT_TRUE(hero.Blocking);
    EXPECT_FALSE(hero.Evasion);
    engine::Input::PushPointer({engine::PointerPhase::Up, 0, engine::PointerButton::Secondary, {100, 100}});
    Frames(1);
    EXPECT_FALSE(hero.Blocking);
}

TEST_F(ActionsTest, ThePanelShowsTheButtonsTheHeroCanUse) {
    struct Case {
        std::vector<std::string> Items;
        engine::OrderedMap<SkillId, int> Skills;
        std::vector<std::string> SkillButtons;
        bool Hit;
        bool Shoot;
        bool Evade;
    };
    // One panel is started again for each row, so a button left over from an earlier weapon would
    // show up. In the first row four skills leave a single button, as the comment below explains;
    // the last row is a hero without a weapon, who can still hit.
    for (auto& c : std::vector<Case>{
             // PowerSlash1H needs a one-handed melee weapon that is not a dagger; MortalBlow and Parry
             // a dagger; ChargedSlash a two-handed one; Evasion has its own button and passive skills none.
             {{"Sword"},
              {{SkillId::Fencing, 0}, {SkillId::MortalBlow, 0}, {SkillId::PowerSlash1H, 1}, {SkillId::Evasion, 0}},
              {"PowerSlash1H"},
              true,
              false,
              true},
             {{"Dagger"}, {{SkillId::Parry, 0}, {SkillId::MortalBlow, 0}}, {"Parry", "MortalBlow"}, true, false, false},
             {{"Greatsword"}, {{SkillId::ChargedSlash, 0}}, {"ChargedSlash"}, true, false, false},
             {{"Bow"}, {{SkillId::ChargedSlash, 0}}, {}, false, true, false},
             {{}, {}, {}, true, false, false}}) {
        auto& hero = Fighter(c.Items, c.Skills);
        EXPECT_EQ(SkillButtons(), c.SkillButtons);
        EXPECT_EQ(Panel->MeleeHitButton->ActiveSelf(), c.Hit);
        EXPECT_EQ(Panel->ShotButton->ActiveSelf(), c.Shoot);
        EXPECT_EQ(Panel->EvadeButton->GetGameObject().ActiveSelf(), c.Evade);
        EXPECT_EQ(Panel->CanEvade, c.Evade);
        // None of the rows has a shield, so blocking must stay off throughout.
        EXPECT_FALSE(Panel->CanBlock);
        // The previous hero's buttons are gone.
        EXPECT_EQ(Panel->GridRight->GetTransform().Children().size(), c.SkillButtons.size());
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(ActionsTest, ASkillButtonCoolsDownOnlyWhenTheSkillStarted) {
    auto& hero = Fighter({"Sword"}, {{SkillId::PowerSlash1H, 3}});
    auto& button = *Panel->SkillButtons.at(SkillId::PowerSlash1H).Get();
    // Blocking makes the hero busy, so the skill can't start. Had the button begun to cool down
    // anyway, the use after UnBlock would be refused.
    hero.Block();
    button.Use();  // busy: nothing, no cool-down
    EXPECT_FALSE(hero.IsAction());
    hero.UnBlock();
    button.Use();
    EXPECT_EQ(hero.FxName, "PowerSlash1H");
    // With the action ended, only the cool-down can still refuse the skill, so the next checks
    // measure it alone.
    hero.SetAction(false);
    hero.FxName.clear();
    // Level 3 cools down for 5 s.
    Frames(79);
    button.Use();
    EXPECT_TRUE(hero.FxName.empty());
    Frames(1);
    button.Use();
    EXPECT_EQ(hero.FxName, "PowerSlash1H");
}

// Other skills start on the press and run by themselves, while this one lasts only as long as the
// button is held. The release must therefore reach the hero too.
TEST_F(ActionsTest, AChargeButtonHoldsTheCharge) {
    auto& hero = Fighter({"Greatsword"}, {{SkillId::ChargedSlash, 0}});
    auto& press = *Panel->SkillButtons.at(SkillId::ChargedSlash)->PressButton.Get();
    press.OnPointerDown(At(0));
    EXPECT_TRUE(hero.Charging());
    press.OnPointerUp(At(0));
    EXPECT_FALSE(hero.Charging());
}

TEST_F(ActionsTest, AnActiveSkillWithoutACoolDownIsADataError) {
    GameParams::Instance->Skills.at(SkillId::PowerSlash1H).Meta.erase("Timeout");
    // The hero is made directly because Fighter would call Start itself and throw outside the
    // check below.
    auto& hero = MakeHero({"Sword"}, {{SkillId::PowerSlash1H, 0}});
    Panel->Hero = hero;
    EXPECT_THROW(Panel->Start(), std::runtime_error);
}

TEST_F(ActionsTest, TheHitButtonAttacksTheHerosTarget) {
    auto& hero = Fighter({});
    Panel->Attack();
    // No tap has chosen a target, so the panel must find the living enemy on its own before the
    // hero strikes.
    EXPECT_EQ(hero.Target.Get(), Dummy);
    EXPECT_EQ(hero.FxName, "AttackSimple");
}

TEST_F(ActionsTest, TheBuiltPanelWiresItsButtonsToTheHero) {
    auto& canvas = Style::Canvas(Scene(), "Canvas", 0);
    auto& panel = ActionPanelBuilder::Build(canvas.GetTransform());
    auto& hero = MakeHero({"Sword"}, {{SkillId::PowerSlash1H, 0}});
    // As the battle does once its hero is placed.
    panel.Hero = hero;
    panel.Start();
    // The fixture's panel is in the scene as well, so this checks that the built one is the
    // instance other code gets.
    EXPECT_EQ(Actions::Instance, &panel);
    ASSERT_EQ(panel.SkillButtons.size(), 1u);
    EXPECT_FALSE(panel.ShotButton->ActiveSelf());
    EXPECT_FALSE(panel.BlockButton->GetGameObject().ActiveSelf());
    // The press goes through the real button component, so it fails if the builder did not connect
    // it.
    panel.MeleeHitButton->GetComponent<PressButton>()->OnPointerDown(At(0));
    EXPECT_EQ(hero.FxName, "Slash1H");
    hero.SetAction(false);
    panel.SkillButtons.at(SkillId::PowerSlash1H)->PressButton->OnPointerDown(At(0));
    EXPECT_EQ(hero.FxName, "PowerSlash1H");
}

}  // namespace
}  // namespace thornvale::testing
