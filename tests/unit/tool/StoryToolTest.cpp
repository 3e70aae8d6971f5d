// The tool's ad and guide commands: the ad button's look and press across the cool-down, what a
// watched, skipped or failed ad leaves, and the guide's pages.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "unit/tool/ToolFixture.h"

namespace {

using StoryToolTest = testsupport::ToolFixture;

// The ad watched at 12:00 opens a wait of ten minutes, kept in the data folder and read by each
// later ad-state process. The time is passed in as an argument, so the test need not wait and can
// try the exact edges.
TEST_F(StoryToolTest, AWatchedAdStartsTheCoolDownThatTheButtonShowsAndEnforces) {
    const std::string dir = "--data-dir " + (folder.Path() / "data").string() + " ";
    const auto first = engine::ParseJson(Tool(dir + "ad-state 2025-03-01T12:00:00Z true").Out);
    EXPECT_EQ(first["Look"], "Ready");
    EXPECT_EQ(first["Badge"], true);
    EXPECT_EQ(first["Press"], "OpenReward");

    const auto watched = engine::ParseJson(Tool(dir + "ad-finish Finished Exp 2025-03-01T12:00:00Z").Out);
    EXPECT_EQ(watched["LastAdTime"], "2025-03-01T12:00:00.000Z");
    EXPECT_EQ(watched["BattleAdReward"], "Exp");
    EXPECT_EQ(watched["Message"], nullptr);

    const struct {
        // The time handed to ad-state as the present moment.
        const char* Now;
        // Whether an ad is loaded, as the command's last argument. It affects only the press: in
        // the third case the button looks Ready but answers NotReady.
        const char* Ready;
        const char* Look;
        // Json rather than a string, because the timer is null once the wait is over.
        engine::Json Timer;
        const char* Press;
    } cases[] = {
        {"2025-03-01T12:05:00.400Z", "true", "Timeout", "04:59", "Timeout"},
        {"2025-03-01T12:10:00Z", "true", "Timeout", "00:00", "OpenReward"},
        {"2025-03-01T12:10:00.001Z", "false", "Ready", nullptr, "NotReady"},
        // The clock set back: the wait starts again from now, no longer.
        {"2025-03-01T11:00:00Z", "true", "Timeout", "10:00", "Timeout"},
    };
    // At 12:05:00.400 there are 4 minutes 59.6 seconds left, shown as 04:59 with the fraction
    // dropped. At exactly 12:10 the button still looks like Timeout at 00:00 but can already be
    // pressed; the look changes one millisecond later. At 11:00 the plain difference would be 70
    // minutes, and it is held to 10.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Now);
        const auto state = engine::ParseJson(Tool(dir + "ad-state " + c.Now + " " + c.Ready).Out);
        EXPECT_EQ(state["Look"], c.Look);
        EXPECT_EQ(state["Timer"], c.Timer);
        EXPECT_EQ(state["Press"], c.Press);
    }
}

TEST_F(StoryToolTest, AnAdNotWatchedToTheEndGrantsNothingAndSaysHowItEnded) {
    const std::string dir = "--data-dir " + (folder.Path() / "data").string() + " ";
    // Both results use the same folder, so the second run also shows that the first left no ad
    // time behind.
    for (const char* result : {"Skipped", "Failed"}) {
        const auto run = engine::ParseJson(Tool(dir + "ad-finish " + result + " Gemstone 2025-03-01T12:00:00Z").Out);
        EXPECT_EQ(run["Message"], result);
        EXPECT_EQ(run["LastAdTime"], nullptr);
        EXPECT_EQ(run["Items"], engine::Json::array());
        EXPECT_EQ(
            run["Events"].back(),
            engine::ParseJson(std::string(R"({"Event":"AdCompleted","Parameters":{"ShowResult":")") + result + "\"}}"));
    }
    // An unknown result word is a usage error with status 2, not an ad that failed.
    EXPECT_EQ(Tool(dir + "ad-finish Later Gold 2025-03-01T12:00:00Z").Status, 2);
}

// Eight actions give eight pages. The prev on page 1 stays there, five nexts reach page 6, and the
// sixth next stays on 6.
TEST_F(StoryToolTest, TheGuidePagesStopAtItsEnds) {
    const auto run = engine::ParseJson(Tool("hero-guide open prev next next next next next next").Out);
    EXPECT_EQ(run["Count"], 6);
    std::string labels;
    for (const auto& page : run["Pages"]) labels += page["Page"].get<std::string>() + ",";
    EXPECT_EQ(labels, "1 / 6,1 / 6,2 / 6,3 / 6,4 / 6,5 / 6,6 / 6,6 / 6,");
    EXPECT_TRUE(run["Pages"][0]["Text"].get<std::string>().starts_with("    Tap the right half"));
}

// Three lines make three steps, moved on by Continue and then Confirm. A tag in brackets is cut
// from the message, but the blanks around it are kept, hence " Rate? " and "Dance ". The \n in the
// raw strings reaches the tool as two characters and becomes a line break only when the JSON is
// parsed.
TEST_F(StoryToolTest, AStoryDialogPlaysItsLinesAndEndsInMain) {
    const auto run =
        engine::ParseJson(Tool(R"(story-dialog '{"Id":"Dialog.MeetingDevelopers","Background":"Field",)"
                               R"("Script":"Dev K.:One\nHero: Rate? [ASK_TO_RATE]\nDev R.:Dance [PLAY_BARD_MELODY]\n",)"
                               R"("Actions":["Continue","Confirm"],"Observe":[0.5,1.5]}')")
                              .Out);
    EXPECT_EQ(run["Background"], "Field");
    EXPECT_EQ(run["Cast"].size(), 2u);
    const auto& steps = run["Steps"];
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_EQ(steps[0]["Speaker"], "Dev K.");
    EXPECT_EQ(steps[0]["AvatarId"], "Dev K.");
    EXPECT_EQ(steps[1]["Message"], " Rate? ");
    // The ASK_TO_RATE tag swaps Continue for a choice between Cancel and Confirm.
    EXPECT_EQ(steps[1]["Buttons"], engine::ParseJson(R"({"Continue":false,"Cancel":true,"Confirm":true})"));
    EXPECT_EQ(steps[2]["Speaker"], "Dev R.");
    EXPECT_EQ(steps[2]["Message"], "Dance ");
    // Observed holds one entry for each time in Observe: at 0.5 the melody's dance has not begun,
    // at 1.5 it has.
    EXPECT_EQ(run["Observed"][0]["Dancing"], false);
    EXPECT_EQ(run["Observed"][1]["Dancing"], true);
    EXPECT_EQ(
        run["Events"][0],
        engine::ParseJson(
            R"({"Event":"OpenURL","Parameters":{"URL":"https://play.google.com/store/apps/details?id=com.thornvale.game"}})"));

    // Cancel on the rating question ends the dialog instead of moving on to "Thanks": the last
    // step has no speaker and the scene is Main.
    const auto cancelled = engine::ParseJson(
        Tool(
            R"(story-dialog '{"Id":"Dialog.Test","Script":"Hero:Rate? [ASK_TO_RATE]\nHero:Thanks","Actions":["Cancel"]}')")
            .Out);
    EXPECT_EQ(cancelled["Steps"].back()["Speaker"], nullptr);
    EXPECT_EQ(cancelled["Scene"], "Main");
}

}  // namespace
