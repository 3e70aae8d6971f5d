// The fighter command: the hero fighter driven by a script, as a designer uses it to check the
// combo, a charged volley and a parry without playing.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "unit/tool/ToolFixture.h"

namespace {

using FighterToolTest = testsupport::ToolFixture;

// A hero whose every strike rolls exactly 40, with 300 stamina and a strike cost of 20.
std::string Hero(const std::string& weapon, const std::string& skills = "{}") {
    return R"('{"Params":{"Equipped":[{"Id":")" + weapon + R"(","Count":1}],"Skills":)" + skills +
           R"(},"State":{"Id":"Hero","Team":0,"HealthMax":400,"Health":400,"StaminaMax":300,"Stamina":300,)"
           R"("StaminaRecovery":0,"Fatigue":20,"CriticalChance":5,"CriticalBonus":50,"Speed":100,)"
           R"("EvasionStamina":60,"Damage":[{"Min":40,"Max":40,"Element":0}],"Resistance":[{"Value":0,"Element":0}]}}')";
}

TEST_F(FighterToolTest, QuickTapsRunTheComboAndTheLastOneIsCritical) {
    std::string steps;
    for (int i = 0; i < 4; ++i) {
        auto t = [&](double offset) { return std::to_string(i * 0.5 + offset); };
        steps += (i ? "," : "") + std::string(R"({"t":)") + t(0) + R"(,"do":"Attack"},{"t":)" + t(0.125) +
                 R"(,"event":"Slash"},{"t":)" + t(0.25) + R"(,"event":"Hit"},{"t":)" + t(0.375) +
                 R"(,"do":"EndAction"})";
    }
    // Each strike draws its critical, then its impact the floor and the popup's jitter. The fast
    // stab's chance is 5 + 5 = 10, so its 9 is critical.
    auto run =
        Tool("--rolls 99,0,0,0,99,0,0,0,99,0,0,0,9 fighter " + Hero("FathersSword") + " '{\"Steps\":[" + steps + "]}'");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    std::vector<std::string> effects;
    for (const auto& attack : out["Attacks"]) effects.push_back(attack["Fx"]);
    EXPECT_EQ(effects, (std::vector<std::string>{"Slash1H", "Stab", "HeavySlash1H", "FastStab"}));
    std::vector<int> damage;
    std::vector<float> stamina;
    for (const auto& strike : out["Strikes"]) {
        damage.push_back(strike["Damage"][0]["Value"]);
        stamina.push_back(strike["Stamina"]);
    }
    EXPECT_EQ(damage, (std::vector<int>{40, 40, 48, 60}));
    EXPECT_EQ(stamina, (std::vector<float>{280, 270, 248, 234}));
    EXPECT_EQ(out["Strikes"][3]["Tags"].dump(), "[1]");
    EXPECT_EQ(out["Target"]["Health"], 100000 - 40 - 40 - 48 - 60);
}

TEST_F(FighterToolTest, AChargedVolleyShootsOneArrowPerStage) {
    // FathersBow charges at speed 100: stages at 1, 2 and 3 s; ChargedShot level 2 reaches three and
    // speeds them up by 10 %.
    auto run =
        Tool("fighter " + Hero("FathersBow", R"({"ChargedShot":2})") +
             R"( '{"Steps":[{"t":0,"do":"Charge"},{"t":3,"do":"Release"},{"t":3.125,"event":"ChargeRelease"}]}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    EXPECT_EQ(out["Flashes"].dump(), R"([{"t":0.9375,"Index":0},{"t":1.8125,"Index":1},{"t":2.75,"Index":2}])");
    ASSERT_EQ(out["Strikes"].size(), 1u);
    const auto& volley = out["Strikes"][0];
    EXPECT_EQ(volley["Fx"], "SpreadShot");
    EXPECT_EQ(volley["Damage"][0]["Value"], 68);  // + 70 %
    EXPECT_EQ(volley["Offset"].dump(), "[-0.25,-0.25]");
    EXPECT_EQ(volley["Nested"][1]["Offset"].dump(), "[0.25,0.25]");
    EXPECT_EQ(out["Target"]["Health"], 100000 - 3 * 68);
}

TEST_F(FighterToolTest, AParriedBlowMissesAndTheCounterStarts) {
    auto run = Tool("fighter " + Hero("StolenDagger", R"({"Parry":0})") +
                    R"( '{"Steps":[{"t":0,"do":"UseSkill","Skill":"Parry"},)"
                    R"({"t":0.125,"do":"Impact","Damage":[{"Value":30,"Element":0}]},)"
                    R"({"t":1,"do":"Impact","Damage":[{"Value":30,"Element":0}]}]}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    EXPECT_EQ(out["Skills"].dump(), R"([{"t":0.0,"Skill":"Parry","Result":true}])");
    EXPECT_EQ(out["Impacts"][0]["Evaded"], true);
    EXPECT_EQ(out["Impacts"][1]["Evaded"], false);
    EXPECT_EQ(out["Attacks"][0]["Fx"], "TripleStab");
    EXPECT_EQ(out["Log"][0], "125 ms");
    EXPECT_EQ(out["Hero"]["Stamina"], 280);
}

}  // namespace
