// The creature factory, sheet import and balance test commands of the designers' command line.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "unit/tool/ToolFixture.h"

namespace {

using BalanceToolTest = testsupport::ToolFixture;

// The kind and one number are required and the team may follow. The exit status separates two
// failures: 1 for a readable command that names an unknown creature, 2 for arguments that cannot
// be read at all.
TEST_F(BalanceToolTest, PrepareStateScalesABuiltInKindForTeamOneByDefault) {
    auto run = Tool("prepare-state Wolf 2");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto state = engine::ParseJson(run.Out);
    EXPECT_EQ(state["Id"], "Wolf");
    EXPECT_EQ(state["Team"], 1);
    // A prepared creature starts at full health. Comparing the two fields with each other leaves
    // the scaled figure itself open.
    EXPECT_EQ(state["Health"].get<double>(), state["HealthMax"].get<double>());
    EXPECT_EQ(engine::ParseJson(Tool("prepare-state Wolf 2 3").Out)["Team"], 3);

    auto missing = Tool("prepare-state Dragon 1");
    EXPECT_EQ(missing.Status, 1);
    EXPECT_EQ(missing.LastErrLine(), "Creature params missed: Dragon.");
    // One argument too few, one too many, and a word in the place of the number.
    for (const char* args : {"prepare-state Wolf", "prepare-state Wolf 1 1 1", "prepare-state Wolf high"})
        EXPECT_EQ(Tool(args).Status, 2) << args;
}

TEST_F(BalanceToolTest, CreateHumanoidDressesAGoblinRepeatablyWithASeed) {
    auto run = Tool("--seed 5 create-humanoid GoblinWarrior 3");
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto goblin = engine::ParseJson(run.Out);
    EXPECT_EQ(goblin["Prefab"], "Dummy");
    EXPECT_EQ(goblin["Race"], 1);
    EXPECT_EQ(goblin["Level"], 3);
    // Only a lower bound, as the choice of equipment is random; the exact outfit is covered by the
    // repeat below.
    EXPECT_GE(goblin["Equipped"].size(), 3u);
    EXPECT_EQ(goblin["State"]["Team"], 1);
    // The same seed must give the same text to the last byte, so nothing that changes from run to
    // run may enter the output.
    EXPECT_EQ(Tool("--seed 5 create-humanoid GoblinWarrior 3").Out, run.Out);
    EXPECT_EQ(Tool("create-humanoid Wolf 3").Status, 1);  // no appearance for a monster
}

TEST_F(BalanceToolTest, ImportsReplaceTheirListOrStopNamingRowAndColumn) {
    // Element, DropItems and Moveset are left empty in the row, which the import must accept.
    auto creatures =
        Write("creatures.csv",
              "Id,Humanoid,Health,Damage,Element,Range,Blocking,Boss,Resistance,Exp,DropItems,AttackTrigger,"
              "AttackFxName,Moveset,Delay,Combo\nBat,0,30,5,,0,0,0,1,3,,Attack,Bite,,1,2\n");
    auto run = Tool("import-creatures " + creatures);
    ASSERT_EQ(run.Status, 0) << run.Err;
    auto params = engine::ParseJson(run.Out);
    // The output is the whole parameter set, not just the list. One creature means that the sheet
    // replaced the built-in ones instead of being merged with them, and the filled Items below
    // show that the other lists are kept.
    ASSERT_EQ(params["Creatures"].size(), 1u);
    EXPECT_EQ(params["Creatures"][0]["Id"], "Bat");
    EXPECT_GT(params["Items"].size(), 0u);

    // The first data row is good and the second has "x" under Count. Rows are counted from the
    // header as row 1, so the bad one is row 3.
    auto locations =
        Write("locations.csv",
              "Id,Zone,Background,UnlockedBy,Count,RegularReward,OneTimeReward,Enemies,EnemyGroups,Boss,Lootbox\n"
              "Forest.Main.1,Forest,Forest,,3,Gold Count=5,,Wolf Level=0-1 Chance=100,,,Chest Level=0\n"
              "Forest.Main.2,Forest,Forest,Forest.Main.1,x,,,,,,Chest Level=0\n");
    run = Tool("import-locations " + locations);
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.LastErrLine(), locations + ": Row 3, column Count: \"x\" is not an integer.");
    // One bad cell withholds everything, the good row included, so output sent to a file cannot
    // end up as half a list.
    EXPECT_TRUE(run.Out.empty());
    // An absent file counts as a failed import, status 1, not as wrong usage.
    EXPECT_EQ(Tool("import-locations " + (folder.Path() / "absent.csv").string()).Status, 1);

    // Nothing to import is an error, not an empty list; binary bytes are never echoed.
    auto zeros = Write("zeros.csv", std::string(1000, '\0'));
    // This header also lacks most of the columns, yet the missing data row is what must be
    // reported. It would stand right below the header, hence row 2, and the column is "-" because
    // no cell is to blame.
    auto header = Write("header.csv", "Id,Zone,Background\n");
    for (const auto& file : {zeros, header}) {
        for (const char* command : {"import-creatures ", "import-locations "}) {
            run = Tool(command + file);
            EXPECT_EQ(run.Status, 1) << command << file;
            EXPECT_TRUE(run.Out.empty());
            EXPECT_EQ(run.LastErrLine(), file + ": Row 2, column -: the sheet has a header but no data row.");
            // The check above reads only the last line; this one searches the whole error output
            // for a zero byte.
            EXPECT_EQ(run.Err.find('\0'), std::string::npos);
        }
    }
}

TEST_F(BalanceToolTest, EvaluateHeroAndBalanceTestRunOnTheBuiltInContent) {
    auto hero = Tool("evaluate-hero Forest.Insects.2 2");
    ASSERT_EQ(hero.Status, 0) << hero.Err;
    EXPECT_EQ(engine::ParseJson(hero.Out)["Nickname"], "HawkEye");
    EXPECT_EQ(Tool("evaluate-hero Forest.Main.1 9").Status, 1);

    auto run = Tool("balance-test");
    ASSERT_EQ(run.Status, 0) << run.Err;
    // Only the marks of two locations are searched for, not the figures between them. The newline
    // in the second check makes sure that its mark opens a line.
    EXPECT_NE(run.Out.find("Forest.Main.1 > <color=yellow>"), std::string::npos) << run.Out;
    EXPECT_NE(run.Out.find("\nForest.Main.8 >> Difficulty="), std::string::npos) << run.Out;

    // Starting from the tool's own output keeps every other list valid, so the edited one alone
    // decides the outcome.
    auto params = engine::ParseJson(Tool("params").Out);
    // A location unlocked by itself is the shortest possible loop. The walk along the chain has to
    // notice it and stop with an error, or it would never end.
    params["Locations"] = engine::ParseJson(R"([{"Id":"Forest.Side.1","UnlockedBy":"Forest.Side.1"}])");
    auto loop = Write("loop.json", engine::DumpJson(params));
    run = Tool("--params " + loop + " balance-test");
    EXPECT_EQ(run.Status, 1);
    EXPECT_EQ(run.LastErrLine(), "Balance test: the UnlockedBy chain of Forest.Side.1 loops at Forest.Side.1.");

    // A resistance of 1000 leaves the hero no way to hurt a creature of just 10 health. The
    // locations are replaced as well, since the loop from the step above would stop the run before
    // any fight.
    params["Creatures"] = engine::ParseJson(R"([{"Id":"Rock","HealthMax":10,"Resistance":[{"Value":1000}]}])");
    params["Locations"] = engine::ParseJson(R"([{"Id":"Forest.Main.1","EnemyCount":2,"Enemies":[{"Id":"Rock"}]}])");
    auto weak = Write("weak.json", engine::DumpJson(params));
    run = Tool("--params " + weak + " balance-test");
    // An unbeatable enemy is a finding of the balance test and not a failure of the command: the
    // status stays 0, the error is printed with the results, and the location's summary reads NaN
    // with no taps.
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(run.Out.starts_with("Error: StoneHead can't make any damage to Rock[0].\nForest.Main.1 > ")) << run.Out;
    EXPECT_TRUE(run.Out.ends_with("\nForest.Main.1 >> Difficulty=NaN, Taps=0\n")) << run.Out;
}

}  // namespace
