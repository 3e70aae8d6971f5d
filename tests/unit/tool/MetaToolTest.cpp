// The map, skill tree and inventory commands, on the built-in content and a stored profile.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "unit/tool/ToolFixture.h"

namespace {

using engine::Json;

// Runs the map, skill tree, inventory and hero panel commands against a data folder inside the
// test's temporary folder. Each command is a process of its own, so whatever one call leaves for
// the next has to pass through the stored profile. StoreProfile puts that profile in place, Run
// executes a command that must succeed and parses its output, and Marker picks one map marker out
// of the states. Tests that expect an error call Tool directly.
class MetaToolTest : public testsupport::ToolFixture {
protected:
    // Ends in a space because the command is appended straight after it.
    std::string Data() const { return "--data-dir " + (folder.Path() / "data").string() + " "; }
    // The JSON is wrapped in single quotes for the shell, so it must not contain one itself.
    void StoreProfile(const std::string& json) {
        ASSERT_EQ(Tool(Data() + "prefs-set Profile '" + json + "'").Status, 0);
    }
    // A non-zero status fails the test but does not stop it. Empty output is read as null, since
    // an empty string is not valid JSON.
    Json Run(const std::string& args) {
        auto run = Tool(Data() + args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        return engine::ParseJson(run.Out.empty() ? "null" : run.Out);
    }
    // Returns a copy, or null when no marker has the id.
    static Json Marker(const Json& states, const std::string& id) {
        for (const auto& marker : states["Markers"])
            if (marker["Id"] == id) return marker;
        return nullptr;
    }
};

// Of the states, 0 goes with a completed location, 1 with one open to play and 2 with a locked
// one. With no profile stored, Forest.Main.1 is the open one and the side locations are hidden.
TEST_F(MetaToolTest, MarkerStatesFollowTheCompletedLocationsAndTheOfferedQuests) {
    auto states = Run("map-states");
    EXPECT_EQ(states["Selected"], "Forest.Main.1");
    EXPECT_TRUE(states["PlayInteractable"]);
    EXPECT_EQ(Marker(states, "Forest.Main.1")["State"], 1);
    EXPECT_EQ(Marker(states, "Forest.Main.2")["State"], 2);
    EXPECT_EQ(Marker(states, "Forest.Main.2")["Icon"], 4);
    EXPECT_EQ(Marker(states, "Forest.Main.1")["Cover"], 0.5);
    EXPECT_FALSE(Marker(states, "Forest.Insects.1")["Visible"]);
    EXPECT_TRUE(Marker(states, "Forest.Insects.1")["State"].is_null());

    // Main.2 won (it offers the quest of the insects), Main.3 played and lost.
    StoreProfile(R"({"LastLocation":"Forest.Main.3","Statistics":{"Locations":[
        {"Id":"Forest.Main.1","Visits":1,"Completed":true},{"Id":"Forest.Main.2","Visits":2,"Completed":true},
        {"Id":"Forest.Main.3","Visits":1,"Completed":false}]}})");
    // Same folder, new profile. Main.2 is completed and turns 0, Main.3 was lost and stays 1, and
    // so Main.4 stays 2. Of the side quests only the insects have been offered; the rats remain
    // hidden.
    states = Run("map-states");
    EXPECT_EQ(states["Selected"], "Forest.Main.3");
    EXPECT_EQ(Marker(states, "Forest.Main.2")["State"], 0);
    EXPECT_EQ(Marker(states, "Forest.Main.3")["State"], 1);
    EXPECT_EQ(Marker(states, "Forest.Main.4")["State"], 2);
    EXPECT_TRUE(Marker(states, "Forest.Insects.1")["Visible"]);
    EXPECT_EQ(Marker(states, "Forest.Insects.1")["State"], 1);
    EXPECT_EQ(Marker(states, "Forest.Insects.2")["State"], 2);
    EXPECT_FALSE(Marker(states, "Forest.Rats.1")["Visible"]);
}

TEST_F(MetaToolTest, PlayStartsTheBattleOnlyWhereTheMarkerIsNotLocked) {
    // Tried first, while nothing is stored. The refusal is an ordinary answer with Played false,
    // not an error status, which is why Run can be used.
    auto locked = Run("map-play Forest.Main.2");
    EXPECT_FALSE(locked["Played"]);
    EXPECT_TRUE(locked["BattleLocation"].is_null());
    auto played = Run("map-play Forest.Main.1");
    EXPECT_TRUE(played["Played"]);
    EXPECT_EQ(played["Scene"], "Battle");
    EXPECT_EQ(played["BattleLocation"], "Forest.Main.1");
    EXPECT_EQ(played["LastLocation"], "Forest.Main.1");
    EXPECT_EQ(played["Events"].back(),
              (Json{{"Event", "EnterLocation"}, {"Parameters", {{"Location", "Forest.Main.1"}}}}));
    // Read back by another process, so the location was really saved and not merely printed.
    EXPECT_EQ(Run("profile")["LastLocation"], "Forest.Main.1");
}

TEST_F(MetaToolTest, LearningSpendsTheExactPriceAndTheInventorySavesItOnClose) {
    // Has to come before StoreProfile: the error depends on there being no hero yet.
    EXPECT_EQ(Tool(Data() + "skill-info Constitution").LastErrLine(), "No current hero.");
    // Exactly the price of the first level, so the lesson leaves 500 - 500 = 0 and an off-by-one
    // in the comparison would show.
    StoreProfile(R"({"Heroes":[{"Name":"Ayla","Exp":500}]})");
    auto info = Run("skill-info Constitution");
    EXPECT_EQ(info["LevelLabel"], "I");
    EXPECT_EQ(info["PriceText"], "500 exp");
    EXPECT_TRUE(info["LearnEnabled"]);
    EXPECT_TRUE(info["Preview"]);
    EXPECT_FALSE(Run("skill-info ConstitutionUp")["ButtonVisible"]);

    auto learned = Run("learn-skill Constitution");
    EXPECT_TRUE(learned["Learned"]);
    EXPECT_EQ(learned["Exp"], 0);
    // Levels count from 0: a skill learned once is stored as 0, while the label shows it as I.
    EXPECT_EQ(learned["Skills"], (Json{{"Constitution", 0}}));
    EXPECT_EQ(learned["Events"].back(),
              (Json{{"Event", "LearnSkill"}, {"Parameters", {{"Id", "Constitution"}, {"Level", 0}}}}));
    EXPECT_EQ(learned["Info"]["LevelLabel"], "I > II");
    EXPECT_FALSE(learned["Info"]["LearnEnabled"]);
    EXPECT_EQ(Run("profile")["Heroes"][0]["Skills"], (Json{{"Constitution", 0}}));
    // With no experience left the second lesson is refused, again without an error status.
    EXPECT_FALSE(Run("learn-skill Constitution")["Learned"]);

    auto inventory = Run("inventory true");
    EXPECT_EQ(inventory["View"], "SkillTree");
    EXPECT_EQ(inventory["SwitchSprite"], 1);
    EXPECT_TRUE(inventory["Saved"]);
    EXPECT_EQ(Run("inventory false")["View"], "Items");
}

TEST_F(MetaToolTest, RomanAndHeroPanelRunWithoutAProfile) {
    EXPECT_EQ(Run("roman 14"), "XIV");
    // 4000 is the first number beyond the usual Roman numerals, which end at 3999 (MMMCMXCIX).
    auto out = Tool("roman 4000");
    EXPECT_EQ(out.Status, 1);
    EXPECT_NE(out.LastErrLine().find("out of the range"), std::string::npos);
    // Next describes the hero after a change. Health rises from 400 to 480, so both values are
    // shown with the new one in colour; experience does not change and appears once.
    auto panel = Run(R"(hero-panel '{"Hero":{"Exp":7},"Next":{"Skills":{"Constitution":0}}}')");
    EXPECT_EQ(panel["Lines"][0]["Value"], "400 > <color=#00FF00>480</color>");
    EXPECT_EQ(panel["Lines"].back()["Value"], "<color=yellow>7</color>");
    // The text file replaces the label of the key it names, here State.Health.
    auto texts = Write("texts.json", R"({"State.Health":"HP"})");
    auto renamed = Run("--texts " + texts + R"( hero-panel '{"Hero":{}}')");
    EXPECT_EQ(renamed["Lines"][0]["Label"], "HP");
}

}  // namespace
