// The thornvale executable started headless on a new profile: play on the title menu starts the
// opening comic, the next button pages it to its end by scripted taps, the logo rises, and the game
// goes on in "Main" with the hero selection. The comic's frames are painted, not blank.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/platform/sdl/PngFile.h"
#include "scenario/BitmapCompare.h"
#include "scenario/ShellRun.h"

namespace {

// At 1280x720: the menu's play button, then the comic's next button, once per caption after the
// first (the first comes 2 s after the comic starts), and once more past the last.
std::string Script() {
    std::string script = R"({"t":1.0,"tap":[640,407]})"
                         "\n";
    for (int press = 0; press < 8; ++press)
        script += R"({"t":)" + std::to_string(5.0 + 0.4 * press) +
                  R"(,"tap":[1029,637]})"
                  "\n";
    return script;
}

TEST(ComicScenario, TheComicPagedByItsButtonsEndsOnTheHeroSelection) {
    testsupport::ShellRun shell;
    {
        std::ofstream input(shell.Path("input.jsonl"));
        input << Script();
    }
    const auto run = shell.Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                               " --headless --seconds 24 --size 1280x720 --data-dir data --input input.jsonl"
                               " --screenshot-every 2 shots");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err.find("Error"), std::string::npos) << run.Err;

    // The title menu at the start, the hero selection after the comic.
    std::istringstream events(testsupport::ShellRun::Text(shell.Path("data/analytics.jsonl")));
    std::vector<std::string> windows;
    for (std::string line; std::getline(events, line);) {
        const auto event = nlohmann::json::parse(line);
        if (event.at("Event") == "OpenWindow") windows.push_back(event.at("Parameters").at("Name"));
    }
    EXPECT_EQ(windows, (std::vector<std::string>{"Menu", "HeroSelect"}));

    // 6 s in: the first pages of the comic; 16 s in: its logo; 24 s: the hero selection.
    const auto comic = engine::PngFile::Read(shell.Path("shots/frame-000360.png"));
    const auto logo = engine::PngFile::Read(shell.Path("shots/frame-000960.png"));
    const auto heroes = engine::PngFile::Read(shell.Path("shots/frame-001440.png"));
    ASSERT_TRUE(comic && logo && heroes);
    EXPECT_GT(testsupport::Colours(*comic), 100u);
    EXPECT_GT(testsupport::Colours(*logo), 3u);
    EXPECT_GT(testsupport::Colours(*heroes), 50u);
}

}  // namespace
