// The battle's rewarded ads: the button's ten-minute cool-down at its edges, its timer, the stored
// time of the last ad (missing, unreadable, later than now), the reward screen's choices and what
// each way an ad ends grants, on the simulated ad service of the desktop.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/SimulatedAds.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/Battle.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"
#include "game/interface/AdReward.h"
#include "game/interface/Dialog.h"
#include "game/interface/SimulatedAdOverlay.h"
#include "game/interface/elements/AdButton.h"
#include "unit/support/LogCapture.h"
#include "unit/support/RecordedEvents.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

using namespace std::chrono;
using Moment = AdButton::Moment;

const Moment Noon = sys_days{year{2025} / 3 / 1} + hours{12};

TEST(AdTimer, ShowsWholeMinutesAndSecondsLeft) {
    const struct {
        milliseconds Left;
        const char* Text;
    } cases[] = {
        {minutes{10}, "10:00"},         {minutes{9} + milliseconds{59600}, "09:59"},  // cut off, not rounded
        {milliseconds{61000}, "01:01"}, {milliseconds{999}, "00:00"},
        {milliseconds{0}, "00:00"},     {milliseconds{-5000}, "00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(AdButton::FormatTimer(c.Left), c.Text) << c.Left.count();
}

class AdsTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.05f;

    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        // A fresh simulated service: the run's start-up installs one where none is.
        engine::RewardedAds::Install(nullptr);
        InstallGame(manager);
        AdButton::Clock = [this] { return now; };
    }
    void TearDown() override {
        ResetRunState();
        engine::RewardedAds::Install(nullptr);
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Frame(Step);
    }
    // The battle's screens, with the ad loaded (the service is ready a second after it starts) and the
    // button's look refreshed since.
    void LoadBattle() {
        manager.LoadScene("Battle");
        Frames(50);
    }
    static engine::SimulatedAds& Ads() { return *engine::SimulatedAds::Installed(); }
    static AdButton& Button() { return *AdReward::Instance->AdButton.Get(); }
    static std::optional<std::string> Message() {
        if (!Dialog::Instance->Opened()) return std::nullopt;
        return Dialog::Instance->Message->GetText();
    }
    static std::optional<std::string> StoredTime() { return SecureStorage::GetString(AdButton::LastAdTimeKey); }
    static void Choose(const std::string& reward) {
        for (auto* toggle : engine::SceneManager::Current()->FindAll<engine::Toggle>())
            if (toggle->GetGameObject().Name == reward) toggle->SetIsOn(true);
    }
    // Press, choose, watch (the service answering `result`) and let the frame tell the button.
    void Watch(const std::string& reward, engine::ShowResult result) {
        Button().RequestAd();
        Frames(5);
        ASSERT_TRUE(AdReward::Instance->Opened());
        if (!reward.empty()) Choose(reward);
        Ads().Answer = result;
        AdReward::Instance->Confirm();
        Frames(5);
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
    testsupport::RecordedEvents events;
    engine::SceneManager manager;
    Moment now = Noon;
};

TEST_F(AdsTest, TheCoolDownRunsTenMinutesFromAWatchedAdAndRefusesUntilThen) {
    const struct {
        const char* Case;
        std::optional<milliseconds> Since;  // none: no ad watched yet
        bool ReadyLook;
        const char* Timer;
        const char* Press;  // the message, or "" when the reward screen opens
    } cases[] = {
        {"never watched", std::nullopt, true, "", ""},
        {"just watched", milliseconds{0}, false, "10:00", "Ad timeout is 10 minutes."},
        {"half a second later", milliseconds{500}, false, "09:59", "Ad timeout is 10 minutes."},
        {"one second short", minutes{10} - seconds{1}, false, "00:01", "Ad timeout is 10 minutes."},
        // The look waits for more than ten minutes, the press only for ten.
        {"exactly ten minutes", minutes{10}, false, "00:00", ""},
        {"just past ten minutes", minutes{10} + milliseconds{1}, true, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        SecureStorage::DeleteKey(AdButton::LastAdTimeKey);
        if (c.Since) AdButton::SetLastAdTime(Noon - *c.Since);
        LoadBattle();
        auto& button = Button();
        EXPECT_EQ(button.ReadyLook->ActiveSelf(), c.ReadyLook);
        EXPECT_EQ(button.TimeoutLook->ActiveSelf(), !c.ReadyLook);
        EXPECT_EQ(button.Timer->GetGameObject().ActiveSelf(), !c.ReadyLook);
        if (!c.ReadyLook) {
            EXPECT_EQ(button.Timer->GetText(), c.Timer);
        }
        // The badge follows the service only while the button is ready.
        EXPECT_EQ(button.Notification->ActiveSelf(), c.ReadyLook);
        button.RequestAd();
        Frames(5);
        EXPECT_EQ(Message().value_or(""), c.Press);
        EXPECT_EQ(AdReward::Instance->Opened(), std::string(c.Press).empty());
    }
}

TEST_F(AdsTest, ATimerCountsDownWhileTheButtonShowsAndTheButtonIsReadyAfterTenMinutes) {
    AdButton::SetLastAdTime(Noon);
    LoadBattle();
    EXPECT_EQ(Button().Timer->GetText(), "10:00");
    now += seconds{3};
    Frames(25);  // the look refreshes every real second
    EXPECT_EQ(Button().Timer->GetText(), "09:57");
    now = Noon + minutes{10} + seconds{1};
    Frames(25);
    EXPECT_TRUE(Button().ReadyLook->ActiveSelf());
    EXPECT_FALSE(Button().Timer->GetGameObject().ActiveSelf());
}

TEST_F(AdsTest, AStoredTimeThatCannotBeReadOrLiesAheadNeverStretchesTheWait) {
    SecureStorage::SetString(AdButton::LastAdTimeKey, "\"yesterday\"");
    EXPECT_EQ(AdButton::LastAdTime(Noon), Moment(SecureStorage::EarliestDateTime));
    EXPECT_TRUE(log.Has("Warning: The last ad time cannot be read, so no wait is due: not a moment: \"yesterday\""));

    // The clock was set back an hour after an ad: the wait is ten minutes from now, not seventy.
    AdButton::SetLastAdTime(Noon + hours{1});
    EXPECT_EQ(AdButton::LastAdTime(Noon), Noon);
    EXPECT_EQ(StoredTime(), "\"2025-03-01T12:00:00.000Z\"");

    AdButton::SetLastAdTime(Noon - milliseconds{400});
    EXPECT_EQ(AdButton::LastAdTime(Noon), Noon - milliseconds{400});
    EXPECT_EQ(StoredTime(), "\"2025-03-01T11:59:59.600Z\"");
}

TEST_F(AdsTest, EachWayAnAdEndsGrantsItsRewardOrSaysWhy) {
    const struct {
        const char* Reward;
        engine::ShowResult Result;
        const char* Message;  // "" when nothing is said
        const char* Bonus;
        bool Gemstone;
        bool CoolDown;
        const char* Reported;
    } cases[] = {
        {"Gold", engine::ShowResult::Finished, "", "Gold", false, true, "Finished"},
        {"Exp", engine::ShowResult::Finished, "", "Exp", false, true, "Finished"},
        {"Gemstone", engine::ShowResult::Finished, "", "", true, true, "Finished"},
        {"", engine::ShowResult::Finished, "", "", false, true, "Finished"},
        {"Gold", engine::ShowResult::Skipped, "Skipped", "", false, false, "Skipped"},
        {"Gemstone", engine::ShowResult::Failed, "Failed", "", false, false, "Failed"},
    };
    std::size_t choices = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.Reward) + " " + std::to_string(static_cast<int>(c.Result)));
        SecureStorage::DeleteKey(AdButton::LastAdTimeKey);
        SecureStorage::DeleteKey(Profile::ProfileKey);
        Profile::Instance.reset();
        LoadBattle();
        Watch(c.Reward, c.Result);
        EXPECT_FALSE(AdReward::Instance->Opened());
        EXPECT_EQ(Message().value_or(""), c.Message);
        EXPECT_EQ(Battle::AdReward, c.Bonus);
        EXPECT_EQ(StoredTime().has_value(), c.CoolDown);
        EXPECT_EQ(Button().TimeoutLook->ActiveSelf(), c.CoolDown);
        // The gemstone is saved at once: leaving the battle now cannot lose it.
        const auto saved = SecureStorage::GetString(Profile::ProfileKey);
        EXPECT_EQ(saved && saved->find("\"Gemstone\"") != std::string::npos, c.Gemstone);
        // Reported: the screen, the choice when one was made, and how the ad ended.
        const auto windows = events.Parameters("OpenWindow");
        EXPECT_EQ(std::ranges::count(windows, engine::Json({{"Name", "AdReward"}})), &c - cases + 1);
        const auto selected = events.Parameters("AdRewardSelected");
        if (*c.Reward) ++choices;
        ASSERT_EQ(selected.size(), choices);
        if (*c.Reward) {
            EXPECT_EQ(selected.back(), engine::Json({{"Reward", c.Reward}}));
        }
        EXPECT_EQ(events.Parameters("AdCompleted").back(), engine::Json({{"ShowResult", c.Reported}}));
    }
}

TEST_F(AdsTest, ASecondAdStartsWithoutTheFirstChoice) {
    LoadBattle();
    Watch("Gold", engine::ShowResult::Finished);
    ASSERT_EQ(Battle::AdReward, "Gold");
    now += minutes{11};
    Frames(25);
    Watch("", engine::ShowResult::Finished);
    EXPECT_EQ(AdReward::Instance->Reward, "");
    EXPECT_EQ(Battle::AdReward, "Gold");  // the first bonus stays; nothing was granted again
    // Leaving the battle clears the bonus.
    manager.LoadScene("Main");
    Frames(5);
    EXPECT_EQ(Battle::AdReward, "");
}

TEST_F(AdsTest, TheStandInAdIsSkippedWhenClosedEarlyAndWatchedWhenClosedAfterItsCountdown) {
    for (const bool early : {true, false}) {
        SCOPED_TRACE(early ? "early" : "after the countdown");
        SecureStorage::DeleteKey(AdButton::LastAdTimeKey);
        LoadBattle();
        Ads().Answer.reset();
        Choose("Exp");
        AdReward::Instance->Confirm();
        Frames(2);
        auto overlays = manager.ActiveScene()->FindAll<SimulatedAdOverlay>();
        ASSERT_EQ(overlays.size(), 1u);
        EXPECT_FALSE(Ads().IsReady(AdButton::PlacementId));
        Frames(early ? 20 : static_cast<int>(engine::SimulatedAds::AdSeconds / Step) + 2);
        overlays.front()->Close();
        Frames(3);
        EXPECT_TRUE(manager.ActiveScene()->FindAll<SimulatedAdOverlay>().empty());
        EXPECT_EQ(Message().value_or(""), early ? "Skipped" : "");
        EXPECT_EQ(StoredTime().has_value(), !early);
        if (Dialog::Instance->Opened()) Dialog::Instance->Confirm();
        Frames(5);
    }
}

}  // namespace
}  // namespace thornvale
