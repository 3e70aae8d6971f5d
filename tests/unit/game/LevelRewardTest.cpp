// The level reward's rules on a bare screen: the draw, the ad bonus, the statistics and their event,
// the notices of a first completion, what the profile receives and where Continue leads.

#include <gtest/gtest.h>

#include <sstream>

#include "engine/core/Json.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "game/battle/Battle.h"
#include "game/data/Profile.h"
#include "game/interface/LevelReward.h"
#include "game/interface/LevelRewardBuilder.h"
#include "game/interface/Notification.h"
#include "game/interface/ScreenFrame.h"
#include "game/interface/elements/ItemTile.h"
#include "unit/game/GameFixture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

// Runs the reward screen against a new in-memory profile and a real analytics log in a temporary
// folder. Tests feed a location to Initialize, then read the effects from the screen, the profile
// or the logged events.
class LevelRewardTest : public GameFixture {
protected:
    // The services and the profile come before the screen, because Initialize writes to them. The
    // hero is needed as the receiver of experience.
    void SetUp() override {
        GameFixture::SetUp();
        engine::Prefs::OpenInMemory();
        engine::Analytics::Start(events.Path(), "");
        Profile::Instance = std::make_shared<Profile>();
        Profile::Instance->CreateHero(std::make_shared<Hero>());
        scene.emplace(manager, "Battle");
        reward = &scene->CreateObject("LevelReward").AddComponent<LevelReward>();
    }
    void TearDown() override {
        // Analytics stops while its folder still exists; the folder goes away later, with the
        // fixture's members.
        engine::Analytics::Stop();
        GameFixture::TearDown();
    }

    // The location's id decides the first-completion notices and the next scene. Regular items
    // carry a chance as their last number, while one-time items have just an id and a count.
    static Location MakeLocation(const std::string& id, std::vector<ItemReward> regular, std::vector<ItemReward> once) {
        Location location;
        location.Id = id;
        location.Reward = std::make_shared<LocationReward>();
        location.Reward->RegularItems = std::move(regular);
        location.Reward->OneTimeItems = std::move(once);
        return location;
    }
    // A fresh screen for the next battle of the same run.
    LevelReward& Next() {
        // The profile stays as it is, so visits and items add up across screens. The previous
        // screen is not destroyed, and references to it remain usable.
        reward = &scene->CreateObject("LevelReward").AddComponent<LevelReward>();
        return *reward;
    }
    // The log holds one JSON object per line. A log that can't be read counts as empty, so the
    // callers' checks fail with a missing event instead of an exception here.
    std::vector<engine::Json> Events() const {
        std::vector<engine::Json> list;
        std::istringstream text(engine::ReadFileText(events.Path() / engine::AnalyticsFileSink::FileName).value_or(""));
        for (std::string line; std::getline(text, line);) list.push_back(engine::ParseJson(line));
        return list;
    }
    // Sums over the matching entries, so the result doesn't depend on how the stash splits an item
    // into stacks. An absent item gives 0.
    static int Held(const std::string& id) {
        int count = 0;
        for (const auto& item : Profile::Instance->Items)
            if (item->Id == id) count += item->Count;
        return count;
    }

    // Members are destroyed in reverse order: the scene goes before the manager it was built with,
    // and the folder last.
    testsupport::TempDir events;
    engine::SceneManager manager;
    std::optional<engine::Scene> scene;
    LevelReward* reward = nullptr;
};

TEST_F(LevelRewardTest, AFirstVictoryGrantsTheOneTimeItemsAndALaterOneOnlyTheRolledOnes) {
    // The gold's amount is given as 10 twice with a chance of 100, so the draw has one outcome and
    // the totals can be exact.
    auto location = MakeLocation("Forest.Main.3", {{"Gold", 10, 10, 100}, {"RedApple", 1, 1, 0}}, {{"Sword", 1}});
    reward->Initialize(true, location);
    EXPECT_EQ(Held("Gold"), 10);
    EXPECT_EQ(Held("Sword"), 1);
    EXPECT_EQ(Held("RedApple"), 0);  // a chance of 0 never grants
    // The same location again, now already completed: gold grows from 10 to 20 while the sword
    // stays at one.
    Next().Initialize(true, location);
    EXPECT_EQ(Held("Gold"), 20);
    EXPECT_EQ(Held("Sword"), 1);
}

TEST_F(LevelRewardTest, TheAdBonusRoundsHalvesToEven) {
    struct Case {
        std::string Bonus;
        int Exp;
        int Gold;
        int ExpAfter;
        int GoldAfter;
    };
    // The bonus multiplies by 1.5. Experience of 15 becomes 22.5 and goes to 22, while 13 becomes
    // 19.5 and goes to 20; rounding halves up would give 23 for the first. A bonus on one of the
    // two leaves the other unchanged.
    for (const auto& c : std::vector<Case>{{"Exp", 15, 10, 22, 10},
                                           {"Exp", 13, 10, 20, 10},
                                           {"Gold", 15, 5, 15, 8},  // 7.5 goes to 8
                                           {"Gold", 15, 3, 15, 4},  // 4.5 goes to 4
                                           {"", 15, 5, 15, 5}}) {
        Battle::AdReward = c.Bonus;
        auto& screen = Next();
        // Experience has to be set before Initialize, which applies the bonus to it.
        screen.Exp = c.Exp;
        screen.Initialize(true, MakeLocation("Forest.Main.5", {{"Gold", c.Gold, c.Gold, 100}}, {}));
        EXPECT_EQ(screen.Exp, c.ExpAfter) << c.Bonus << " " << c.Exp;
        // Guards the index below: a wrong size ends the test here.
        ASSERT_EQ(screen.RewardItems.size(), 1u);
        EXPECT_EQ(screen.RewardItems[0]->Count, c.GoldAfter) << c.Bonus << " " << c.Gold;
    }
}

TEST_F(LevelRewardTest, TwoGoldEntriesAreOneBeforeTheBonus) {
    Battle::AdReward = "Gold";
    // Merging has to come first: 3 regular and 2 one-time gold make 5, then 7.5, then 8. With the
    // bonus applied to each entry, 4.5 would go to 4 and 3 would stay 3, giving 7.
    reward->Initialize(true,
                       MakeLocation("Forest.Main.5", {{"Gold", 3, 3, 100}, {"RedApple", 1, 1, 100}}, {{"Gold", 2}}));
    ASSERT_EQ(reward->RewardItems.size(), 2u);
    EXPECT_EQ(reward->RewardItems[0]->Id, "Gold");
    EXPECT_EQ(reward->RewardItems[0]->Count, 8);  // 5 × 1.5 = 7.5
}

TEST_F(LevelRewardTest, ADefeatKeepsTheCollectedItemsAndExperienceAndCountsTheVisit) {
    // Two additions of the same id merge into one entry with a count of 3.
    reward->AddItem(std::make_shared<Item>("WolfSkin", 1));
    reward->AddItem(std::make_shared<Item>("WolfSkin", 2));
    reward->Exp = 40;
    auto location = MakeLocation("Forest.Main.3", {{"Gold", 10, 10, 100}}, {});
    // On a defeat the location's own reward is withheld, even gold with a chance of 100, but what
    // was collected on the way reaches the profile.
    reward->Initialize(false, location);
    EXPECT_EQ(reward->CollectedItems.size(), 1u);
    EXPECT_EQ(Held("WolfSkin"), 3);
    EXPECT_EQ(Held("Gold"), 0);
    EXPECT_EQ(Profile::Hero->Exp, 40);
    ASSERT_EQ(Profile::Instance->Statistics.Locations.size(), 1u);
    EXPECT_FALSE(Profile::Instance->Statistics.Locations[0]->Completed);
    // The stash holds copies: the screen's items are its own.
    reward->CollectedItems[0]->Count = 100;
    EXPECT_EQ(Held("WolfSkin"), 3);

    // Victory after two defeats: the third visit, reported as the retries.
    Next().Initialize(false, location);
    Next().Initialize(true, location);
    // Both defeats and the victory count in the same statistics entry, so index 0 still holds.
    EXPECT_EQ(Profile::Instance->Statistics.Locations[0]->Visits, 3);
    EXPECT_TRUE(Profile::Instance->Statistics.Locations[0]->Completed);
    auto list = Events();
    ASSERT_FALSE(list.empty());
    // The log may hold other events as well, so the completion is searched by name and checked
    // against the end before it is read.
    const auto complete =
        std::ranges::find_if(list, [](const engine::Json& e) { return e["Event"] == "CompleteLocation"; });
    ASSERT_NE(complete, list.end());
    EXPECT_EQ((*complete)["Parameters"]["Retries"], 3);
}

TEST_F(LevelRewardTest, AFirstVisitVictoryReportsNoRetriesAndRaisesTheTraderAndQuestNotices) {
    // Success on a location with no statistics yet. The empty item lists keep the test to the
    // event and the notices.
    reward->Initialize(true, MakeLocation("Forest.Main.2", {}, {}));
    auto list = Events();
    const auto complete =
        std::ranges::find_if(list, [](const engine::Json& e) { return e["Event"] == "CompleteLocation"; });
    ASSERT_NE(complete, list.end());
    // One visit means nothing was retried, and the event has null there instead of 1.
    EXPECT_TRUE((*complete)["Parameters"]["Retries"].is_null());
    EXPECT_EQ(Notification::Notifications(), (std::vector<std::string>{"Trader", "Quest"}));

    // A later victory raises nothing new.
    Notification::SetNotifications({});
    Next().Initialize(true, MakeLocation("Forest.Main.2", {}, {}));
    EXPECT_TRUE(Notification::Notifications().empty());
}

TEST_F(LevelRewardTest, ContinueLeadsToTheStoryAfterTheTrainingAndTheFirstForestLocationElseToTheMap) {
    struct Case {
        std::string Location;
        bool Success;
        std::string Scene;
        std::string Dialog;
        std::string Background;
    };
    // The story needs both the right location and a victory: Forest.Main.1 leads to a dialog when
    // won and to the map when lost.
    for (const auto& c : std::vector<Case>{{"Training", true, "StoryDialog", "Dialog.MeetingAriel", "Field"},
                                           {"Forest.Main.1", true, "StoryDialog", "Dialog.MeetingDevelopers", "Forest"},
                                           {"Forest.Main.1", false, "Main", "", ""},
                                           {"Forest.Main.4", true, "Main", "", ""}}) {
        auto& screen = Next();
        screen.Initialize(c.Success, MakeLocation(c.Location, {}, {}));
        // The destination depends on the outcome and location passed to Initialize, so it is asked
        // for afterwards.
        auto next = screen.NextScene();
        EXPECT_EQ(next.Scene, c.Scene) << c.Location;
        EXPECT_EQ(next.Dialog, c.Dialog) << c.Location;
        EXPECT_EQ(next.Background, c.Background) << c.Location;
        EXPECT_EQ(next.OnStart, c.Scene == "Main" ? "Map" : "") << c.Location;
    }
    // The training leaves no statistics entry.
    for (const auto& entry : Profile::Instance->Statistics.Locations) EXPECT_NE(entry->Id, "Training");
}

}  // namespace
}  // namespace thornvale

namespace thornvale {
namespace {

// Unlike the tests above, this one uses the screen made by the builder, with its real lists and
// tiles. Nine items are more than the visible width holds.
TEST_F(LevelRewardTest, TheBuiltScreenListsEveryItemInRowsThatScrollWhenTheyDoNotFit) {
    auto& screen = LevelRewardBuilder::Build(ScreenFrame::Build(*scene));
    std::vector<std::string> ids;
    for (int i = 0; i < 9; ++i) {
        ids.push_back("Skin" + std::to_string(i));
        // The item's parameters are registered before an item of that id is made.
        AddParams(ids.back(), ItemType::Material, ItemClass{}, {});
        screen.AddItem(MakeItem(ids.back()));
    }
    // A defeat leaves the reward row empty while the collected row is full, so one screen shows
    // both extremes.
    screen.Initialize(false, MakeLocation("Forest.Main.2", {}, {}));

    // Finds the list by the name of its object and returns the content object, which is the parent
    // of the tiles and the part that scrolls.
    auto row = [&](const std::string& name) -> engine::GameObject& {
        auto found = scene->FindAll<engine::ScrollList>();
        auto list = std::ranges::find(found, name, [](engine::ScrollList* l) { return l->GetGameObject().Name; });
        EXPECT_NE(list, found.end()) << name;
        return (*list)->Content->GetGameObject();
    };
    std::vector<std::string> shown;
    // Tiles carry their item's id as object name, so comparing names checks the number and the
    // order of the items together.
    for (auto* tile : row("Collected").GetTransform().Children()) shown.push_back(tile->GetGameObject().Name);
    EXPECT_EQ(shown, ids);
    // The row is as long as its tiles, so the list can bring the last ones in.
    auto& collected = *row("Collected").GetComponent<engine::RectTransform>();
    // Strictly longer than nine bare tiles, which leaves room for the spacing between them.
    EXPECT_GT(collected.SizeDelta.x, 9 * ItemTile::Size);
    // A defeat's empty reward row keeps the list's width, so a short row stays centred in it.
    auto& empty = *row("Reward").GetComponent<engine::RectTransform>();
    EXPECT_TRUE(row("Reward").GetTransform().Children().empty());
    // The list's own width lies between these bounds: over six tiles, yet below the length of the
    // nine-tile row. That gap is what makes the full row scroll.
    EXPECT_GT(empty.SizeDelta.x, 6 * ItemTile::Size);
    EXPECT_LT(empty.SizeDelta.x, collected.SizeDelta.x);
}

}  // namespace
}  // namespace thornvale
