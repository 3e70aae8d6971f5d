// A first run by presses of named controls in the headless game: play on the title menu starts
// the opening comic, its close button leads to the hero selection, and play there creates the
// chosen hero (saved at once) and starts the training battle. A second run on the same data takes
// that hero up again from the title menu through the hero selection to the map and the quests,
// where the first quest and its giver show. Every screen on the way draws.
//
// The whole first run in one headless run, the battle bot fighting the training and the first forest
// location and presses doing the rest: the title menu, the comic paged through, the hero selection,
// the training and its reward, Ariel's dialog, the map, Forest.Main.1 and its reward, the developers'
// dialog and the map again. The battles' lengths are fixed by the seed; each press after a battle
// waits a few seconds for its control, which leaves a little room should a battle run longer.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "engine/platform/sdl/PngFile.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"
#include "scenario/BitmapCompare.h"
#include "scenario/ShellRun.h"

namespace {

using Json = nlohmann::json;

// Each screen has settled by the half second before the next press: the shots at those moments
// show the title menu, the comic's first page, the hero selection and the training's controls.
constexpr const char* NewGame = R"({"t":1.0,"press":"Menu/PlayButton"}
{"t":4.5,"press":"StoryComics/NextButton"}
{"t":4.6,"press":"StoryComics/CloseButton"}
{"t":6.0,"press":"HeroSelect/Slot1"}
{"t":6.5,"press":"HeroSelect/PlayButton"}
)";
const std::vector<std::string> NewGameShots{"frame-000030.png", "frame-000270.png", "frame-000330.png",
                                            "frame-000480.png"};

// The title menu, the hero selection, the map, the quests and the first quest shown.
constexpr const char* Again = R"({"t":1.0,"press":"Menu/PlayButton"}
{"t":2.0,"press":"HeroSelect/PlayButton"}
{"t":3.0,"press":"Map/QuestsButton"}
{"t":4.0,"press":"Quests/FindWoody"}
)";
const std::vector<std::string> AgainShots{"frame-000030.png", "frame-000090.png", "frame-000150.png",
                                          "frame-000210.png", "frame-000270.png"};

// The comic's eight captions paged through (the last one plays its ending, 12 s); StoneHead, the
// first preset, trains (its reward is up by 61 s), hears Ariel's ten lines, wins Forest.Main.1 (its
// reward is up by 115 s), hears the developers up to their asking for a rating, and says not now.
constexpr const char* WholeRun = R"({"t":1.0,"press":"Menu/PlayButton"}
{"t":3.0,"press":"StoryComics/NextButton"}
{"t":3.3,"press":"StoryComics/NextButton"}
{"t":3.6,"press":"StoryComics/NextButton"}
{"t":3.9,"press":"StoryComics/NextButton"}
{"t":4.2,"press":"StoryComics/NextButton"}
{"t":4.5,"press":"StoryComics/NextButton"}
{"t":4.8,"press":"StoryComics/NextButton"}
{"t":5.1,"press":"StoryComics/NextButton"}
{"t":18.5,"press":"HeroSelect/Slot0"}
{"t":19.0,"press":"HeroSelect/PlayButton"}
{"t":61.0,"press":"LevelReward/ContinueButton"}
{"t":63.0,"press":"StoryDialog/ContinueButton"}
{"t":63.5,"press":"StoryDialog/ContinueButton"}
{"t":64.0,"press":"StoryDialog/ContinueButton"}
{"t":64.5,"press":"StoryDialog/ContinueButton"}
{"t":65.0,"press":"StoryDialog/ContinueButton"}
{"t":65.5,"press":"StoryDialog/ContinueButton"}
{"t":66.0,"press":"StoryDialog/ContinueButton"}
{"t":66.5,"press":"StoryDialog/ContinueButton"}
{"t":67.0,"press":"StoryDialog/ContinueButton"}
{"t":67.5,"press":"StoryDialog/ContinueButton"}
{"t":69.0,"press":"Map/Forest.Main.1"}
{"t":69.5,"press":"Map/PlayButton"}
{"t":115.0,"press":"LevelReward/ContinueButton"}
{"t":117.0,"press":"StoryDialog/ContinueButton"}
{"t":117.5,"press":"StoryDialog/ContinueButton"}
{"t":118.0,"press":"StoryDialog/ContinueButton"}
{"t":118.5,"press":"StoryDialog/ContinueButton"}
{"t":119.0,"press":"StoryDialog/ContinueButton"}
{"t":119.5,"press":"StoryDialog/ContinueButton"}
{"t":120.5,"press":"StoryDialog/CancelButton"}
)";
// A shot of each screen while it is up: the title menu, the comic, the hero selection, the training,
// its reward, Ariel's dialog, the map, Forest.Main.1, its reward, the developers' dialog, the map.
const std::vector<std::string> WholeRunShots{"frame-000030.png", "frame-000300.png", "frame-001080.png",
                                             "frame-001800.png", "frame-003660.png", "frame-003840.png",
                                             "frame-004140.png", "frame-005400.png", "frame-006840.png",
                                             "frame-007080.png", "frame-007350.png"};

void ExpectDrawn(const std::string& folder, const std::vector<std::string>& shots) {
    for (const auto& name : shots) {
        const auto shot = engine::PngFile::Read(folder + "/" + name);
        ASSERT_TRUE(shot) << name;
        EXPECT_GT(testsupport::Colours(*shot), 20u) << name;
    }
}

std::string Command(const char* input, const char* seconds, const char* shots, const char* flags = "") {
    return "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) + flags +
           " --headless --seed 1 --seconds " + seconds + " --size 1280x720 --data-dir data --input " + input +
           " --state-out " + shots + ".json --screenshot-every 0.5 " + shots;
}

Json Saved(const testsupport::ShellRun& shell) {
    engine::Prefs::Open(shell.Path("data"));
    auto saved = Json::parse(thornvale::SecureStorage::GetString(thornvale::Profile::ProfileKey).value_or("{}"));
    engine::Prefs::OpenInMemory();
    return saved;
}

TEST(FirstRunScenario, TheComicLeadsToANewHeroInTrainingAndTheHeroComesBackToTheQuests) {
    testsupport::ShellRun shell;
    std::ofstream(shell.Path("new.jsonl")) << NewGame;
    std::ofstream(shell.Path("again.jsonl")) << Again;

    auto run = shell.Run(Command("new.jsonl", "8", "first"));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err.find("Error"), std::string::npos) << run.Err;
    Json state;
    std::ifstream(shell.Path("first.json")) >> state;
    EXPECT_EQ(state["Scene"], "Battle");
    const auto saved = Saved(shell);
    ASSERT_EQ(saved["Heroes"].size(), 1u);
    const auto& hero = saved["Heroes"][0];
    EXPECT_EQ(hero["Nickname"], "OakStump");
    EXPECT_EQ(saved["LastHero"], 1);
    const auto& equipped = hero["Equipped"];
    ASSERT_GE(equipped.size(), 3u);
    for (std::size_t i = equipped.size() - 3; i < equipped.size(); ++i) {
        EXPECT_EQ(equipped[i]["Id"], "RedApple");
        EXPECT_EQ(equipped[i]["Count"], 1);
    }
    ExpectDrawn(shell.Path("first"), NewGameShots);

    run = shell.Run(Command("again.jsonl", "5", "again"));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err.find("Error"), std::string::npos) << run.Err;
    std::ifstream(shell.Path("again.json")) >> state;
    EXPECT_EQ(state["Scene"], "Main");
    EXPECT_EQ(state["Current"], Json::array({"Quests"}));
    EXPECT_EQ(state["History"], "Menu>HeroSelect>Map>Quests");
    std::set<std::string> texts;
    for (const auto& [path, text] : state["Texts"].items()) texts.insert(text.get<std::string>());
    EXPECT_TRUE(texts.contains("Find Woody"));
    EXPECT_TRUE(texts.contains("Apples for Cider"));
    EXPECT_EQ(Saved(shell)["Heroes"].size(), 1u);
    ExpectDrawn(shell.Path("again"), AgainShots);
}

TEST(FirstRunScenario, TheWholeFirstRunEndsOnTheMapWithOneTrainedHeroAndTheFirstForestLocationDone) {
    testsupport::ShellRun shell;
    std::ofstream(shell.Path("whole.jsonl")) << WholeRun;

    const auto run = shell.Run(Command("whole.jsonl", "123", "whole", " --bot"));
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_EQ(run.Err.find("Error"), std::string::npos) << run.Err;
    Json state;
    std::ifstream(shell.Path("whole.json")) >> state;
    EXPECT_EQ(state["Scene"], "Main");
    EXPECT_EQ(state["Current"], Json::array({"Map"}));
    EXPECT_EQ(state["History"], "Menu>HeroSelect>LevelReward>Map>LevelReward>Map");

    const auto saved = Saved(shell);
    ASSERT_EQ(saved["Heroes"].size(), 1u);
    EXPECT_EQ(saved["Heroes"][0]["Nickname"], "StoneHead");
    std::map<std::string, int> items;
    for (const auto& item : saved["Items"]) items[item["Id"]] += item["Count"].get<int>();
    // The training's ten gold and three apples; the forest adds gold of its own.
    EXPECT_GT(items["Gold"], 10) << saved["Items"].dump();
    EXPECT_GE(items["RedApple"], 3) << saved["Items"].dump();
    EXPECT_EQ(saved["CompletedLocations"], Json::array({"Forest.Main.1"})) << saved.dump();
    ExpectDrawn(shell.Path("whole"), WholeRunShots);
}

}  // namespace
