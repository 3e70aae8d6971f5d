// The battle-flow commands of the designers' command line: the level reward applied to a profile,
// and a whole location simulated with a scripted player, the battle bot among them.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "unit/tool/ToolFixture.h"

namespace {

// Runs the reward and simulate commands as child processes and checks the JSON they print.
// Profiles, locations and heroes are written to the test's temporary folder or passed inline, in
// single quotes because the command line goes through a shell. StartHero takes a hero out of the
// defaults command for the bot's battles, and Outcome boils their timelines down to a win and a
// time. The simulations pass a --seed, since the assertions name exact stages, times and winners.
// A null Reward in the output means that the simulated seconds ran out before the location was
// finished.
struct FlowToolTest : testsupport::ToolFixture {
    // A preset as the hero selection hands it over: its own kit and three apples.
    engine::Json StartHero(const std::string& nickname) {
        // Read from the tool rather than copied here, so the bot's battles follow a change to the
        // presets.
        const auto defaults = engine::ParseJson(Tool("defaults").Out);
        // Taken by value: the apples are added to a copy, as the parsed defaults are const.
        for (auto hero : defaults["StartHeroes"])
            if (hero["Nickname"] == nickname) {
                // Three entries of one apple each, not one entry with a count of three.
                for (int i = 0; i < 3; ++i) hero["Equipped"].push_back({{"Id", "RedApple"}, {"Count", 1}});
                return hero;
            }
        // The fatal gtest macros need a function returning void, so this records the failure and
        // returns null; the caller carries on with a hero file that holds only "null".
        ADD_FAILURE() << "no preset " << nickname;
        return {};
    }
};

// Min equals Max and both chances are 100, so the rolled reward is fixed and the command needs no
// seed. The profile has no statistics, which is what makes this a first victory and lets the
// one-time apples join the gold.
TEST_F(FlowToolTest, RewardOfAFirstVictoryWithTheExpBonusIsSavedAndLeadsToTheMap) {
    auto profile = Write("profile.json", R"({"Heroes":[{"Id":"Hero","Exp":5}],"Items":[]})");
    auto location =
        Write("location.json",
              R"({"Id":"Forest.Main.2","Reward":{"RegularItems":[{"Id":"Gold","Min":10,"Max":10,"Chance":100}],
        "OneTimeItems":[{"Id":"RedApple","Min":2,"Max":2,"Chance":100}]}})");
    auto run = Tool(
        "reward " + profile + " " + location +
        R"( '{"Success":true,"Exp":15,"AdReward":"Exp","Collected":[{"Id":"WolfSkin","Count":1},{"Id":"WolfSkin","Count":2}]}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    EXPECT_EQ(out["Exp"], 22);  // 15 × 1.5 = 22.5, halves to even
    EXPECT_EQ(out["ExpText"], "+22 exp");
    EXPECT_EQ(out["Caption"], "LevelReward.Victory");
    EXPECT_EQ(out["RewardItems"].size(), 2u);
    ASSERT_EQ(out["CollectedItems"].size(), 1u);
    // The two WolfSkin entries are merged into one: 1 + 2 = 3.
    EXPECT_EQ(out["CollectedItems"][0]["Count"], 3);
    EXPECT_EQ(out["Notices"], engine::Json::parse(R"(["Trader","Quest"])"));
    EXPECT_EQ(out["Saved"], true);
    EXPECT_EQ(out["Continue"], engine::Json::parse(R"({"Scene":"Main","OnStart":"Map"})"));
    // The rounded bonus is what gets added: 5 + 22 = 27.
    EXPECT_EQ(out["Profile"]["Heroes"][0]["Exp"], 27);
    // Without this flag the loop would pass just as well when no CompleteLocation event was sent.
    bool completed = false;
    for (const auto& event : out["Events"])
        if (event["Event"] == "CompleteLocation") {
            completed = true;
            EXPECT_TRUE(event["Parameters"]["Retries"].is_null());
        }
    EXPECT_TRUE(completed) << out["Events"].dump();
}

// Training is given by its id in place of a location file. Both outcomes run on the same hero: a
// victory pays 10 gold and 3 apples, a defeat pays nothing, and neither leaves a location in the
// statistics.
TEST_F(FlowToolTest, TheTrainingRewardIsItsGoldAndApplesWithoutStatisticsAndTheSoundIsTheOneThatPlayed) {
    auto profile = Write("profile.json", R"({"Heroes":[{"Id":"Hero"}],"Items":[]})");
    struct Case {
        bool Success;
        const char* Reward;
    };
    for (const auto& c : {Case{true, R"([{"Id":"Gold","Count":10},{"Id":"RedApple","Count":3}])"}, Case{false, "[]"}}) {
        auto run = Tool("reward " + profile + " Training '{\"Success\":" + (c.Success ? "true" : "false") + "}'");
        ASSERT_EQ(run.Status, 0) << run.Err;
        auto out = engine::ParseJson(run.Out);
        // Reduced to id and count, so other fields of an item do not matter here, but the order of
        // the items does.
        std::vector<std::pair<std::string, int>> reward;
        for (const auto& item : out["RewardItems"]) reward.emplace_back(item["Id"], item["Count"]);
        std::vector<std::pair<std::string, int>> expected;
        for (const auto& item : engine::ParseJson(c.Reward)) expected.emplace_back(item["Id"], item["Count"]);
        EXPECT_EQ(reward, expected) << c.Success;
        EXPECT_TRUE(out["Profile"]["Statistics"]["Locations"].empty());
        // The whole array is compared: a second sound fails the test as surely as a wrong Arg.
        // Success goes in through the command line and has to come back as Arg.
        EXPECT_EQ(out["Sounds"], engine::Json::parse(std::string(R"([{"Cue":"OnLevelComplete","Arg":)") +
                                                     (c.Success ? "true" : "false") + "}]"));
    }
}

// The Kill player needs no script, so this covers the whole course of a location: five stages, the
// leader in the fourth, the chest in the fifth, then the reward.
TEST_F(FlowToolTest, SimulateKillsEveryStageAndEndsOnTheReward) {
    auto run = Tool(
        R"(--seed 3 simulate Forest.Main.1 '{"Id":"Hero"}' '{"Player":{"Kind":"Kill","After":0.25,"Spacing":0.25}}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    std::vector<std::string> stages;
    // A stage is named here by its first unit only; further units in the same stage are not looked
    // at.
    for (const auto& entry : out["Timeline"])
        if (entry["Event"] == "Stage") stages.push_back(entry["Units"][0]["Kind"].get<std::string>());
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(stages[3], "WolfLeader");
    EXPECT_EQ(stages[4], "Chest");
    // Nothing may be logged after the reward, so it is looked for at the very end of the timeline.
    const auto& last = out["Timeline"].back();
    EXPECT_EQ(last["Event"], "LevelReward");
    EXPECT_EQ(out["Reward"]["Caption"], "LevelReward.Victory");
}

TEST_F(FlowToolTest, SimulateWithAnIdleHeroLosesTheBattle) {
    auto run = Tool(R"(--seed 3 simulate Forest.Main.1 '{"Id":"Hero"}' '{"Seconds":300,"Player":{"Kind":"Idle"}}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    // Stops here if 300 seconds were not enough for the hero to fall, since the checks below read
    // inside the reward.
    ASSERT_FALSE(out["Reward"].is_null());
    EXPECT_EQ(out["Reward"]["Caption"], "LevelReward.Defeat");
    EXPECT_EQ(out["Reward"]["Continue"]["Scene"], "Main");
    bool died = false;
    // Ors over the events, because the position of HeroDied among them is not part of the rule.
    for (const auto& event : out["Reward"]["Events"]) died = died || event["Event"] == "HeroDied";
    EXPECT_TRUE(died) << out["Reward"]["Events"].dump();
}

TEST_F(FlowToolTest, AScriptedPlayerKillsWhenItsStepsSay) {
    auto run = Tool(
        R"(--seed 3 simulate Forest.Main.1 '{"Id":"Hero"}' '{"Seconds":6,"Player":{"Kind":"Script","Steps":[{"t":1,"do":"BlockHit"},{"t":2,"do":"KillEnemy"}]}}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    EXPECT_TRUE(out["Reward"].is_null());  // six seconds do not finish the location
    std::vector<std::pair<float, std::string>> entries;
    for (const auto& entry : out["Timeline"])
        entries.emplace_back(entry["t"].get<float>(), entry["Event"].get<std::string>());
    // Guards the index below, which would otherwise read past the end.
    ASSERT_GE(entries.size(), 2u);
    // Only one entry may come before the death, so the BlockHit at second 1 must not kill. The
    // time is compared exactly, which works because 2 has an exact float form: the kill has to be
    // logged at 2, not a frame later.
    EXPECT_EQ(entries[1], std::make_pair(2.0f, std::string("Died")));
}

// The hero starts with two apples. The script eats one at second 1 and asks for a Cake he does not
// carry at 1.5, which must neither fail the run nor touch the apples, so one is left.
TEST_F(FlowToolTest, AScriptedPlayerEatsFromTheItemStripAsATapWould) {
    // One apple eaten, then every stage killed so the reward shows the saved hero.
    std::string steps = R"({"t":1,"do":"Consume","Item":"RedApple"},{"t":1.5,"do":"Consume","Item":"Cake"})";
    // Kills at 2, 5, 8 and so on up to 77, 26 in all, well within the 90 seconds. Each step brings
    // its own leading comma, which keeps the list valid JSON after the two Consume steps.
    for (int t = 2; t < 80; t += 3) steps += R"(,{"t":)" + std::to_string(t) + R"(,"do":"KillEnemy"})";
    // The hero and the options are two shell arguments. The second is opened here and closed after
    // the steps, where the brackets end Steps, Player and the options in turn.
    auto run = Tool(R"(--seed 3 simulate Forest.Main.1 '{"Id":"Hero","Equipped":[{"Id":"RedApple","Count":2}]}' )"
                    R"('{"Seconds":90,"Player":{"Kind":"Script","Steps":[)" +
                    steps + "]}}'");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    ASSERT_FALSE(out["Reward"].is_null());
    const auto& equipped = out["Reward"]["Profile"]["Heroes"][0]["Equipped"];
    // Stops unless exactly one entry is left, so neither a Cake nor a second stack of apples has
    // appeared.
    ASSERT_EQ(equipped.size(), 1u);
    EXPECT_EQ(equipped[0]["Id"], "RedApple");
    EXPECT_EQ(equipped[0]["Count"], 1);
}

// The bot's battles, from the outcome: whether it won and when the battle completed.
struct Fought {
    // False for a lost battle and also for one that never completed; Time tells the two apart.
    bool Won = false;
    // Seconds into the battle; stays 0 when the timeline has no Complete entry.
    float Time = 0;
};

// Returns at the first Complete entry. A battle cut off by the time limit has none and yields the
// default: not won, at time 0.
Fought Outcome(const engine::Json& out) {
    for (const auto& entry : out["Timeline"])
        if (entry["Event"] == "Complete") return {entry["Success"].get<bool>(), entry["t"].get<float>()};
    return {};
}

// At the frame rate a battle asks for, so the bot reacts as quickly as a player's finger.
constexpr const char* BotScript = R"( '{"Dt":0.015625,"Seconds":600,"Player":{"Kind":"Fight"}}')";

// Both seeds must win. The check is not fatal, so a loss on seed 1 still lets seed 2 run and the
// message tells which one failed.
TEST_F(FlowToolTest, TheBowPresetShootsItsWayThroughTheFirstForestLocation) {
    // An evading archer spends stamina faster than it comes back: waiting for a charge stalled her.
    auto file = Write("hawk.json", StartHero("HawkEye").dump());
    for (int seed : {1, 2}) {
        // BotScript begins with a space and carries its own quotes, so it can follow the file name
        // directly. Its 600 seconds in steps of 0.015625, which is 1/64, come to 38400 frames at
        // most.
        auto run = Tool("--seed " + std::to_string(seed) + " simulate Forest.Main.1 " + file + BotScript);
        ASSERT_EQ(run.Status, 0) << run.Err;
        EXPECT_TRUE(Outcome(engine::ParseJson(run.Out)).Won) << "seed " << seed;
    }
}

TEST_F(FlowToolTest, TheFirstPresetWithItsStartKitWinsTheSecondAndThirdForestLocations) {
    // A new player goes on with the hero he chose; the bot won these on every seed it was measured on.
    auto file = Write("stone.json", StartHero("StoneHead").dump());
    // Two locations with two seeds each make four separate processes, all given the same hero
    // file.
    for (const char* location : {"Forest.Main.2", "Forest.Main.3"})
        for (int seed : {1, 2}) {
            auto run = Tool("--seed " + std::to_string(seed) + " simulate " + location + " " + file + BotScript);
            ASSERT_EQ(run.Status, 0) << run.Err;
            EXPECT_TRUE(Outcome(engine::ParseJson(run.Out)).Won) << location << ", seed " << seed;
        }
}

TEST_F(FlowToolTest, TheBotWinsTheFirstForestLocationWithTheHeroTheBalanceTestBuildsForIt) {
    auto hero = Tool("evaluate-hero Forest.Main.1 0");
    ASSERT_EQ(hero.Status, 0) << hero.Err;
    // Written just as evaluate-hero printed it, so this also proves that simulate reads that
    // command's output as a hero.
    auto file = Write("hero.json", hero.Out);
    for (int seed : {1, 2}) {
        auto run = Tool("--seed " + std::to_string(seed) + " simulate Forest.Main.1 " + file + BotScript);
        ASSERT_EQ(run.Status, 0) << run.Err;
        auto out = engine::ParseJson(run.Out);
        EXPECT_TRUE(Outcome(out).Won) << "seed " << seed;
        EXPECT_EQ(out["Reward"]["Caption"], "LevelReward.Victory");
    }
}

// The counterpart of the winning runs: with the same bot and the same preset, Forest.Main.10 has
// to end in defeat, so a bot that wins everywhere would be noticed.
TEST_F(FlowToolTest, TheBotLosesALocationFarAboveAStartHero) {
    auto file = Write("start.json", StartHero("StoneHead").dump());
    auto run = Tool("--seed 1 simulate Forest.Main.10 " + file + BotScript);
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    const auto outcome = Outcome(out);
    EXPECT_FALSE(outcome.Won);
    EXPECT_GT(outcome.Time, 0);  // it fought and fell, rather than running out of time
    EXPECT_EQ(out["Reward"]["Caption"], "LevelReward.Defeat");
}

TEST_F(FlowToolTest, TheTrainingSimulatedByAScriptShowsEachStepWithItsButtonsAndEquipment) {
    auto run = Tool(
        R"(--seed 1 simulate Training '{"Id":"Hero","Nickname":"StoneHead"}' '{"Seconds":13,"Player":{"Kind":"Script","Steps":[)"
        R"({"t":1,"do":"KillEnemy"},{"t":5,"do":"BlockHit"},{"t":6,"do":"BlockHit"},{"t":6.5,"do":"EvadeHit"},)"
        R"({"t":7,"do":"BlockHit"},{"t":8,"do":"EvadeHit"},{"t":9,"do":"EvadeHit"},{"t":10,"do":"EvadeHit"},)"
        R"({"t":11,"do":"KillEnemy"}]}}')");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto out = engine::ParseJson(run.Out);
    std::vector<std::string> steps;
    // Kept in timeline order, as the checks below compare them by position.
    std::vector<engine::Json> buttons, equipped;
    for (const auto& entry : out["Timeline"]) {
        if (entry["Event"] == "Step")
            steps.push_back(entry["Step"].get<std::string>() + " " + entry["Task"].get<std::string>());
        if (entry["Event"] == "Buttons") buttons.push_back(entry["Shown"]);
        if (entry["Event"] == "Equip") equipped.push_back(entry["Items"]);
        if (entry["Event"] == "Stage") {
            // Checked inside the loop, so it holds for each stage that the training brings up.
            EXPECT_EQ(entry["Units"][0]["Kind"], "Scarecrow");
        }
    }
    // The evasion before the block step is over counts for nothing.
    EXPECT_EQ(steps, (std::vector<std::string>{"Attack Training.Attack", "Block Training.Block", "Evade Training.Evade",
                                               "Charge Training.Charge", "Eat Training.Eat"}));
    ASSERT_EQ(buttons.size(), 5u);
    EXPECT_EQ(buttons[0], engine::Json::parse(R"(["MeleeHitButton"])"));
    EXPECT_EQ(buttons[1], engine::Json::parse(R"(["BlockButton"])"));
    EXPECT_EQ(buttons[2], engine::Json::parse(R"(["EvadeButton"])"));
    EXPECT_EQ(buttons[3], engine::Json::parse(R"(["ChargedSlash"])"));
    // Three sets for five steps: the equipment changes only with some of them.
    ASSERT_EQ(equipped.size(), 3u);
    EXPECT_EQ(equipped[0], engine::Json::parse(R"(["FathersSword","FathersShield","WorkerClothes"])"));
    EXPECT_EQ(equipped[1], engine::Json::parse(R"(["RustyWoodcutterPoleaxe","WorkerClothes"])"));
    EXPECT_EQ(equipped[2],
              engine::Json::parse(R"(["HunterKnife","RedApple","GreenApple","RedApple","WorkerClothes"])"));
    // The script has nothing for the Eat step, so the 13 seconds end with the training unfinished.
    EXPECT_TRUE(out["Reward"].is_null());
}

}  // namespace
