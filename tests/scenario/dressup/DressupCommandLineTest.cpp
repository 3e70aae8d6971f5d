// thornvale-dressup as a player or a script starts it: headless, in its own data folder, with the
// game's flags; a scripted tap earns coins from an ad and the mode keeps them in its own prefs.json.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"
#include "scenario/ShellRun.h"

namespace {

const std::string Dressup = THORNVALE_DRESSUP_PATH;

TEST(DressupCommandLine, RunsHeadlessInItsOwnFolderAndKeepsCoinsFromAScriptedAd) {
    testsupport::ShellRun shell;
    // The ad button stands at 330 reference pixels from the left edge, in the toolbar's middle
    // (60 of 1000 from the top): on 1280x720, (237, 43). The simulated ad is ready after a second
    // and watched after five more; its close button sits 154 and 72 reference pixels in from the
    // top-right corner: (1169, 52).
    std::ofstream(shell.Path("tap.jsonl")) << R"({"t":1.5,"tap":[237,43]})"
                                           << "\n"
                                           << R"({"t":7.5,"tap":[1169,52]})"
                                           << "\n";
    const auto run = shell.Run(Dressup + " --headless --seed 2 --data-dir data --seconds 8.5 --size 1280x720 --input " +
                               shell.Path("tap.jsonl") + " --screenshot shot.png");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_TRUE(std::filesystem::exists(shell.Path("shot.png")));
    const auto prefs = engine::ParseJson(testsupport::ShellRun::Text(shell.Path("data/prefs.json")));
    ASSERT_TRUE(prefs.contains("Profile")) << prefs.dump();
    EXPECT_EQ(engine::ParseJson(prefs["Profile"].get<std::string>())["Coins"], 50);
}

TEST(DressupCommandLine, OpensTheAssemblyOnItsOwnAndRefusesAnUnknownScene) {
    testsupport::ShellRun shell;
    const auto constructor =
        shell.Run(Dressup + " --headless --data-dir data --frames 30 --scene Constructor --screenshot c.png");
    EXPECT_EQ(constructor.Status, 0) << constructor.Err;
    EXPECT_EQ(shell.Run(Dressup + " --headless --data-dir data --frames 3 --scene Main").Status, 2);
}

}  // namespace
