// Quests: which are offered, when each is fulfilled, taking a reward (all of it or nothing, from
// the stacks that hold enough), and the quests screen of "Main" listing, showing and paying them.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "engine/ui/Toggle.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/interface/Map.h"
#include "game/interface/Notification.h"
#include "game/interface/Quests.h"
#include "game/interface/elements/MapLocation.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

using Counts = std::vector<std::pair<std::string, int>>;

// Runs the installed game on its "Main" scene, with the profile in memory and the analytics events
// in a folder of their own. The static helpers work on Profile::Instance, so a test can change the
// profile and then ask the quest rules or rebuild the screen.
class QuestsTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        // The folders, the store and the analytics are set before InstallGame, so the game starts
        // on temporary places from its first step.
        engine::Analytics::Start(events.Path(), "");
        InstallGame(manager);
        manager.LoadScene("Main");
        // LoadScene alone is not enough: the scene is built when a frame runs.
        Frames(1);
    }
    void TearDown() override {
        engine::Analytics::Stop();
        ResetRunState();
    }

    static QuestPtr Find(const std::string& id) {
        for (auto& quest : Quests::QuestList())
            if (quest->Id == id) return quest;
        // Callers use the result without a check, so the id must be one from the quest list.
        return nullptr;
    }
    // Adds an entry as a won battle would leave it. Entries pile up within a test, so later calls
    // keep the earlier locations completed.
    static void Complete(const std::string& location) {
        Profile::Instance->Statistics.Locations.push_back(std::make_shared<LocationStatistics>(location, true));
    }
    // Lists the stacks one by one in stash order and does not add up equal ids, so two stacks of
    // one item appear as two pairs.
    static Counts Held() {
        Counts stash;
        for (const auto& item : Profile::Instance->Items) stash.emplace_back(item->Id, item->Count);
        return stash;
    }
    // Keeps the order of the quest list. The tests rely on it, both in whole-list comparisons and
    // when they look for a new quest at the end.
    static std::vector<std::string> Offered() {
        std::vector<std::string> ids;
        for (const auto& quest : Quests::QuestList())
            if (Quests::Available(*quest, *Profile::Instance)) ids.push_back(quest->Id);
        return ids;
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Frame(0.05f);
    }
    std::vector<std::string> EventNames() const {
        std::vector<std::string> names;
        // The sink writes one JSON object to a line. A missing file reads as empty text and gives
        // no names.
        std::istringstream text(engine::ReadFileText(events.Path() / engine::AnalyticsFileSink::FileName).value_or(""));
        for (std::string line; std::getline(text, line);) names.push_back(engine::ParseJson(line)["Event"]);
        return names;
    }
    // Finds a quest's row by its object name, which is the quest id. It returns a reference, so an
    // absent row has to throw.
    static engine::Toggle& Entry(const std::string& id) {
        for (auto* toggle : engine::SceneManager::Current()->FindAll<engine::Toggle>())
            if (toggle->GetGameObject().Name == id) return *toggle;
        throw std::runtime_error("no entry " + id);
    }

    testsupport::TempDir folder;
    testsupport::TempDir events;
    engine::SceneManager manager;
};

TEST_F(QuestsTest, ANewProfileIsOfferedTheTwoOpenQuestsAndEachLocationOffersMore) {
    EXPECT_EQ(Offered(), (std::vector<std::string>{"FindWoody", "Cider"}));
    const struct {
        const char* Location;
        const char* Offers;
    } steps[] = {
        {"Forest.Main.1", ""},          {"Forest.Main.2", "Disinfection"}, {"Forest.Main.3", ""},
        {"Forest.Main.4", "WolfSkins"}, {"Forest.Main.5", "RatDen"},       {"Forest.Main.6", "BlackBoarSkins"},
        {"Forest.Main.7", ""},          {"Forest.Main.8", "ShadowLair"},
    };
    // Starts at the two quests open from the beginning. Five of the eight locations bring one
    // more, so the count ends at 7; the others must leave it as it was.
    std::size_t expected = 2;
    for (const auto& step : steps) {
        SCOPED_TRACE(step.Location);
        Complete(step.Location);
        const auto offered = Offered();
        if (*step.Offers) {
            ++expected;
            // Checked before back() is read, and stops the test if the quest is missing, as each
            // later step builds on this count.
            ASSERT_EQ(offered.size(), expected);
            EXPECT_EQ(offered.back(), step.Offers);
        }
        EXPECT_EQ(offered.size(), expected);
    }
    // A lost battle (an entry that is not completed) offers nothing.
    Profile::Instance->Statistics.Locations.clear();
    // The location is listed but flagged as not completed. Going by mere presence would offer
    // Disinfection and give three quests.
    Profile::Instance->Statistics.Locations.push_back(std::make_shared<LocationStatistics>("Forest.Main.2", false));
    EXPECT_EQ(Offered().size(), 2u);
}

TEST_F(QuestsTest, TakingARewardIsAllOrNothingFromTheStacksThatHoldEnough) {
    const ModifierType none = ModifierType::None, sharp = ModifierType::Sharpness;
    // Cider costs 15 GreenApple and pays one CiderReceipt and three Cider. A single stack must
    // hold all 15: 10 + 10 is refused, while 3 and 15 is paid from the second stack. A stack of 20
    // keeps 5, and one of exactly 15 vanishes. Rewards go to the end of the stash.
    const struct {
        const char* Case;
        std::vector<Item> Stash;
        bool Taken;
        Counts After;
    } cases[] = {
        {"one apple short", {Item("GreenApple", 14)}, false, {{"GreenApple", 14}}},
        {"exactly enough", {Item("GreenApple", 15)}, true, {{"CiderReceipt", 1}, {"Cider", 3}}},
        {"a surplus stays",
         {Item("Gold", 5), Item("GreenApple", 20)},
         true,
         {{"Gold", 5}, {"GreenApple", 5}, {"CiderReceipt", 1}, {"Cider", 3}}},
        {"two small stacks are not one big one",
         {Item("GreenApple", 10), Item("GreenApple", 10, none, 1)},
         false,
         {{"GreenApple", 10}, {"GreenApple", 10}}},
        {"a modded stack gives its apples",
         {Item("GreenApple", 3), Item("GreenApple", 15, sharp, 1)},
         true,
         {{"GreenApple", 3}, {"CiderReceipt", 1}, {"Cider", 3}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        auto& profile = *Profile::Instance;
        profile.Items.clear();
        // Without this, Cider would count as done after the first paid case and every later one
        // would be refused.
        profile.CompletedQuests.clear();
        // Each item is copied, so paying lowers the count in the stash and not in the table of
        // cases.
        for (const auto& item : c.Stash) profile.Items.push_back(std::make_shared<Item>(item));
        const auto cider = Find("Cider");
        // Asked before the reward is taken, because payment uses up the apples. Completed and
        // TakeReward must agree on what is enough.
        EXPECT_EQ(cider->Completed(), c.Taken);
        EXPECT_EQ(Quests::TakeReward(*cider, profile), c.Taken);
        EXPECT_EQ(Held(), c.After);
        EXPECT_EQ(Quests::Done(*cider, profile), c.Taken);
        // A done quest pays once.
        EXPECT_FALSE(Quests::TakeReward(*cider, profile));
        EXPECT_EQ(Held(), c.After);
    }
}

TEST_F(QuestsTest, ALocationQuestPaysOnceItsTargetIsCompletedAndTheRewardIsSaved) {
    auto& profile = *Profile::Instance;
    const auto woody = Find("FindWoody");
    EXPECT_FALSE(woody->Completed());
    // A refused reward must not mark the quest as done, or the second try below would fail.
    EXPECT_FALSE(Quests::TakeReward(*woody, profile));
    Complete("Forest.Insects.10");
    ASSERT_TRUE(Quests::TakeReward(*woody, profile));
    // A location quest takes nothing from the stash, so the reward is all there is.
    EXPECT_EQ(Held(), (Counts{{"Gold", 100}}));
    // The reward's items are copies: the table's own stay as they were.
    EXPECT_EQ(Find("FindWoody")->Reward.at(0)->Count, 100);
    // The test never calls Save, so what Load brings back here was stored by TakeReward itself.
    Profile::Load();
    EXPECT_EQ(Profile::Instance->CompletedQuests, (std::vector<std::string>{"FindWoody"}));
    EXPECT_EQ(Held(), (Counts{{"Gold", 100}}));
}

TEST_F(QuestsTest, TheScreenListsTheOfferedQuestsAndPaysAFulfilledOneOnce) {
    // One apple more than the price of 15, so a single one is left to show that the payment took
    // the right number.
    Profile::Instance->Items = {std::make_shared<Item>("GreenApple", 16)};
    // The screen is built again so that it starts from this stash.
    manager.LoadScene("Main");
    Frames(5);
    auto& quests = *Quests::Instance;
    ASSERT_EQ(quests.Listed().size(), 2u);
    // Two quests wait but there is one notice, as it stands for the screen and not for each quest.
    EXPECT_EQ(Notification::Notifications(), (std::vector<std::string>{"Quest"}));
    EXPECT_TRUE(Map::Instance->QuestsButton->ActiveSelf());

    quests.Open();
    Frames(10);
    // Nothing is selected yet: the details wait, and the notice is gone.
    EXPECT_FALSE(quests.Details->ActiveSelf());
    EXPECT_TRUE(Notification::Notifications().empty());

    // Switching the row on selects the quest just as a click would, and the details are filled
    // from it.
    Entry("FindWoody").SetIsOn(true);
    EXPECT_TRUE(quests.Details->ActiveSelf());
    EXPECT_EQ(quests.Description->GetText().substr(0, 4), "    ");
    EXPECT_EQ(quests.Avatar->Shown, Quests::QuestAuthors().at(0));
    EXPECT_TRUE(quests.Reward->ActiveSelf());
    // FindWoody is not fulfilled yet: its reward is shown as a promise, but there is no button to
    // take it.
    EXPECT_FALSE(quests.RewardButton->GetGameObject().ActiveSelf());

    Entry("Cider").SetIsOn(true);
    EXPECT_EQ(quests.Avatar->Shown, Quests::QuestAuthors().at(1));
    // Asserted, not just expected, since pressing a button that should be hidden would make the
    // rest meaningless.
    ASSERT_TRUE(quests.RewardButton->GetGameObject().ActiveSelf());
    quests.RewardButton->OnClick.Invoke();
    EXPECT_FALSE(quests.RewardButton->GetGameObject().ActiveSelf());
    EXPECT_FALSE(quests.Reward->ActiveSelf());
    // 16 - 15 leaves one apple, followed by the reward.
    EXPECT_EQ(Held(), (Counts{{"GreenApple", 1}, {"CiderReceipt", 1}, {"Cider", 3}}));
    // Invoke reaches the handler even though the button is hidden, so being paid only once must
    // not depend on its look.
    quests.RewardButton->OnClick.Invoke();
    EXPECT_EQ(Held(), (Counts{{"GreenApple", 1}, {"CiderReceipt", 1}, {"Cider", 3}}));
    const auto names = EventNames();
    // One event for each of the two selections, but only one reward event for two presses: the
    // refused press reports nothing.
    EXPECT_EQ(std::ranges::count(names, "OpenQuest"), 2);
    EXPECT_EQ(std::ranges::count(names, "TakeQuestReward"), 1);

    // Built again, the done quest carries its tick.
    manager.LoadScene("Main");
    Frames(5);
    for (auto* child : Entry("Cider").GetTransform().Children())
        if (child->GetGameObject().Name == "Completed") {
            EXPECT_TRUE(child->GetGameObject().ActiveSelf());
        }
}

TEST_F(QuestsTest, TheMapHidesTheSideLocationsOfQuestsNotYetOffered) {
    // With the first two locations completed, Disinfection is offered, while RatDen waits for
    // Forest.Main.5 and ShadowLair for Forest.Main.8.
    Complete("Forest.Main.1");
    Complete("Forest.Main.2");
    // The map is built afresh, so its markers are judged by the locations completed above.
    manager.LoadScene("Main");
    Frames(5);
    Map::Instance->Open();
    Frames(10);
    std::vector<std::string> hidden;
    for (const auto& marker : Map::Instance->Locations)
        if (!marker->GetGameObject().ActiveSelf()) hidden.push_back(marker->LocationId);
    // The ids come in the order of the map's own list, so this also fixes the order of the
    // markers.
    EXPECT_EQ(hidden,
              (std::vector<std::string>{"Forest.Rats.1", "Forest.Rats.2", "Forest.Shadow.1", "Forest.Shadow.2"}));
}

}  // namespace
}  // namespace thornvale
