/*
 * Drives screens and their overlays frame by frame and checks when a screen counts as open, what
 * it closes and what it leaves in the shared lists. A blackout screen's Open first raises the
 * overlay, and the switch comes once the overlay is up, whereas a modal screen opens at once while
 * its dimmer rises. Current holds the open screens and History the names of openings, both static,
 * so the tests rely on the fixture's clean start.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/common/tweens/TweenUnscaled.h"
#include "unit/game/ScreenFixture.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;

using ScreenFrameworkTest = ScreenFixture;

TEST_F(ScreenFrameworkTest, ABlackoutScreenSwitchesUnderTheRaisedOverlayOnTheRealClock) {
    auto& map = Screen("Map");
    // With the game clock stopped, the overlay can rise only if its tween runs on real time;
    // otherwise a paused game could never switch screens.
    engine::Time::TimeScale = 0;
    map.Open();
    EXPECT_FALSE(map.Opened());
    EXPECT_TRUE(Overlay().Raised());
    EXPECT_TRUE(Fade::Opened());
    // The rise takes 0.25 s, so the third 0.1 s frame passes its end. The screen opens then, and
    // the overlay is already on its way down.
    Frames(3);  // 0.3 s of real time, though the game clock stands still
    EXPECT_TRUE(map.Opened());
    EXPECT_THAT(CurrentNames(), ElementsAre("Map"));
    EXPECT_FALSE(Overlay().Raised());
    Settle();
    EXPECT_FALSE(Overlay().GetGameObject().ActiveSelf());
    EXPECT_FALSE(Fade::Opened());
}

TEST_F(ScreenFrameworkTest, OpeningAnOpenScreenChangesNothingAndSendsNoEvent) {
    auto& map = Screen("Map");
    map.Open();
    Settle();
    // This baseline proves the first opening was logged, so the same count later means the
    // repeated one sent nothing.
    ASSERT_EQ(OpenWindowEvents(), 1);
    map.Open();
    Settle();
    EXPECT_THAT(BaseInterface::History, ElementsAre("Map"));
    EXPECT_THAT(CurrentNames(), ElementsAre("Map"));
    EXPECT_EQ(OpenWindowEvents(), 1);
}

TEST_F(ScreenFrameworkTest, ANonModalScreenReplacesTheOtherNonModalOnesAndLeavesModalOnesOpen) {
    std::vector<std::string> calls;
    auto& map = Screen("Map");
    auto& trader = Screen("Trader");
    auto& dialog = Screen("Dialog", true);
    map.Calls = trader.Calls = dialog.Calls = &calls;
    map.Open();
    Settle();
    dialog.Open();  // modal: closes nothing, opens at once
    EXPECT_TRUE(dialog.Opened());
    EXPECT_THAT(CurrentNames(), ElementsAre("Map", "Dialog"));
    trader.Open();
    Settle();
    EXPECT_FALSE(map.Opened());
    EXPECT_TRUE(dialog.Opened());
    // Map drops out and Trader goes in at the end, so Dialog moves to the front.
    EXPECT_THAT(CurrentNames(), ElementsAre("Dialog", "Trader"));
    EXPECT_THAT(calls, ElementsAre("Map.OnOpen", "Dialog.OnOpen", "Map.OnClose", "Trader.OnOpen"));
}

TEST_F(ScreenFrameworkTest, AModalScreenDimsBehindItselfUntilItCloses) {
    auto& settings = Screen("Settings", true);
    auto& dimmer = *settings.Fade.Get();
    settings.Open();
    Settle();
    EXPECT_TRUE(dimmer.Raised());
    EXPECT_FLOAT_EQ(dimmer.Image->Color.a, 0.6f);
    // The screen leaves Current inside Close itself, while its dimmer still needs frames to fall
    // before its object is switched off.
    settings.Close();
    EXPECT_FALSE(settings.Opened());
    EXPECT_TRUE(CurrentNames().empty());
    Settle();
    EXPECT_FALSE(dimmer.GetGameObject().ActiveSelf());
}

TEST_F(ScreenFrameworkTest, AnOverlayWithLeaveStaysUpWhileItsScreenIsOpen) {
    auto& guide = Screen("HeroGuide");
    // This sets the flag on the shared overlay. Without it the overlay would start falling as soon
    // as the screen had switched.
    guide.Fade->Leave = true;
    guide.Open();
    Settle();
    EXPECT_TRUE(guide.Opened());
    EXPECT_TRUE(Overlay().Raised());
    guide.Close();
    EXPECT_FALSE(Overlay().Raised());
}

TEST_F(ScreenFrameworkTest, HistoryIsTrimmedToItsLastTenBeyondAHundredEntries) {
    // 101 entries are over the limit, so Open cuts them to the last ten, Old91 to Old100, and then
    // adds Map, which makes 11. Trimming after the addition would leave ten, starting at Old92.
    for (int i = 0; i < 101; ++i) BaseInterface::History.push_back("Old" + std::to_string(i));
    Screen("Map").Open();
    ASSERT_EQ(BaseInterface::History.size(), 11u);
    EXPECT_EQ(BaseInterface::History.front(), "Old91");
    EXPECT_EQ(BaseInterface::History.back(), "Map");
}

TEST_F(ScreenFrameworkTest, TheScreenHistoryShowsTheLastTwentyOpenings) {
    EXPECT_EQ(BaseInterface::GetScreenHistory(), "");
    BaseInterface::History = {"Menu", "HeroSelect", "Map"};
    EXPECT_EQ(BaseInterface::GetScreenHistory(), "Menu>HeroSelect>Map");
    BaseInterface::History.clear();
    // Of the numbers 0 to 24, the last twenty start at 5.
    for (int i = 0; i < 25; ++i) BaseInterface::History.push_back(std::to_string(i));
    EXPECT_EQ(BaseInterface::GetScreenHistory(), "5>6>7>8>9>10>11>12>13>14>15>16>17>18>19>20>21>22>23>24");
}

TEST_F(ScreenFrameworkTest, AShowWithACallbackRunsItOnceTheOverlayIsUp) {
    auto& fade = Overlay();
    std::vector<std::string> ran;
    fade.Show([&] { ran.push_back("first"); });
    Frames(1);
    // Rising: the second waits for the same rise.
    fade.Show([&] { ran.push_back("rising"); });
    EXPECT_TRUE(ran.empty());
    Frames(3);
    EXPECT_THAT(ran, ElementsAre("first", "rising"));
    // Up: at once.
    fade.Show([&] { ran.push_back("up"); });
    EXPECT_THAT(ran, ElementsAre("first", "rising", "up"));
}

TEST_F(ScreenFrameworkTest, ASecondOpenDuringTheRiseOpensTheScreenOnce) {
    auto& map = Screen("Map");
    map.Open();
    // After 0.1 s of a 0.25 s rise the screen is not open yet, so the second call is recorded in
    // History as well, unlike a call on an open screen. Current must still get the screen once.
    Frames(1);
    map.Open();
    Settle();
    EXPECT_THAT(BaseInterface::History, ElementsAre("Map", "Map"));
    EXPECT_THAT(CurrentNames(), ElementsAre("Map"));
    EXPECT_TRUE(map.Opened());
}

TEST_F(ScreenFrameworkTest, ADestroyedScreenLeavesCurrent) {
    auto& map = Screen("Map", true);
    auto& quests = Screen("Quests", true);
    map.Open();
    quests.Open();
    Scene().Destroy(map.GetGameObject());
    Frames(1);
    EXPECT_THAT(CurrentNames(), ElementsAre("Quests"));
    // CurrentNames skips entries whose screen is gone, so the size is checked too: a dead entry
    // left in the list would show only here.
    EXPECT_EQ(BaseInterface::Current.size(), 1u);
}

TEST_F(ScreenFrameworkTest, AnOverlayLeftUpByAnUnloadedSceneNoLongerCounts) {
    Overlay().Show();
    ASSERT_TRUE(Fade::Opened());
    Load([](engine::Scene&) {}, "Next");
    EXPECT_FALSE(Fade::Opened());
}

}  // namespace
}  // namespace thornvale
