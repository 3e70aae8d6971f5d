// The charged attack: stages reached at the weapon's timings and the skill's speed-up, the release
// window after the latest flash, the melee and bow rules, the spread of the charged arrows.

#include <gtest/gtest.h>

#include "unit/game/HumanoidFixture.h"

namespace thornvale::testing {
namespace {

class ChargeTest : public HumanoidFixture {
protected:
    // Charges, holds for `held` frames, lets go and plays the release `after` frames later.
    UnitStep& ChargeAndRelease(Humanoid& hero, int held, int after = 0) {
        hero.Charge();
        Frames(held);
        hero.Release();
        Frames(after);
        // The test raises the animation event itself. Release() lets go of the hold, and this
        // event is what settles the stage and creates the step, so `after` frames can pass between
        // the two.
        hero.OnAnimationEvent("ChargeRelease");
        return Step(hero);
    }

    // A greatsword charging 1, 2 and 3 seconds to its stages, with ChargedSlash at level 0 raised by
    // equipment so all three are reached (and no speed-up).
    Humanoid& Greatsword(int skillUp = 2) {
        // Level 0 gives one stage and each level from equipment adds one, so the default of 2
        // makes three.
        auto& hero = MakeHero({"Greatsword"}, {{SkillId::ChargedSlash, 0}});
        hero.State->SkillUp[SkillId::ChargedSlash] = skillUp;
        return hero;
    }
};

// One hold time with the damage and effect it must produce. The plain hit is worth 100, so 50 is
// the halved slash and 170 the first stage's × 1.7.
struct ReleaseCase {
    const char* Name;
    int Held;  // frames of 1/16 s from the charge to the release event
    int Value;
    const char* Fx;
};

// The flashes fall on frames 16, 32 and 48. The time since the latest must be above zero and below
// the stage's window: 18 frames are 1.125 s, 0.125 s after the first flash, and get the bonus,
// while 20 frames are exactly 0.25 s after it and do not. A frame of 1/16 s is exact in binary, so
// these borders do not hang on rounding.
TEST_F(ChargeTest, AMeleeReleaseInTheWindowOfTheLatestFlashGetsItsStageBonus) {
    std::vector<ReleaseCase> cases = {
        {"before the first flash: half damage as a plain slash", 8, 50, "Slash2H"},
        {"in the frame of the flash: no time since it", 16, 50, "Slash2H"},
        {"0.125 s after the first: × 1.7", 18, 170, "ChargedSlash2H"},
        {"0.1875 s after the first: still within 0.25 s", 19, 170, "ChargedSlash2H"},
        {"0.25 s after the first: too late", 20, 50, "Slash2H"},
        {"0.0625 s after the second: × 2.0 × 2 / 2", 33, 200, "ChargedSlash2H"},
        {"0.1875 s after the second: within 0.23 s", 35, 200, "ChargedSlash2H"},
        {"0.25 s after the second: too late", 36, 50, "Slash2H"},
        {"0.1875 s after the third: within 0.21 s", 51, 230, "ChargedSlash2H"},
        {"0.25 s after the third: too late", 52, 50, "Slash2H"},
        {"long after the last", 80, 50, "Slash2H"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // Each case gets its own hero, destroyed at the end, so that stage, stamina and combo do
        // not carry over.
        auto& hero = Greatsword();
        auto& step = ChargeAndRelease(hero, c.Held);
        EXPECT_EQ(step.Damage.at(0).Value, c.Value);
        EXPECT_EQ(hero.FxName, c.Fx);
        EXPECT_FALSE(step.HasTag(ActionTag::Critical));
        // The release event clears the stage. Release() alone leaves it standing, as the flash
        // test below shows.
        EXPECT_EQ(hero.ChargeStage(), 0);
        EXPECT_FALSE(hero.Charging());
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(ChargeTest, TheWindowNarrowsByStage) {
    // The window starts at 0.25 s and loses 0.02 s a stage: stage 5 has 0.25 - 4 × 0.02 = 0.17 s.
    for (auto [stage, window] : {std::pair{1, 0.25f}, {2, 0.23f}, {3, 0.21f}, {5, 0.17f}})
        EXPECT_FLOAT_EQ(Humanoid::ReleaseWindow(stage), window) << stage;
}

// Delays holds all the weapon's timings before the speed-up, including stages the hero cannot
// reach; FlashFrames holds the reached ones after it.
struct StageCase {
    const char* Name;
    const char* Weapon;
    int Level;
    int SkillUp;
    int Stages;
    std::vector<float> Delays;
    std::vector<int> FlashFrames;  // the frame of each flash after the charge
};

TEST_F(ChargeTest, StagesFollowTheTimingsTheSkillLevelAndItsSpeedUp) {
    std::vector<StageCase> cases = {
        {"level 0 reaches one stage", "Greatsword", 0, 0, 1, {1, 2, 3}, {16}},
        {"level 1 reaches two, 5 % sooner: 0.95 s and 1.9 s", "Greatsword", 1, 0, 2, {1, 2, 3}, {16, 31}},
        {"level 2 by 10 %: 0.9, 1.8 and 2.7 s", "Greatsword", 2, 0, 3, {1, 2, 3}, {15, 29, 44}},
        {"equipment adds its levels", "Greatsword", 0, 1, 2, {1, 2, 3}, {16, 32}},
        {"but never past the timings", "Greatsword", 0, 5, 3, {1, 2, 3}, {16, 32, 48}},
        {"a melee weapon without timings has no stages", "Sword", 4, 0, 0, {}, {}},
        {"a bow at speed 200 takes 0.5 s a stage", "Bow", 0, 4, 5, {0.5f, 1, 1.5f, 2, 2.5f}, {8, 16, 24, 32, 40}},
        {"a bow without a charge speed counts 100", "Longbow", 0, 1, 2, {1, 2, 3, 4, 5}, {16, 32}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        // The ending matches both "Bow" and "Longbow" and decides which skill the hero is given.
        bool bow = std::string(c.Weapon).ends_with("ow");
        auto skill = bow ? SkillId::ChargedShot : SkillId::ChargedSlash;
        auto& hero = MakeHero({c.Weapon}, {{skill, c.Level}});
        if (c.SkillUp) hero.State->SkillUp[skill] = c.SkillUp;
        // A charging bow uses up stamina, so there must be plenty for it to last through all 90
        // frames.
        hero.State->StaminaMax = 100000;
        hero.State->Stamina = 100000;
        hero.Charge();
        EXPECT_EQ(hero.ChargeSkill(), skill);
        EXPECT_EQ(hero.ChargeStages(), c.Stages);
        EXPECT_EQ(hero.ChargeDelays(), c.Delays);
        std::vector<int> flashes;
        // Stepping frame by frame pins down the exact frame of a stage change. The run goes on
        // well past the last expected flash at frame 48, so an extra stage would show up.
        for (int frame = 1; frame <= 90; ++frame) {
            int before = hero.ChargeStage();
            Frames(1);
            if (hero.ChargeStage() != before) flashes.push_back(frame);
        }
        EXPECT_EQ(flashes, c.FlashFrames);
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(ChargeTest, FlashesAppearAtTheWeaponAndStopWithTheRelease) {
    auto& hero = Greatsword();
    hero.Charge();
    EXPECT_TRUE(hero.IsBusy());
    // 16 frames are 1 s, the moment of the first stage.
    Frames(16);
    auto flashes = [&] {
        int count = 0;
        for (auto* child : hero.WeaponTransform->GetTransform().Children())
            if (child->GetGameObject().Name == "Flash") ++count;
        return count;
    };
    EXPECT_EQ(flashes(), 1);
    hero.Release();
    EXPECT_FALSE(hero.IsBusy());
    // This reaches frame 56, past frames 32 and 48 where the second and third flash would have
    // come had the charge gone on.
    Frames(40);
    // The flash has gone after its moment, and no later stage flashed.
    EXPECT_EQ(flashes(), 0);
    // The stage is kept after letting go, since the release event that reads and clears it has not
    // been raised.
    EXPECT_EQ(hero.ChargeStage(), 1);
}

TEST_F(ChargeTest, AMeleeChargeInTheTrainingCountsOnlyInItsSteps) {
    RecordingTraining training;
    TrainingHooks::Instance = &training;
    struct Case {
        TrainingStep Step;
        int Held;
        std::vector<int> Damage;
    };
    // Held 18 frames the release falls in the first window, held 8 it comes before the first
    // flash. The Charge step accepts just the timed release, the Attack step just the untimed one,
    // and Finish both. An untimed hit that counts deals the full 100 here, not the usual half.
    for (const auto& c : std::vector<Case>{{TrainingStep::Charge, 18, {170}},
                                           {TrainingStep::Charge, 8, {}},
                                           {TrainingStep::Finish, 18, {170}},
                                           {TrainingStep::Finish, 8, {100}},
                                           {TrainingStep::Attack, 18, {}},
                                           {TrainingStep::Attack, 8, {100}}}) {
        training.Current = c.Step;
        auto& hero = Greatsword();
        std::vector<int> values;
        for (const auto& e : ChargeAndRelease(hero, c.Held).Damage) values.push_back(e.Value);
        EXPECT_EQ(values, c.Damage) << static_cast<int>(c.Step) << " held " << c.Held;
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(ChargeTest, ChargedArrowsSpreadEvenlyAroundTheTarget) {
    auto& hero = MakeHero({"Bow"}, {{SkillId::ChargedShot, 0}});
    // Two equipment levels allow three stages, at frames 8, 16 and 24. Letting go at frame 25 is
    // 0.0625 s after the third, inside its window of 0.21 s.
    hero.State->SkillUp[SkillId::ChargedShot] = 2;
    float before = hero.State->Stamina;
    auto& step = ChargeAndRelease(hero, 25);
    EXPECT_EQ(hero.FxName, "SpreadShot");
    // ChargedShot at level 0 adds 60 %; the charge cost its 35 a second and nothing more.
    EXPECT_EQ(step.Damage.at(0).Value, 160);
    // 25 frames at 35 a second cost 54.6875, which leaves no room for a separate price on the
    // shot.
    EXPECT_NEAR(hero.State->Stamina, before - 35 * 25.0f / 16, 1e-3);
    EXPECT_TRUE(step.CustomOffset);
    ASSERT_EQ(step.Nested.size(), 2u);
    std::vector<engine::Vector2> offsets = {step.Offset, step.Nested[0].Offset, step.Nested[1].Offset};
    // The step itself is the first arrow and its two nested steps are the others, spaced 0.25
    // apart on both axes with the middle one on the target.
    EXPECT_EQ(offsets, (std::vector<engine::Vector2>{{-0.25f, -0.25f}, {0, 0}, {0.25f, 0.25f}}));
    for (const auto& arrow : step.Nested) {
        EXPECT_TRUE(arrow.CustomOffset);
        EXPECT_EQ(arrow.Damage.at(0).Value, 160);
        EXPECT_EQ(arrow.Target, Dummy->Id);
    }
    // The arrows land by themselves, three of them.
    Frames(3);
    EXPECT_FLOAT_EQ(Dummy->State->Health, 100000 - 3 * 160);
}

TEST_F(ChargeTest, AnUnchargedShotCostsMoreAndIsWeakWithoutTheStamina) {
    // The shot costs 26. From 100 that leaves 74 and full damage; from 25 it leaves -1, as stamina
    // may drop below zero, and the arrow still flies but deals 30.
    for (auto [stamina, value, left] : {std::tuple{100.0f, 100, 74.0f}, {25.0f, 30, -1.0f}}) {
        auto& hero = MakeHero({"Bow"}, {{SkillId::ChargedShot, 0}});
        hero.State->Stamina = stamina;
        // Recovery is switched off so that the remaining stamina shows the cost alone.
        hero.State->StaminaRecovery = 0;
        auto& step = ChargeAndRelease(hero, 0);
        EXPECT_EQ(step.Damage.at(0).Value, value);
        EXPECT_FALSE(step.CustomOffset);
        EXPECT_TRUE(step.Nested.empty());
        EXPECT_FLOAT_EQ(hero.State->Stamina, left);
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(ChargeTest, AChargeNeedsALivingTargetAndAFreeHand) {
    auto& hero = Greatsword();
    hero.Block();
    hero.Charge();
    EXPECT_FALSE(hero.Charging());
    // With the block lifted, the second refusal can come only from the dead target.
    hero.UnBlock();
    Dummy->State->Health = 0;
    hero.Charge();
    EXPECT_FALSE(hero.Charging());
}

TEST_F(ChargeTest, TheHoldLetsGoByItselfAndTheReleaseResetsTheCombo) {
    auto& hero = Greatsword();
    hero.Attack(*Dummy);
    // Ends the attack's action so that the hero is free to charge; the combo it built stays at 1.
    hero.SetAction(false);
    EXPECT_EQ(hero.Combo(), 1);
    hero.Charge();
    // The animation's own event ends the hold here, without a call to Release().
    hero.OnAnimationEvent("Release");
    EXPECT_FALSE(hero.Charging());
    hero.OnAnimationEvent("ChargeRelease");
    EXPECT_EQ(hero.Combo(), 0);
    hero.OnAnimationEvent("Hit");
    Frames(2);
    // No frame passed while charging, so the hit deals the halved 50. The total also shows that
    // the earlier attack, whose hit event never came, did no damage.
    EXPECT_FLOAT_EQ(Dummy->State->Health, 100000 - 50);
}

}  // namespace
}  // namespace thornvale::testing
