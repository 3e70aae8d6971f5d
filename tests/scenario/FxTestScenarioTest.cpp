// The effects test scene run headless: a tap plays the hero's attack, and its effect swings at the
// hero and bursts on the monster.

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/platform/sdl/PngFile.h"
#include "scenario/BitmapCompare.h"
#include "scenario/ShellRun.h"

namespace {

using testsupport::Differs;

TEST(FxTestScenario, ATapSwingsAtTheHeroAndBurstsOnTheMonster) {
    testsupport::ShellRun shell;
    std::string script = R"({"t":0.5,"tap":[640,360]})";
    const auto input = shell.Path("input.jsonl");
    ASSERT_EQ(shell.Run("printf '%s\\n' '" + script + "' > " + input).Status, 0);
    auto run = shell.Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                         " --data-dir data --headless --scene FxTest --frames 60 --size 1280x720 --input " + input +
                         " --screenshot-every 0.05 shots");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err.find("Error:"), std::string::npos) << run.Err;
    // 0.25 s and 0.5 s before the strike, 0.85 s as it lands.
    auto before = engine::PngFile::Read(shell.Path("shots/frame-000015.png"));
    auto still = engine::PngFile::Read(shell.Path("shots/frame-000030.png"));
    auto during = engine::PngFile::Read(shell.Path("shots/frame-000051.png"));
    ASSERT_TRUE(before && still && during);
    // The hero breathes in its stance; the monster's side stays still until the strike.
    EXPECT_FALSE(Differs(*before, *still, 640, 0, 640, 720));
    // The swing beside the hero (left of the middle), the burst on the monster (right of it).
    EXPECT_TRUE(Differs(*still, *during, 540, 380, 100, 80));
    EXPECT_TRUE(Differs(*still, *during, 700, 440, 90, 60));
}

}  // namespace
