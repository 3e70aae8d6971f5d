// The map of "Main": each marker's state from the location statistics, the play button following
// the selected marker, the locked marker's lock and skull, the selection sound, Play, and the
// screens its buttons open.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/GameParams.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"
#include "game/interface/Inventory.h"
#include "game/interface/Map.h"
#include "game/interface/Navigator.h"
#include "game/interface/Trader.h"
#include "game/interface/elements/CharacterPreview.h"
#include "game/interface/elements/MapLocation.h"
#include "unit/support/GameFixture.h"
#include "unit/support/RecordedEvents.h"
#include "unit/support/RecordingAudioDevice.h"

namespace thornvale {
namespace {

// Loads the main scene for each test and opens the map on demand. A test first writes statistics
// or settings into the profile, then calls OpenMap, so the map opens on the prepared state.
class MapTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        manager.LoadScene("Main");
        Frames(2);
    }

    // The statistics entry of a location: visited, and completed or not.
    static void Visit(const std::string& location, bool completed) {
        // Added straight to the profile, without playing a battle.
        Profile::Instance->Statistics.Locations.push_back(std::make_shared<LocationStatistics>(location, completed));
    }
    void OpenMap() {
        Map::Instance->Open();
        // Gives the opening screen ten frames to settle before a test looks at it.
        Frames(10);
    }
    // Returns a reference, so an unknown id can't be answered with null; the exception ends the
    // test and names the id.
    static MapLocation& Marker(const std::string& id) {
        for (const auto& marker : Map::Instance->Locations)
            if (marker->LocationId == id) return *marker.Get();
        throw std::runtime_error("no marker " + id);
    }
    // The control of that name on the screen shown last.
    static engine::Button& Control(const std::string& name) {
        engine::Button* found = nullptr;
        // Hidden screens may hold a button of the same name, so inactive ones are passed over.
        // Among active ones the last match wins.
        for (auto* button : engine::SceneManager::Current()->FindAll<engine::Button>())
            if (button->GetGameObject().Name == name && button->GetGameObject().ActiveInHierarchy()) found = button;
        if (!found) throw std::runtime_error("no button " + name);
        return *found;
    }
    static bool PlayEnabled() { return Map::Instance->PlayButton->Interactable(); }

    // As members, the recorders exist before SetUp loads the scene, so the menu's opening is
    // recorded as well.
    testsupport::RecordingAudioDevice device;
    testsupport::RecordedEvents events;
};

TEST_F(MapTest, EachMarkerTakesItsStateFromTheStatisticsAndThePlayButtonFollowsTheSelection) {
    Visit("Forest.Main.1", true);
    Visit("Forest.Main.2", false);
    Visit("Forest.Main.4", true);
    OpenMap();
    // Main.2 is open because Main.1 is won, and Main.3 is locked because Main.2 was visited but
    // lost. Insects.10 has no entry of its own and is ready too. Base 1 goes with the open states
    // and 0 with the locked one.
    const struct {
        const char* Location;
        MapNodeState State;
        int Base;
        const char* Icon;
    } cases[] = {
        {"Forest.Main.1", MapNodeState::Completed, 1, "5"},
        // Visited without a win: ready, since the location before it is won.
        {"Forest.Main.2", MapNodeState::Ready, 1, "5"},
        {"Forest.Main.3", MapNodeState::Locked, 0, "4"},
        {"Forest.Insects.10", MapNodeState::Ready, 1, "5"},
        // Won, although the location that unlocks it is not: the statistics win over the order.
        {"Forest.Main.4", MapNodeState::Completed, 1, "5"},
        {"Forest.Main.5", MapNodeState::Ready, 1, "5"},
    };
    for (const auto& c : cases) {
        auto& marker = Marker(c.Location);
        // State and icon are read before Select, because selecting a locked marker swaps its icon.
        EXPECT_EQ(marker.State, c.State) << c.Location;
        EXPECT_EQ(marker.BaseShown(), c.Base) << c.Location;
        EXPECT_EQ(marker.IconShown(), c.Icon) << c.Location;
        marker.Select();
        Frames(1);
        // Play is enabled for completed locations as well as ready ones, so a won location can be
        // replayed.
        EXPECT_EQ(PlayEnabled(), c.State != MapNodeState::Locked) << c.Location;
    }
}

TEST_F(MapTest, ALockedMarkerShowsItsLockWhileSelectedAndItsSkullAgainAfter) {
    OpenMap();
    // With no statistics Main.1 is not won, so Main.2 is locked.
    auto& locked = Marker("Forest.Main.2");
    ASSERT_EQ(locked.State, MapNodeState::Locked);
    locked.Select();
    Frames(10);
    EXPECT_EQ(locked.IconShown(), "Lock");
    EXPECT_FALSE(PlayEnabled());
    // One marker is selected at a time, so choosing another releases the locked one and enables
    // Play again.
    Marker("Forest.Main.1").Select();
    Frames(10);
    EXPECT_EQ(locked.IconShown(), "Skull");
    EXPECT_TRUE(PlayEnabled());
}

TEST_F(MapTest, SelectingAMarkerPlaysItsSoundOnceAtTheEffectsVolume) {
    Profile::Instance->Settings.SfxVolume = 0.4f;
    OpenMap();
    // Cleared after opening, so sounds from loading the scene and opening the map don't count.
    device.Played.clear();
    device.Volumes.clear();
    Marker("Forest.Insects.10").Select();
    Frames(1);
    ASSERT_EQ(device.Played, std::vector<std::string>{"Select"});
    ASSERT_EQ(device.Volumes.size(), 1u);
    // Volumes pairs each sound with its volume; after the size check the one entry is the
    // selection sound.
    EXPECT_FLOAT_EQ(device.Volumes.begin()->second, 0.4f);
    // Selecting the marker that is selected already plays nothing.
    Marker("Forest.Insects.10").Select();
    Frames(1);
    EXPECT_EQ(device.Played.size(), 1u);
}

TEST_F(MapTest, TheMapOpensOnTheLastLocationPlayedAndPlayRemembersTheChoice) {
    // Main.1 has to be won, otherwise Main.2 would be locked and Play disabled.
    Visit("Forest.Main.1", true);
    Profile::Instance->LastLocation = "Forest.Main.2";
    OpenMap();
    EXPECT_EQ(MapLocation::Selected, &Marker("Forest.Main.2"));
    EXPECT_TRUE(PlayEnabled());

    Marker("Forest.Main.1").Select();
    Frames(1);
    // Play has three effects, checked in turn: the choice in the profile, the saved profile and
    // one event.
    Map::Instance->Play();
    EXPECT_EQ(Profile::Instance->LastLocation, "Forest.Main.1");
    const auto stored = SecureStorage::GetString(Profile::ProfileKey);
    ASSERT_TRUE(stored.has_value());
    // Searches the stored text itself, which shows that the profile was saved and not just changed
    // in memory.
    EXPECT_NE(stored->find("\"LastLocation\":\"Forest.Main.1\""), std::string::npos);
    const auto entered = events.Parameters("EnterLocation");
    ASSERT_EQ(entered.size(), 1u);
    EXPECT_EQ(entered[0], engine::ParseJson(R"({"Location":"Forest.Main.1"})"));
}

TEST_F(MapTest, AnUnknownLastLocationOpensTheMapOnTheFirstLocation) {
    Profile::Instance->LastLocation = "Forest.Nowhere";
    // The map falls back to Main.1, which can be played even with no statistics.
    OpenMap();
    EXPECT_EQ(MapLocation::Selected, &Marker("Forest.Main.1"));
    EXPECT_TRUE(PlayEnabled());
}

TEST_F(MapTest, TheMapsButtonsOpenTheirScreensEachReportedUnderItsOwnName) {
    Profile::LoadHero(GameParams::Instance->StartHeroes.front());
    OpenMap();
    const struct {
        const char* Button;
        const char* Window;
    } cases[] = {
        {"TraderButton", "Trader"},       {"QuestsButton", "Quests"},   {"InventoryButton", "Inventory"},
        {"SkillTreeButton", "Inventory"}, {"GuideButton", "HeroGuide"},
    };
    for (const auto& c : cases) {
        Control(c.Button).OnClick.Invoke();
        Frames(10);
        // The screen opened last is at the back of the list.
        EXPECT_EQ(BaseInterface::Current.back()->ClassName(), c.Window) << c.Button;
        Navigator::Instance->Back();
        Frames(10);
        EXPECT_TRUE(Map::Instance->Opened()) << c.Button;
    }
    std::vector<std::string> windows;
    for (const auto& event : events.Parameters("OpenWindow")) windows.push_back(event["Name"]);
    // The menu and the map come first. Each of the five buttons then adds its own window and, on
    // the way back, the map again: 2 + 5 × 2 = 12 names.
    EXPECT_EQ(windows, (std::vector<std::string>{"Menu", "Map", "Trader", "Map", "Quests", "Map", "Inventory", "Map",
                                                 "Inventory", "Map", "HeroGuide", "Map"}));
}

TEST_F(MapTest, TheTradersPreviewFacesRightAndTheInventorysFacesTheFront) {
    Profile::LoadHero(GameParams::Instance->StartHeroes.front());
    OpenMap();
    const struct {
        const char* Button;
        // A function instead of a pointer, so the preview is fetched after its screen has been
        // opened.
        std::function<CharacterPreview*()> Preview;
        engine::CharacterView View;
    } cases[] = {
        {"TraderButton", [] { return Trader::Instance->Dummy.Get(); }, engine::CharacterView::Right},
        {"InventoryButton", [] { return Inventory::Instance->Character.Get(); }, engine::CharacterView::Front},
    };
    for (const auto& c : cases) {
        Control(c.Button).OnClick.Invoke();
        Frames(10);
        auto* preview = c.Preview();
        // Both the preview and its character must exist before the view is read.
        ASSERT_TRUE(preview && preview->Character()) << c.Button;
        EXPECT_EQ(preview->Character()->View(), c.View) << c.Button;
        // The way back matters for the next case, as Control finds only buttons that are active.
        Navigator::Instance->Back();
        Frames(10);
    }
}

}  // namespace
}  // namespace thornvale
