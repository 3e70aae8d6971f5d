// The hero fighter: the combo table and its window, the strike factors and criticals, stamina,
// blocking and evasion, the parry and the active skills, weapon mastery and the kit's clips.

#include <gtest/gtest.h>

#include <functional>

#include <algorithm>

#include "unit/game/HumanoidFixture.h"
#include "unit/support/LogCapture.h"

namespace thornvale::testing {
namespace {

class HumanoidTest : public HumanoidFixture {};

// Effects and Combos run in parallel, one entry for each of the six taps.
struct ComboCase {
    const char* Weapon;
    std::vector<std::string> Effects;
    std::vector<int> Combos;
};

// Six taps go past the four steps of the table, so the wrap from 4 back to 1 is covered. A blunt
// weapon stays on step 1, while a bow and bare hands keep the counter at 0.
TEST_F(HumanoidTest, QuickTapsFollowTheComboTable) {
    std::vector<ComboCase> cases = {
        {"Sword", {"Slash1H", "Stab", "HeavySlash1H", "FastStab", "Slash1H", "Stab"}, {1, 2, 3, 4, 1, 2}},
        {"Greatsword", {"Slash2H", "Stab", "HeavySlash2H", "FastStab", "Slash2H", "Stab"}, {1, 2, 3, 4, 1, 2}},
        {"Axe", {"Slash1H", "Stab", "HeavySlash1H", "FastStab", "Slash1H", "Stab"}, {1, 2, 3, 4, 1, 2}},
        {"Mace", {"Slash1H", "Slash1H", "Slash1H", "Slash1H", "Slash1H", "Slash1H"}, {1, 1, 1, 1, 1, 1}},
        {"Bow", {"ShotBow", "ShotBow", "ShotBow", "ShotBow", "ShotBow", "ShotBow"}, {0, 0, 0, 0, 0, 0}},
        {"",
         {"AttackSimple", "AttackSimple", "AttackSimple", "AttackSimple", "AttackSimple", "AttackSimple"},
         {0, 0, 0, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Weapon);
        auto& hero = MakeHero(*c.Weapon ? std::vector<std::string>{c.Weapon} : std::vector<std::string>{});
        std::vector<std::string> effects;
        std::vector<int> combos;
        for (int tap = 0; tap < 6; ++tap) {
            hero.Attack(*Dummy);
            effects.push_back(hero.FxName);
            combos.push_back(hero.Combo());
            EXPECT_TRUE(hero.IsBusy());
            // A tap while the strike plays does nothing.
            hero.Attack(*Dummy);
            EXPECT_EQ(hero.FxName, effects.back());
            // The animator is stopped, so the test ends the strike by hand. The single frame after
            // it, 1/16 s, keeps the next tap well inside the combo window.
            hero.SetAction(false);
            Frames(1);
        }
        EXPECT_EQ(effects, c.Effects);
        EXPECT_EQ(combos, c.Combos);
        // Each case makes its own hero, so the last one is removed before the next joins the same
        // container.
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(HumanoidTest, TheHeavySlashOfATwoHandedWeaponSwingsOneHanded) {
    auto& hero = MakeHero({"Greatsword"});
    for (int tap = 0; tap < 3; ++tap) {
        hero.Attack(*Dummy);
        // The third strike is left running so that its clip is still the current one when it is
        // read below.
        if (tap < 2) hero.SetAction(false);
        Frames(1);
    }
    EXPECT_EQ(hero.FxName, "HeavySlash2H");
    // The strikes play on the layer above the body's.
    EXPECT_EQ(hero.Animator->GetCurrentClipName(1), "HeavySlash1H");
}

// The window is one second divided by the speed factor, where Speed 100 is a factor of 1. At 200
// it is 0.5 s or 8 frames, at 50 it is 2 s or 32 frames, and at the floor of a tenth it is 10 s or
// 160 frames.
struct WindowCase {
    int Speed;
    int WaitFrames;  // of 1/16 s between the two taps
    const char* Second;
    float AnimatorSpeed;
};

TEST_F(HumanoidTest, ALateTapStartsTheComboOver) {
    std::vector<WindowCase> cases = {
        {100, 15, "Stab", 1},     // 0.9375 s of a 1 s window
        {100, 16, "Stab", 1},     // exactly the window: only later starts over
        {100, 17, "Slash1H", 1},  // 1.0625 s
        {200, 8, "Stab", 2},      // half a second at double speed
        {200, 9, "Slash1H", 2},
        {50, 31, "Stab", 0.5f},  // two seconds at half speed
        {50, 33, "Slash1H", 0.5f},
        // Overloaded to no speed at all: the window and the animations stay at a tenth.
        {0, 159, "Stab", 0.1f},
        {-30, 161, "Slash1H", 0.1f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Speed) + " after " + std::to_string(c.WaitFrames));
        auto& hero = MakeHero({"Sword"});
        hero.State->Speed = c.Speed;
        // The speed was changed after the hero was set up, so the equipment is initialized again
        // to carry it to the animator.
        hero.InitEquipment();
        EXPECT_FLOAT_EQ(hero.Animator->GetFloat("Speed"), c.AnimatorSpeed);
        hero.Attack(*Dummy);
        // The strike ends in the frame it began, so the whole wait counts from the first tap.
        hero.SetAction(false);
        Frames(c.WaitFrames);
        hero.Attack(*Dummy);
        EXPECT_EQ(hero.FxName, c.Second);
        Scene().Destroy(hero.GetGameObject());
    }
}

// A roll is critical when it is below the chance, so with the fixture's chance of 10 a 9 is and a
// 10 is not. Damage and stamina are for the tested strike alone, not for those leading up to it.
struct StrikeCase {
    const char* Name;
    const char* Weapon;
    int Step;  // the strike of the combo tested, 1 to 4
    int Roll;  // the damage rolled
    int CriticalRoll;
    bool Fencing;
    std::vector<int> Damage;  // empty for none
    float Stamina;            // spent by the strike
    bool Critical;
};

TEST_F(HumanoidTest, StrikesScaleByTheirComboStepAndRollCriticals) {
    std::vector<StrikeCase> cases = {
        {"a slash is the roll", "Sword", 1, 100, 10, false, {100}, 20, false},
        {"chance 10: a roll of 9 is critical, +50 %", "Sword", 1, 100, 9, false, {150}, 20, true},
        {"a sword stabs at full damage for half the stamina", "Sword", 2, 100, 99, false, {100}, 10, false},
        {"a heavy slash: × 1.2 at 1.1 × the stamina", "Sword", 3, 100, 99, false, {120}, 22, false},
        {"a critical heavy slash", "Sword", 3, 100, 0, false, {180}, 22, true},
        {"a fast stab: +5 chance, so 14 is critical", "Sword", 4, 100, 14, false, {150}, 14, true},
        {"a fast stab at 15 is not", "Sword", 4, 100, 15, false, {100}, 14, false},
        {"an axe stabs at 0.7", "Axe", 2, 100, 99, false, {70}, 10, false},
        {"an axe slashes heavily at 1.3", "Axe", 3, 100, 99, false, {130}, 22, false},
        {"an axe fast-stabs at 0.7 for 0.7 × the stamina", "Axe", 4, 100, 99, false, {70}, 14, false},
        {"5 × 0.7 is 3.5 on a float and rounds to 4", "Axe", 2, 5, 99, false, {4}, 10, false},
        {"a wand stabs at 0.7 as well", "Wand", 2, 10, 99, false, {7}, 10, false},
        {"a dagger stabs at full damage", "Dagger", 2, 100, 99, false, {100}, 10, false},
        {"Fencing doubles a dagger's chance on a stab: 19 of 20", "Dagger", 2, 100, 19, true, {150}, 10, true},
        {"but not on a slash: 19 of 10", "Dagger", 1, 100, 19, true, {100}, 20, false},
        {"nor on a heavy slash", "Dagger", 3, 100, 19, true, {120}, 22, false},
        {"Fencing on a fast stab: (10 + 5) × 2, so 29 is critical", "Dagger", 4, 100, 29, true, {150}, 14, true},
        {"without Fencing the dagger's fast stab is 15", "Dagger", 4, 100, 29, false, {100}, 14, false},
        {"a critical adds v + round(50 × v / 100): 7 gives 11, not 10", "Sword", 1, 7, 0, false, {11}, 20, true},
        {"a blunt weapon always slashes", "Mace", 4, 100, 99, false, {100}, 20, false},
        {"no weapon is never critical", "", 1, 100, 0, false, {100}, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        engine::OrderedMap<SkillId, int> skills;
        // The level is 0 and still doubles the chance: having the skill in the map is what counts.
        if (c.Fencing) skills[SkillId::Fencing] = 0;
        auto& hero = MakeHero(*c.Weapon ? std::vector<std::string>{c.Weapon} : std::vector<std::string>{}, skills);
        hero.State->Damage = {Damage(c.Roll, ElementId::Physic)};
        // The strikes before the tested one get a 99, above any chance in the table, so none of
        // them is critical. For step 3 with a critical roll of 0 the queue is 99, 99, 0.
        std::vector<int> rolls(static_cast<std::size_t>(c.Step - 1), 99);
        rolls.push_back(c.CriticalRoll);
        Rolls(rolls);
        for (int i = 1; i < c.Step; ++i) Strike(hero);
        // Read after the leading strikes, which have already paid. No frame passes between
        // strikes, so nothing recovers: a sword's fourth strike starts from 300 - 20 - 10 - 22 =
        // 248 and leaves 234.
        float before = hero.State->Stamina;
        // The reference points into the strike's effect object, so it is read before any frame
        // runs and before the hero is destroyed.
        auto& step = Strike(hero);
        std::vector<int> values;
        for (const auto& e : step.Damage) values.push_back(e.Value);
        EXPECT_EQ(values, c.Damage);
        EXPECT_FLOAT_EQ(before - hero.State->Stamina, c.Stamina);
        EXPECT_EQ(step.HasTag(ActionTag::Critical), c.Critical);
        EXPECT_EQ(step.Source, hero.Id);
        EXPECT_EQ(step.Target, Dummy->Id);
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(HumanoidTest, ShotsRollTheirCriticalAndLandByThemselves) {
    auto& hero = MakeHero({"Bow"});
    Rolls({9});
    hero.Attack(*Dummy);
    // A bow's strike is built on "Shot" instead of "Slash". No "Hit" follows, because the
    // fixture's ShotBow effect schedules its own impact, which reaches the target within two
    // frames.
    hero.OnAnimationEvent("Shot");
    EXPECT_EQ(Step(hero).Damage.at(0).Value, 150);
    EXPECT_TRUE(Step(hero).HasTag(ActionTag::Critical));
    EXPECT_FLOAT_EQ(hero.State->Stamina, 280);
    Frames(2);
    EXPECT_FLOAT_EQ(Dummy->State->Health, 100000 - 150);
}

TEST_F(HumanoidTest, TheTrainingEmptiesStrikesOutsideItsAttackSteps) {
    RecordingTraining training;
    TrainingHooks::Instance = &training;
    // Damage is kept in the Attack and Finish steps and emptied in Block and Charge. The strike
    // itself still happens, so its step exists and can be inspected in every case.
    for (auto [step, empty] : {std::pair{TrainingStep::Attack, false},
                               {TrainingStep::Block, true},
                               {TrainingStep::Charge, true},
                               {TrainingStep::Finish, false}}) {
        training.Current = step;
        auto& hero = MakeHero({"Sword"});
        EXPECT_EQ(Strike(hero).Damage.empty(), empty);
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(HumanoidTest, TheHitBangsTheStrikeAndRestoresTheSpeed) {
    auto& hero = MakeHero({"Sword"});
    hero.State->Speed = 50;
    hero.InitEquipment();
    // The first roll, 99, decides the critical and keeps the blow at a plain 100.
    Rolls({99, 5});
    hero.Attack(*Dummy);
    hero.OnAnimationEvent("Slash");
    // The blow itself never plays slower than normal.
    EXPECT_FLOAT_EQ(hero.Animator->GetFloat("Speed"), 1);
    hero.OnAnimationEvent("Hit");
    EXPECT_FLOAT_EQ(hero.Animator->GetFloat("Speed"), 0.5f);
    // The effect does not land by itself, so the damage depends on the "Hit" above; the frames
    // give the impact time to be applied.
    Frames(2);
    EXPECT_FLOAT_EQ(Dummy->State->Health, 100000 - 100);
}

TEST_F(HumanoidTest, AHitAfterTheTargetDiedDropsTheStrike) {
    auto& hero = MakeHero({"Sword"});
    hero.Attack(*Dummy);
    hero.OnAnimationEvent("Slash");
    // A handle rather than a pointer, because it reads as null once its object is destroyed, and
    // that is what is checked after the hit.
    engine::Handle<engine::GameObject> fx = hero.LastFx()->GetGameObject();
    // The target dies between the swing and the hit, when the effect already exists. The hit then
    // has to remove it and forget it instead of landing it.
    Dummy->State->Health = 0;
    hero.OnAnimationEvent("Hit");
    EXPECT_EQ(fx.Get(), nullptr);
    EXPECT_EQ(hero.LastFx(), nullptr);
    EXPECT_FLOAT_EQ(hero.Animator->GetFloat("Speed"), 1);
}

TEST_F(HumanoidTest, AnUnknownEffectLogsAndTheStrikeDoesNothingMore) {
    auto& hero = MakeHero({"Sword"});
    // Cleared after the hero is made, so only the lookup by name at the strike fails. The events
    // that follow must cope with there being no effect.
    Fx->ActionAnimations.clear();
    testsupport::LogCapture log;
    hero.Attack(*Dummy);
    hero.OnAnimationEvent("Slash");
    hero.OnAnimationEvent("Hit");
    EXPECT_EQ(hero.LastFx(), nullptr);
    EXPECT_TRUE(log.Has("Error: Fx not found: Slash1H"));
}

struct StaminaCase {
    const char* Name;
    std::function<void(Humanoid&)> Hold;
    float Start;
    float After;  // one second later
    bool StillHeld;
};

// The greatsword makes charging possible and the shield gives a block, so one outfit serves all
// cases. Sixteen frames are one second, and recovery at 40 a second is 2.5 a frame.
TEST_F(HumanoidTest, StaminaDrainsWhileHeldAndRecoversOtherwise) {
    std::vector<StaminaCase> cases = {
        {"recovers 40 a second", [](Humanoid&) {}, 100, 140, false},
        {"stops at the maximum", [](Humanoid&) {}, 290, 300, false},
        {"a strike's debt recovers from below 0", [](Humanoid&) {}, -10, 30, false},
        {"blocking recovers 50 % slower", [](Humanoid& h) { h.Block(); }, 100, 120, true},
        {"evading drains 60 a second", [](Humanoid& h) { h.StartEvasion(); }, 100, 40, true},
        // Out after half a second (the frame that would go below 0), then 7 frames of recovery.
        {"an evasion out of stamina stops", [](Humanoid& h) { h.StartEvasion(); }, 30, 17.5f, false},
        {"charging drains 35 a second", [](Humanoid& h) { h.Charge(); }, 100, 65, true},
        {"a charge out of stamina lets go", [](Humanoid& h) { h.Charge(); }, 20, 15, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& hero = MakeHero({"Greatsword", "Shield"});
        hero.State->Stamina = c.Start;
        c.Hold(hero);
        Frames(16);
        EXPECT_NEAR(hero.State->Stamina, c.After, 1e-3);
        // Blocking, evading and charging all count as busy, so this tells whether the hold
        // survived the second.
        EXPECT_EQ(hero.IsBusy(), c.StillHeld);
        Scene().Destroy(hero.GetGameObject());
    }
}

// The full price of a slash, 20, must be there before the tap. A refused tap leaves no trace: no
// action begins and no effect name is set.
TEST_F(HumanoidTest, TooLittleStaminaIgnoresTaps) {
    auto& hero = MakeHero({"Sword"});
    hero.State->Stamina = 19.9f;
    hero.Attack(*Dummy);
    EXPECT_FALSE(hero.IsBusy());
    EXPECT_TRUE(hero.FxName.empty());
    hero.State->Stamina = 20;
    hero.Attack(*Dummy);
    EXPECT_EQ(hero.FxName, "Slash1H");
}

TEST_F(HumanoidTest, BlocksHoldWithTheShieldOrTheWeaponAndEndOnATap) {
    for (auto [items, anchor] : {std::pair{std::vector<std::string>{"Sword", "Shield"}, "Shield"},
                                 {std::vector<std::string>{"Sword"}, "Custom0"}}) {
        SCOPED_TRACE(anchor);
        auto& hero = MakeHero(items);
        hero.Block();
        EXPECT_TRUE(hero.IsBlocked());
        // The block is anchored to the shield when one is worn, otherwise to the weapon's own
        // anchor, and the animation state follows the same choice.
        EXPECT_EQ(hero.ShieldTransform->Name, anchor);
        EXPECT_EQ(hero.Animator->GetCurrentStateName(0),
                  std::string(anchor) == "Shield" ? "BlockShield" : "BlockWeapon");
        // Busy blocking: no evasion, no charge, no skill.
        hero.StartEvasion();
        hero.Charge();
        EXPECT_FALSE(hero.Evasion);
        EXPECT_FALSE(hero.Charging());
        // A tap to attack ends the block and strikes.
        hero.Attack(*Dummy);
        EXPECT_FALSE(hero.IsBlocked());
        EXPECT_EQ(hero.FxName, "Slash1H");
        // Striking: no block.
        hero.Block();
        EXPECT_FALSE(hero.IsBlocked());
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(HumanoidTest, ABlockedBlowCostsStaminaAndAnEvadedOneMisses) {
    auto& hero = MakeHero({"Sword", "Shield"});
    hero.State->Blocking = 10;
    hero.State->BlockingStamina = 20;
    hero.State->Stamina = 5;
    hero.Block();
    UnitAction blow;
    blow.Source = Dummy->Id;
    blow.Target = hero.Id;
    blow.Damage = {{30, ElementId::Physic}};
    // With only 5 stamina left the block takes 2 off the 30, and the stamina stops at 0 instead of
    // going negative.
    EXPECT_EQ(hero.ApplyAction(blow), 28);
    EXPECT_FLOAT_EQ(hero.State->Stamina, 0);

    // Evasion is refused while blocking, so the block has to end first. Stamina is at 0 here and
    // the evasion still starts; running out ends it only as frames pass.
    hero.UnBlock();
    hero.StartEvasion();
    EXPECT_TRUE(hero.IsEvaded());
    EXPECT_EQ(hero.Animator->GetCurrentStateName(1), "Dodge");
    hero.StopEvasion();
    EXPECT_FALSE(hero.IsEvaded());
}

// Two frames are 125 ms and three are 187.5 ms, logged as 187. The window is 140 ms at level 0 and
// 180 ms at level 4, so three frames miss both.
struct ParryCase {
    const char* Name;
    int Level;
    int Frames;  // of 1/16 s from the parry to the blow
    bool Evaded;
    const char* Log;  // "" for none
};

TEST_F(HumanoidTest, AParryEvadesBlowsInItsWindowAndCountersWithATripleStab) {
    std::vector<ParryCase> cases = {
        {"at once", 0, 0, true, "0 ms"},
        {"125 ms of a 140 ms window", 0, 2, true, "125 ms"},
        {"187 ms is too late at level 0", 0, 3, false, "187 ms"},
        {"but within 180 ms at level 4? no: 187 is still later", 4, 3, false, "187 ms"},
        {"a level past the list reads its last window", 9, 2, true, "125 ms"},
        {"long after: no log line", 0, 40, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Name);
        auto& hero = MakeHero({"Dagger"}, {{SkillId::Parry, c.Level}});
        EXPECT_TRUE(hero.UseSkill(SkillId::Parry, c.Level));
        EXPECT_FLOAT_EQ(hero.State->Stamina, 280);
        // The parry only notes its moment and does not occupy the hero, which leaves the counter
        // free to start when a blow comes.
        EXPECT_FALSE(hero.IsBusy());
        Frames(c.Frames);
        testsupport::LogCapture log;
        // This query has effects: inside the window it starts the TripleStab counter, and it logs
        // the delay unless the blow comes long after. The log is captured just before it, and the
        // checks below depend on it having run.
        EXPECT_EQ(hero.IsEvaded(), c.Evaded);
        if (*c.Log) EXPECT_TRUE(log.Has(std::string("Info: ") + c.Log));
        else EXPECT_TRUE(std::ranges::none_of(log.Lines, [](const std::string& l) { return l.ends_with(" ms"); }));
        // The counter costs nothing and plays as a skill.
        EXPECT_EQ(hero.IsAction(), c.Evaded);
        EXPECT_EQ(hero.FxName, c.Evaded ? "TripleStab" : "");
        // Only the parry's 20 is missing, less what has recovered since: after two frames 280 + 5
        // = 285, and after forty 280 + 100 is capped at 300.
        EXPECT_FLOAT_EQ(hero.State->Stamina, std::min(300.0f, 280 + 40 * static_cast<float>(c.Frames) / 16));
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(HumanoidTest, AHeroWithoutParryNeverParries) {
    auto& hero = MakeHero({"Dagger"});
    // Using the skill succeeds even for a hero who has not learned it; the missing entry in the
    // skill map is what keeps the blow from being evaded.
    EXPECT_TRUE(hero.UseSkill(SkillId::Parry, 0));
    EXPECT_FALSE(hero.IsEvaded());
}

TEST_F(HumanoidTest, TheTripleStabCounterRollsItsCritical) {
    for (auto [roll, value, critical] : {std::tuple{24, 150, true}, {25, 100, false}}) {
        auto& hero = MakeHero({"Dagger"}, {{SkillId::Parry, 0}});
        hero.UseSkill(SkillId::Parry, 0);
        // Asking is what starts the counter. ASSERT leaves the test on failure, since without a
        // counter there would be no strike for Step to read below.
        ASSERT_TRUE(hero.IsEvaded());
        hero.OnAnimationEvent("Slash");
        // The counter rolls on "Hit", not on "Slash", so the roll is queued between the two. Its
        // threshold is 25: 24 is critical for 150 and 25 leaves the plain 100.
        Rolls({roll});
        hero.OnAnimationEvent("Hit");
        EXPECT_EQ(Step(hero).Damage.at(0).Value, value);
        EXPECT_EQ(Step(hero).HasTag(ActionTag::Critical), critical);
        Scene().Destroy(hero.GetGameObject());
    }
}

TEST_F(HumanoidTest, SkillsPayTheirStaminaAndRollTheirChances) {
    auto& hero = MakeHero({"Sword"}, {{SkillId::PowerSlash1H, 1}, {SkillId::MortalBlow, 2}});
    EXPECT_TRUE(hero.UseSkill(SkillId::PowerSlash1H, 1));
    EXPECT_EQ(hero.FxName, "PowerSlash1H");
    EXPECT_FALSE(hero.UseSkill(SkillId::MortalBlow, 2));  // busy
    hero.OnAnimationEvent("Slash");
    EXPECT_EQ(Step(hero).Damage.at(0).Value, 225);  // + 125 %
    // The skill costs 30 of the 300. The refused MortalBlow took nothing.
    EXPECT_FLOAT_EQ(hero.State->Stamina, 270);
    hero.SetAction(false);

    // MortalBlow at level 2: chance 60, effect 250 %.
    for (auto [roll, value, tag] : {std::tuple{59, 350, ActionTag::Critical}, {60, 100, ActionTag::Missed}}) {
        EXPECT_TRUE(hero.UseSkill(SkillId::MortalBlow, 2));
        hero.OnAnimationEvent("Slash");
        // Like the counter, MortalBlow rolls on "Hit". A 59 is below the chance of 60 and gives
        // 100 + 250 % = 350; a 60 fails, keeps the value at 100 and carries Missed as its only
        // tag.
        Rolls({roll});
        hero.OnAnimationEvent("Hit");
        EXPECT_EQ(Step(hero).Damage.at(0).Value, value);
        EXPECT_EQ(Step(hero).Tags, std::vector<ActionTag>{tag});
        hero.SetAction(false);
    }

    // One short of the price of 30. The second refusal below has full stamina, so there only the
    // dead target can be the cause.
    hero.State->Stamina = 29;
    EXPECT_FALSE(hero.UseSkill(SkillId::PowerSlash1H, 1));
    EXPECT_FALSE(hero.IsBusy());
    Dummy->State->Health = 0;
    hero.State->Stamina = 300;
    EXPECT_FALSE(hero.UseSkill(SkillId::PowerSlash1H, 1));  // no living target
}

TEST_F(HumanoidTest, TheHeroAccruesMasteryOnlyInARealBattle) {
    auto expected = GameParams::Instance->EquipmentBalance.WeaponMastery.Evaluate(0);
    auto& hero = MakeHero({"Sword"}, {{SkillId::PowerSlash1H, 0}}, true);
    // Making the current hero has already entered the equipped weapon at 0; at() would throw if
    // the entry were missing.
    EXPECT_EQ(HeroData->WeaponMastery.at("Sword"), 0);
    hero.Attack(*Dummy);
    hero.SetAction(false);
    // Mastery is credited by the attack itself: no "Slash" or "Hit" has been raised. A skill adds
    // the same amount as a plain strike.
    EXPECT_FLOAT_EQ(HeroData->WeaponMastery.at("Sword"), expected);
    hero.UseSkill(SkillId::PowerSlash1H, 0);
    EXPECT_FLOAT_EQ(HeroData->WeaponMastery.at("Sword"), 2 * expected);
    // Close enough to the top that one more strike would overshoot, which shows that mastery is
    // capped at 1.
    HeroData->WeaponMastery["Sword"] = 0.9999f;
    hero.SetAction(false);
    hero.Attack(*Dummy);
    EXPECT_FLOAT_EQ(HeroData->WeaponMastery.at("Sword"), 1);

    RecordingTraining training;
    TrainingHooks::Instance = &training;
    auto& trainee = MakeHero({"Axe"}, {}, true);
    trainee.Attack(*Dummy);
    EXPECT_FALSE(HeroData->WeaponMastery.contains("Axe"));
    // Training is switched off again, so that the last check depends only on the hero not being
    // the current one.
    TrainingHooks::Instance = nullptr;
    auto& stranger = MakeHero({"Mace"});
    stranger.Attack(*Dummy);
    // MakeHero has replaced HeroData with the stranger's, while Profile::Hero is still the axe
    // trainee, so the profile is what must be read here.
    EXPECT_FALSE(Profile::Hero->WeaponMastery.contains("Mace"));
}

TEST_F(HumanoidTest, TheKitsClipsStrikeLandAndEndTheAction) {
    auto& hero = MakeHero({"Sword"});
    Animate(hero);
    Rolls({99, 5});
    hero.Attack(*Dummy);
    // From here the clip raises the events and ends the action without help. A quarter of a second
    // in, the strike is still playing; after a full second it has landed and finished.
    Frames(4);
    EXPECT_TRUE(hero.IsBusy());
    Frames(12);
    EXPECT_FALSE(hero.IsBusy());
    EXPECT_FLOAT_EQ(Dummy->State->Health, 100000 - 100);
    // The strike paid its 20 and recovery caught up again.
    EXPECT_FLOAT_EQ(hero.State->Stamina, 300);
}

TEST_F(HumanoidTest, AGoblinStrikesWithItsOwnAttackAndItsEffectLandsByItself) {
    auto& goblin = MakeHero({});
    // Without a weapon, the trigger and effect named in the state decide the attack. "Arrow" is
    // one of the fixture's effects that land by themselves, so no "Hit" is needed.
    goblin.State->AttackTrigger = "Shot";
    goblin.State->AttackFxName = "Arrow";
    Animate(goblin);
    goblin.Attack(*Dummy);
    EXPECT_EQ(goblin.FxName, "Arrow");
    EXPECT_TRUE(goblin.IsBusy());
    // The bow is drawn for half a second; the loosing raises "Slash", which pays the strike, and the
    // clip ends at 0.8 s; no critical is rolled.
    Frames(7);
    EXPECT_FLOAT_EQ(goblin.State->Stamina, 300);
    // Ten frames are 0.625 s, just past the loosing at 0.5 s. The 20 has been paid, and at 2.5 a
    // frame the few frames since cannot have restored it.
    Frames(3);
    EXPECT_LT(goblin.State->Stamina, 300);
    Frames(6);
    EXPECT_FALSE(goblin.IsBusy());
    EXPECT_FLOAT_EQ(Dummy->State->Health, 100000 - 100);
    EXPECT_EQ(goblin.Combo(), 0);
}

}  // namespace
}  // namespace thornvale::testing
