// The thornvale executable's command line where it meets the machine: help, the screenshot's
// folder, and a machine with no display.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "scenario/ShellRun.h"

namespace {

class CommandLineScenario : public ::testing::Test {
protected:
    // The game with the arguments, under the environment assignments in env.
    testsupport::ShellResult Game(const std::string& arguments, const std::string& env = "SDL_VIDEODRIVER=dummy") {
        // A run that found a display after all would last for ever: the timeout ends it.
        return shell.Run("timeout 60 env " + env + " SDL_AUDIODRIVER=dummy " + THORNVALE_GAME_PATH + " --data-dir " +
                         shell.Path("data") + " " + arguments);
    }

    testsupport::ShellRun shell;
};

TEST_F(CommandLineScenario, HelpPrintsTheUsageOnStandardOutputAndExitsWithZero) {
    for (const char* flag : {"--help", "-h", "--frames 3 --help"}) {
        const auto run = Game(flag);
        EXPECT_EQ(run.Status, 0) << flag << run.Err;
        EXPECT_TRUE(run.Out.starts_with("usage: thornvale [--headless]")) << flag << ": " << run.Out;
    }
}

TEST_F(CommandLineScenario, AScreenshotIntoAMissingFolderFailsAndMakesNoFolder) {
    const auto run = Game("--headless --frames 3 --size 320x180 --screenshot " + shell.Path("missing/deeper/shot.png"));
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("the folder " + shell.Path("missing/deeper") + " does not exist"), std::string::npos)
        << run.Err;
    EXPECT_FALSE(std::filesystem::exists(shell.Path("missing")));

    // A bare file name goes to the working folder.
    EXPECT_EQ(Game("--headless --frames 3 --size 320x180 --screenshot here.png").Status, 0);
    EXPECT_TRUE(std::filesystem::exists(shell.Path("here.png")));
}

TEST_F(CommandLineScenario, ScreenshotsEveryFewSecondsMakeTheirFolderButNotOverAFile) {
    EXPECT_EQ(Game("--headless --frames 20 --size 320x180 --screenshot-every 0.25 " + shell.Path("a/b")).Status, 0);
    EXPECT_TRUE(std::filesystem::exists(shell.Path("a/b/frame-000015.png")));

    shell.Run("touch " + shell.Path("file"));
    const auto run = Game("--headless --frames 20 --size 320x180 --screenshot-every 0.25 " + shell.Path("file/shots"));
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Err.find("Cannot make the screenshot folder"), std::string::npos) << run.Err;
}

TEST_F(CommandLineScenario, WithoutADisplayAWindowedRunSaysSoAndStops) {
    // No display and no video driver asked for: SDL would fall back to a window nobody sees and the
    // run would last for ever.
    const std::string noDisplay = "-u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=";
    const auto run = Game("", noDisplay);
    EXPECT_EQ(run.Status, 1) << run.Err;
    EXPECT_NE(run.Err.find("No display"), std::string::npos) << run.Err;
    EXPECT_NE(run.Err.find("--headless"), std::string::npos) << run.Err;

    EXPECT_EQ(Game("--headless --frames 3", noDisplay).Status, 0);
}

}  // namespace
