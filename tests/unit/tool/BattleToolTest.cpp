// The battle commands of the designers' command line: a blow resolved with forced rolls, effects
// ticking, eating from the item strip.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "unit/tool/ToolFixture.h"

namespace {

using BattleToolTest = testsupport::ToolFixture;

// Min equals Max in both entries, so neither leaves anything to roll. Only the element 7 entry has
// a Duration, 30; the action in the first test names none, and the effect expected there lasts
// 3.0.
constexpr const char* Boar =
    R"({"State":{"Id":"Boar","Team":1,"Damage":[{"Min":20,"Max":20,"Element":0},{"Min":6,"Max":6,"Element":7,"Duration":30}]},"Level":2})";

TEST_F(BattleToolTest, ResolveIsTheDamageCalculatorOfTheWorkedExample) {
    auto attacker = Write("attacker.json", Boar);
    auto target = Write(
        "target.json",
        R"({"State":{"Id":"Wolf","Team":1,"HealthMax":100,"Health":100,"Resistance":[{"Value":5,"Element":0}]}})");
    auto action = Write("action.json", R"({"Damage":[{"Value":20,"Element":0},{"Value":6,"Element":7}]})");
    // The floor's roll 5 gives r = 15, then the popup's jitter.
    auto run = Tool("--rolls 5,0,0 resolve " + attacker + " " + target + " " + action);
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    EXPECT_EQ(out["Damage"], 15);
    // Health falls by the 15 alone. The 6 of element 7 is not taken at once: it appears below as
    // the effect "6/Poison".
    EXPECT_EQ(out["Target"]["Health"], 85);
    // Comparing dumped text also fixes the order of the fields and the way numbers are written,
    // such as 3.0 instead of 3, which a comparison of parsed values would let pass.
    EXPECT_EQ(out["Popups"].dump(), R"([{"On":"Target","Text":"-15","Color":"ColorPoison","FontSize":null}])");
    // An end at 103.0 with a duration of 3.0 puts the blow at time 100.
    EXPECT_EQ(out["Target"]["Effects"].dump(),
              R"([{"Property":{"Id":6,"Value":"6/Poison"},"Duration":3.0,"EndTime":103.0,"Icon":"Poison"}])");
    EXPECT_EQ(out["Hit"], true);
    EXPECT_EQ(out["Died"], false);
}

TEST_F(BattleToolTest, AHeroKilledByAnAttackerThatIsGoneNamesItAndLosesTheBattle) {
    // Registered is false for an attacker that has left the battle by the time its blow lands. Id
    // and Level must still be enough to name it, as "Boar[2]" in the event.
    auto attacker = Write("attacker.json", R"({"State":{"Id":"Boar","Team":1},"Level":2,"Registered":false})");
    // The attacker comes from a file and the rest as quoted text on the command line; the command
    // takes both forms. No rolls are forced, as 20 damage far exceeds the hero's 10 health.
    auto run = Tool("resolve " + attacker + R"( '{"State":{"Id":"Hero","Team":0,"HealthMax":10,"Health":10}}' )" +
                    R"('{"Damage":[{"Value":20,"Element":0}]}' '{"Location":"Forest.Main.3"}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    EXPECT_EQ(out["Died"], true);
    EXPECT_EQ(out["Complete"].dump(), R"({"Success":false,"Delay":1.0})");
    EXPECT_EQ(out["Events"].dump(),
              R"([{"Event":"HeroDied","Parameters":{"KilledBy":"Boar[2]","Location":"Forest.Main.3"}}])");
}

TEST_F(BattleToolTest, AKilledEnemyCreditsWisdomExperienceOnTheHeroAndDropsByTheRolls) {
    auto hero = R"('{"State":{"Id":"Hero","Team":0,"HealthMax":10,"Health":10}}')";
    auto wolf =
        R"('{"State":{"Id":"Wolf","Team":1,"HealthMax":5,"Health":5,"Exp":40,"DropItems":[{"Id":"WolfSkin","Min":1,"Max":2,"Chance":50}]}}')";
    // floor, exp popup x and y, the count (1 + 1 mod 2 = 2), the chances (yes, no), damage popup.
    auto run = Tool(std::string("--rolls 0,0,0,1,10,70,0,0 resolve ") + hero + " " + wolf +
                    R"( '{"Damage":[{"Value":9,"Element":0}]}' '{"Hero":{"Skills":{"Wisdom":0}}}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    // Wisdom must add something to the wolf's 40, but the size of the bonus is left open here.
    EXPECT_GT(out["Exp"].get<int>(), 40);
    // Two skins are tried at a chance of 50 each: the roll 10 passes and 70 does not, so one is
    // dropped. The forced rolls are used up in order, so one draw more or less in the resolver
    // would shift all those after it.
    EXPECT_EQ(out["Drops"].dump(), R"([{"Id":"WolfSkin","Count":1}])");
    // The hero's popup is second in the list, although its rolls are drawn before those of the
    // damage popup.
    EXPECT_EQ(out["Popups"][1]["On"], "Hero");
    EXPECT_EQ(out["Popups"][1]["FontSize"], 16);
    EXPECT_EQ(out["Sounds"].dump(), R"([{"Cue":"OnDeath","Arg":"Wolf"}])");
}

TEST_F(BattleToolTest, TickTracesPoisonThatNeverKills) {
    auto run = Tool(
        R"(tick '[{"State":{"HealthMax":100,"Health":20},"Effects":[{"Property":{"Id":6,"Value":"30/Poison"},"Duration":3,"EndTime":3}]}]' '{"Start":0,"Dt":0.5,"Frames":8}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto unit = engine::ParseJson(run.Out)["Units"][0];
    std::vector<double> health;
    for (const auto& frame : unit["Trace"]) health.push_back(frame["Health"].get<double>());
    // 30 poison over 3 seconds is 10 per second, or 5 per frame of 0.5. Health goes 20, 15, 10, 5,
    // and the fourth frame would reach 0 but is held at 1, where it stays after the poison has
    // ended.
    EXPECT_EQ(health, (std::vector<double>{15, 10, 5, 1, 1, 1, 1, 1}));
    // Frame 5 is at 2.5 seconds and still has the effect; frame 6 is at 3.0, its end time, and has
    // lost it.
    EXPECT_EQ(unit["Trace"][5]["Effects"], 1);
    EXPECT_EQ(unit["Trace"][6]["Effects"], 0);
}

TEST_F(BattleToolTest, TickStampsEachFrameWithItsGameTimeAndAnEffectGoesOnTheFrameOfItsEndTime) {
    auto run = Tool(
        R"(tick '[{"State":{"HealthMax":100,"Health":50},"Effects":[{"Property":{"Id":6,"Value":"3/Poison"},"Duration":1.5,"EndTime":101.5}]}]' '{"Start":100,"Dt":0.5,"Frames":4}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    std::vector<std::pair<double, int>> frames;
    for (const auto& frame : out["Units"][0]["Trace"])
        frames.emplace_back(frame["t"].get<double>(), frame["Effects"].get<int>());
    // The first frame carries the start time itself, not the start plus one step, and the effects
    // are counted after the expired ones are gone. Halves are exact in binary, so the times can be
    // compared for equality.
    EXPECT_EQ(frames, (std::vector<std::pair<double, int>>{{100, 1}, {100.5, 1}, {101, 1}, {101.5, 0}}));
}

TEST_F(BattleToolTest, ConsumeEatsOneOfTheStackAndAPotionBecomesEffects) {
    auto hero = Write("hero.json",
                      R"({"Params":{"Equipped":[{"Id":"RedApple","Count":2},{"Id":"SmallHealthPotion","Count":1}]},
                         "State":{"Team":0,"HealthMax":100,"Health":50,"StaminaMax":100,"Stamina":100}})");
    auto apple = engine::ParseJson(Tool("consume " + hero + " RedApple").Out);
    EXPECT_EQ(apple["Consumed"], true);
    // The apple heals at once, from 50 to 80, and the popup shows the same 30.
    EXPECT_EQ(apple["Hero"]["Health"], 80);
    EXPECT_EQ(apple["Equipped"][0]["Count"], 1);
    EXPECT_EQ(apple["Popups"][0]["Text"], "+30");
    EXPECT_EQ(apple["Sounds"][0]["Cue"], "OnItemConsume");

    auto potion = engine::ParseJson(Tool("consume " + hero + " SmallHealthPotion").Out);
    EXPECT_EQ(potion["Effects"][0]["Icon"], "Supplies/SmallHealthPotion");
    EXPECT_EQ(potion["Effects"][0]["Duration"], 10);
    // The only potion is used up, so its entry leaves the strip instead of staying with a count of
    // zero; the apples remain.
    EXPECT_EQ(potion["Equipped"].size(), 1u);
}

TEST_F(BattleToolTest, FxTimesABowShotAndAMeleeSwingThatWaitsForItsEvent) {
    auto target = R"("Target":{"State":{"Team":1,"HealthMax":100,"Health":100},"Body":[5,1],"Shield":[4.5,1.5]})";
    auto bow = Tool(std::string(R"(fx '{"Projectile":true,"ProjectileIsTemplate":true,"Impact":true,"Speed":10,)") +
                    R"("SwingDelay":0.25,"ImpactDelay":0.125,"DestroyDelay":0.5}' '{"Source":{"State":{"Team":0},)" +
                    R"("Weapon":[0,1],"Body":[0,1]},)" + target + R"(,"Step":{"Damage":[{"Value":10,"Element":0}]}}')");
    ASSERT_EQ(bow.Status, 0) << bow.Err;
    auto shot = engine::ParseJson(bow.Out);
    // 5 units at 10 per second after the swing and impact delays.
    EXPECT_EQ(shot["Launches"].dump(), R"([{"t":0.375,"Duration":0.5}])");
    // Launch at 0.375 plus 0.5 of flight. The delays chosen are exact binary fractions, so no
    // tolerance is needed.
    EXPECT_EQ(shot["Impacts"][0]["t"], 0.875);
    EXPECT_EQ(shot["Impacts"][0]["Damage"], 10);
    EXPECT_EQ(shot["Destroyed"], 2.375);

    // With ScheduleImpact off no timer brings the impact; it has to wait for the "Bang" that the
    // script sends at 0.5, well after the swing at 0.125.
    auto melee =
        Tool(std::string(R"(fx '{"Creation":true,"Impact":true,"ScheduleImpact":false,"SwingDelay":0.125}' )") +
             R"('{"Source":{"State":{"Team":0}},)" + target +
             R"(,"Step":{"Damage":[{"Value":10,"Element":0}]},"Seconds":3,"Steps":[{"t":0.5,"do":"Bang"}]}')");
    ASSERT_EQ(melee.Status, 0) << melee.Err;
    auto swing = engine::ParseJson(melee.Out);
    EXPECT_EQ(swing["Swing"], 0.125);
    EXPECT_EQ(swing["Impacts"].size(), 1u);
    // The target offers a body and a shield point, and this blow must land on the body.
    EXPECT_EQ(swing["Impacts"][0]["At"], "Body");
    EXPECT_GT(swing["Impacts"][0]["t"].get<double>(), 0.5);  // nothing before the event
}

// One bad entry spoils the whole list, even after a good one, and counts as wrong usage, status 2.
TEST_F(BattleToolTest, RollsMustBeNonNegativeIntegers) {
    EXPECT_EQ(Tool("--rolls 1,-2 resolve {} {} {}").Status, 2);
    EXPECT_EQ(Tool("--rolls x resolve {} {} {}").Status, 2);
}

}  // namespace
