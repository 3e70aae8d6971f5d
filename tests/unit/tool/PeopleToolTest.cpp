// The tool's quest, portrait and hero selection commands: a new profile's quests, a quest taken
// once its target is met, the portrait of a giver under a helmet, and heroes created in turn.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/Json.h"
#include "unit/tool/ToolFixture.h"

namespace {

using PeopleToolTest = testsupport::ToolFixture;

// A folder with nothing stored stands for a new player. All seven quests are reported, but only
// those at index 0 and 1 are listed, and only a quest on offer may be opened.
TEST_F(PeopleToolTest, ANewProfileListsTwoQuestsAndAnUnofferedOneCannotBeOpened) {
    const std::string dir = "--data-dir " + (folder.Path() / "data").string() + " ";
    const auto status = engine::ParseJson(Tool(dir + "quest-status").Out);
    ASSERT_EQ(status["Quests"].size(), 7u);
    for (std::size_t i = 0; i < 7; ++i) EXPECT_EQ(status["Quests"][i]["Listed"], i < 2) << i;
    EXPECT_EQ(status["QuestsButton"], true);
    EXPECT_EQ(status["Notifications"], engine::Json::array({"Quest"}));

    const auto opened = engine::ParseJson(Tool(dir + "quest-open FindWoody").Out);
    EXPECT_EQ(opened["AuthorIndex"], 0);
    EXPECT_EQ(opened["RewardButton"], false);
    // Opening one of the two listed quests is enough to clear the Quest notification seen above.
    EXPECT_EQ(opened["Notifications"], engine::Json::array());
    const auto refused = Tool(dir + "quest-open RatDen");
    // An unavailable quest is an error with status 1 and a message naming it, unlike a locked map
    // marker, which is answered normally.
    EXPECT_EQ(refused.Status, 1);
    EXPECT_NE(refused.Err.find("Quest not available: RatDen"), std::string::npos) << refused.Err;
}

// The avatar command takes a character through the quest he gives or by his own id. The hat leaves
// ears and hair as they are, while the Guardian's ears are hidden, so visibility depends on what
// is worn.
TEST_F(PeopleToolTest, TheGiverOfTheWolfSkinsWearsAHatThatShowsHisEarsOverTheDefaultHair) {
    const std::string dir = "--data-dir " + (folder.Path() / "data").string() + " ";
    const auto avatar = engine::ParseJson(Tool(dir + R"(avatar '{"Quest":"WolfSkins"}')").Out);
    EXPECT_EQ(avatar["Helmet"]["ArmorPath"], "Helmets/HunterHat");
    EXPECT_EQ(avatar["Ears"][0]["Visible"], true);
    EXPECT_EQ(avatar["Hair"]["Entry"], "Default");
    EXPECT_EQ(avatar["Hair"]["Color"], engine::Json::array({100, 50, 0, 255}));
    const auto guardian = engine::ParseJson(Tool(dir + R"(avatar '{"Character":"Guardian"}')").Out);
    EXPECT_EQ(guardian["Ears"][1]["Visible"], false);
}

// The calls build on each other through the shared data folder, so their order matters: preset 2
// is created first and is sent to the training, preset 0 comes second and goes to the map, 2 is
// asked for again, and 5 is locked.
TEST_F(PeopleToolTest, TheFirstHeroTrainsTheNextGoesToTheMapAndALockedOneIsRefused) {
    const std::string dir = "--data-dir " + (folder.Path() / "data").string() + " ";
    const auto first = engine::ParseJson(Tool(dir + "create-hero 2").Out);
    EXPECT_EQ(first["Created"], true);
    EXPECT_EQ(first["Next"], "Battle");
    EXPECT_EQ(first["BattleLocation"]["Id"], "Training");
    EXPECT_EQ(first["LastHero"], 2);
    const auto second = engine::ParseJson(Tool(dir + "create-hero 0").Out);
    EXPECT_EQ(second["Next"], "Map");
    EXPECT_EQ(second["HeroCount"], 2);
    const auto again = engine::ParseJson(Tool(dir + "create-hero 2").Out);
    // Asking for a preset that already has a hero makes him current instead of creating a second
    // one.
    EXPECT_EQ(again["Created"], false);
    EXPECT_EQ(again["Current"], "HawkEye");
    const auto locked = engine::ParseJson(Tool(dir + "create-hero 5").Out);
    EXPECT_EQ(locked["Message"], "This character is locked.");
    // Still the two heroes from before: neither the repeated nor the refused call added one.
    EXPECT_EQ(locked["HeroCount"], 2);

    // Taking up a played preset saves nothing by itself: the last new hero's slot is the stored one.
    const auto selection = engine::ParseJson(Tool(dir + "hero-select").Out);
    // Slot 0 belongs to the second hero created, although preset 2 was taken up after him.
    EXPECT_EQ(selection["Selected"], 0);
    EXPECT_EQ(selection["Slots"][0]["On"], true);
    EXPECT_EQ(selection["Slots"][2]["FromProfile"], true);
    EXPECT_EQ(selection["Slots"][3]["FromProfile"], false);
}

}  // namespace
