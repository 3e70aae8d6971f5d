// The real "Battle" scene run headless in the process, with the hero's blows scripted: a location won
// through every stage, the boss and the loot box with the reward saved; the hero killed; the pause;
// the player's taps driving the hero.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Input.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "game/GameParams.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/Battle.h"
#include "game/battle/DropItem.h"
#include "game/battle/Monster.h"
#include "game/battle/TapArea.h"
#include "game/common/TweenPanel.h"
#include "game/data/Profile.h"
#include "game/interface/HeroSelect.h"
#include "game/interface/LevelReward.h"
#include "game/interface/Map.h"
#include "game/interface/Menu.h"
#include "game/interface/PauseMenu.h"
#include "scenario/BattleFixture.h"

namespace thornvale {
namespace {

class BattleScenario : public BattleFixture {
protected:
    BattleScenario() : BattleFixture(1.0f / 16) {}

    void Start(const std::string& location) {
        Battle::LaunchLocation = location;
        manager.LoadScene("Battle");
        Frames(1);
        ASSERT_NE(Battle::Instance, nullptr);
    }
    static std::vector<Creature*> LivingEnemies() {
        std::vector<Creature*> enemies;
        for (auto* unit : Creature::All())
            if (unit->State && unit->State->Team == 1 && !unit->State->Dead()) enemies.push_back(unit);
        return enemies;
    }
    // A blow of the hero no unit survives.
    static void Kill(Creature& unit) {
        UnitAction blow;
        blow.Source = Battle::Instance->Hero->Id;
        blow.Target = unit.Id;
        blow.Damage = {{1000000, ElementId::Physic}};
        unit.ApplyAction(blow);
    }
    std::vector<engine::Json> Events() const {
        std::vector<engine::Json> events;
        std::istringstream text(
            engine::ReadFileText(EventsFolder() / engine::AnalyticsFileSink::FileName).value_or(""));
        for (std::string line; std::getline(text, line);) events.push_back(engine::ParseJson(line));
        return events;
    }
    bool Sent(const std::string& name) const {
        auto events = Events();
        return std::ranges::any_of(events, [&name](const engine::Json& e) { return e["Event"] == name; });
    }
    static bool RewardShown() {
        auto* reward = LevelReward::Instance;
        return reward && reward->Opened() && !reward->Caption->GetText().empty();
    }
};

TEST_F(BattleScenario, ALocationWonGoesThroughEveryStageTheBossAndTheLootBoxAndSavesTheReward) {
    Start("Forest.Main.1");
    EXPECT_EQ(engine::Time::TargetFrameRate, Battle::FrameRate);
    // Each enemy falls half a second after it appears, until the reward screen shows.
    std::vector<std::pair<std::string, std::string>> seen;  // kind and level text, in order
    std::map<int, float> appeared;
    for (int frame = 0; frame < 16 * 120 && !RewardShown(); ++frame) {
        Frames(1);
        for (auto* enemy : LivingEnemies()) {
            if (!appeared.contains(enemy->Id)) {
                appeared[enemy->Id] = engine::Time::GameTime();
                seen.emplace_back(enemy->State->Id, enemy->Status->Level->GetText());
            }
            if (engine::Time::GameTime() - appeared[enemy->Id] >= 0.5f) Kill(*enemy);
        }
    }
    ASSERT_TRUE(RewardShown());
    // Forest.Main.1: three regular stages from the pool at levels 1, 1 and 2 (0, 1/3 and 2/3 of the
    // way from level 0 to 1, shown one up), the boss shown as "?", then the chest.
    ASSERT_EQ(seen.size(), 5u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(seen[i].first == "Wolf" || seen[i].first == "Wasp") << seen[i].first;
        EXPECT_EQ(seen[i].second, i < 2 ? "1" : "2") << i;
    }
    EXPECT_EQ(seen[3], std::make_pair(std::string("WolfLeader"), std::string("?")));
    EXPECT_EQ(seen[4].first, "Chest");
    EXPECT_TRUE(log.Has("Info: UnMuffle"));

    auto& reward = *LevelReward::Instance;
    EXPECT_EQ(reward.Caption->GetText(), "Victory!");
    EXPECT_GT(reward.Exp, 0);
    EXPECT_TRUE(std::ranges::any_of(reward.RewardItems, [](const ItemPtr& i) { return i->Id == "Gold"; }));
    EXPECT_TRUE(Sent("LocationVictory"));
    EXPECT_TRUE(Sent("CompleteLocation"));

    // The saved profile has the gold, the experience and the completed location.
    const int exp = reward.Exp;
    Profile::Instance.reset();
    auto saved = Profile::Load();
    EXPECT_EQ(saved->CompletedLocations(), std::vector<std::string>{"Forest.Main.1"});
    EXPECT_TRUE(std::ranges::any_of(saved->Items, [](const ItemPtr& i) { return i->Id == "Gold" && i->Count > 0; }));
    ASSERT_EQ(saved->Heroes.size(), 1u);
    EXPECT_EQ(saved->Heroes[0]->Exp, exp);

    // The battle completes once: a late defeat changes nothing.
    Battle::Instance->Complete(false, 0);
    Frames(4);
    EXPECT_EQ(reward.Caption->GetText(), "Victory!");
    EXPECT_EQ(reward.Exp, exp);

    reward.Continue();
    Frames(40);
    EXPECT_EQ(manager.ActiveScene()->Name(), "StoryDialog");
    EXPECT_EQ(engine::Time::TargetFrameRate, engine::Time::DefaultTargetFrameRate);
}

TEST_F(BattleScenario, TheHeroKilledLosesTheBattleAndKeepsWhatItPickedUp) {
    Start("Forest.Main.2");
    Frames(16);
    // An item picked up before the defeat stays the player's.
    auto enemies = LivingEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    LevelReward::Instance->AddItem(std::make_shared<Item>("WolfSkin", 2));
    Kill(*enemies.front());
    Frames(16 * 4);
    const int exp = LevelReward::Instance->Exp;
    EXPECT_GT(exp, 0);

    // The next enemy's blow kills the hero.
    enemies = LivingEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    auto& hero = *Battle::Instance->Hero.Get();
    UnitAction blow;
    blow.Source = enemies.front()->Id;
    blow.Target = hero.Id;
    blow.Damage = {{1000000, ElementId::Physic}};
    hero.ApplyAction(blow);
    Frames(16 * 2);
    ASSERT_TRUE(RewardShown());
    auto& reward = *LevelReward::Instance;
    EXPECT_EQ(reward.Caption->GetText(), "Defeat");
    EXPECT_TRUE(reward.RewardItems.empty());
    EXPECT_TRUE(Sent("HeroDied"));
    EXPECT_TRUE(Sent("LocationDefeat"));
    EXPECT_FALSE(Sent("CompleteLocation"));

    Profile::Instance.reset();
    auto saved = Profile::Load();
    EXPECT_TRUE(saved->CompletedLocations().empty());
    ASSERT_EQ(saved->Statistics.Locations.size(), 1u);
    EXPECT_EQ(saved->Statistics.Locations[0]->Visits, 1);
    EXPECT_FALSE(saved->Statistics.Locations[0]->Completed);
    EXPECT_TRUE(
        std::ranges::any_of(saved->Items, [](const ItemPtr& i) { return i->Id == "WolfSkin" && i->Count >= 2; }));
    ASSERT_EQ(saved->Heroes.size(), 1u);
    EXPECT_EQ(saved->Heroes[0]->Exp, exp);

    reward.Continue();
    Frames(40);
    EXPECT_EQ(manager.ActiveScene()->Name(), "Main");
}

TEST_F(BattleScenario, PlayOnTheMapFightsTheFirstForestLocationForANewHero) {
    manager.LoadScene("Main");
    Frames(10);
    Profile::Instance->CreateHero(std::make_shared<Hero>(engine::JsonClone(*GameParams::Instance->StartHeroes.at(1))));
    Profile::UnloadHero();
    Profile::Instance->LastHero = 1;
    Menu::Instance->Play();
    Frames(40);
    ASSERT_NE(HeroSelect::Instance, nullptr);
    ASSERT_TRUE(HeroSelect::Instance->Opened());
    HeroSelect::Instance->Play();
    Frames(40);
    ASSERT_NE(Map::Instance, nullptr);
    ASSERT_TRUE(Map::Instance->Opened());
    Map::Instance->Play();
    Frames(40);
    EXPECT_EQ(manager.ActiveScene()->Name(), "Battle");
    ASSERT_NE(Battle::Instance, nullptr);
    EXPECT_EQ(Battle::Location->Id, "Forest.Main.1");
    EXPECT_EQ(Battle::Instance->Hero->Data, Profile::Instance->Heroes.at(0));
    EXPECT_EQ(LivingEnemies().size(), 1u);
}

TEST_F(BattleScenario, TapsOnTheEnemiesHalfStrikeAndAHoldOnTheHeroesHalfBlocks) {
    Start("Forest.Main.1");
    Frames(16 * 2);  // the enemy has come in
    auto& battle = *Battle::Instance;
    ASSERT_NE(battle.ActionPanel.Get(), nullptr);
    EXPECT_EQ(battle.ActionPanel->Hero.Get(), battle.Hero.Get());
    auto taps = manager.ActiveScene()->FindAll<TapArea>();
    ASSERT_EQ(taps.size(), 1u);
    auto& tap = *taps.front();
    auto at = [](float x) {
        engine::PointerEventData data;
        data.Position = {x, 360};
        data.Button = engine::PointerButton::Primary;
        return data;
    };
    auto enemies = LivingEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    auto& enemy = *enemies.front();
    const float health = enemy.State->Health;
    for (int i = 0; i < 8 && enemy.State->Health == health; ++i) {
        tap.OnPointerDown(at(1200));
        tap.OnPointerUp(at(1200));
        Frames(8);
    }
    EXPECT_LT(enemy.State->Health, health);

    auto& hero = *battle.Hero.Get();
    ASSERT_TRUE(battle.ActionPanel->CanBlock);
    Frames(16);  // the last strike is over
    tap.OnPointerDown(at(100));
    Frames(1);
    EXPECT_TRUE(hero.Blocking);
    // A second finger lifted on the hero's half leaves the first one's block held.
    auto second = at(100);
    second.PointerId = 1;
    tap.OnPointerDown(second);
    tap.OnPointerUp(second);
    Frames(1);
    EXPECT_TRUE(hero.Blocking);
    tap.OnPointerUp(at(100));
    Frames(1);
    EXPECT_FALSE(hero.Blocking);
}

TEST_F(BattleScenario, PauseFreezesTheUnitsButNotTheInterface) {
    Start("Forest.Main.1");
    Frames(4);  // the enemy is sliding in
    auto enemies = LivingEnemies();
    ASSERT_EQ(enemies.size(), 1u);
    auto* enemy = enemies.front();
    auto& hero = *Battle::Instance->Hero.Get();
    auto& pause = *PauseMenu::Instance;
    pause.Open();
    const float x = enemy->GetTransform().LocalPosition.x;
    const float health = hero.State->Health;
    const auto clip = enemy->Animator->GetCurrentClipName(0);
    const float normalized = enemy->Animator->GetNormalizedTime(0);
    Frames(16 * 10);
    EXPECT_EQ(enemy->GetTransform().LocalPosition.x, x);
    EXPECT_EQ(hero.State->Health, health);
    EXPECT_EQ(enemy->Animator->GetCurrentClipName(0), clip);
    EXPECT_EQ(enemy->Animator->GetNormalizedTime(0), normalized);
    // The pause screen itself animated in on the real clock.
    EXPECT_EQ(pause.Panel->GetComponent<TweenPanel>()->State, TweenPanelState::Opened);

    pause.Continue();
    Frames(16);
    // Escape, or the phone's Back key, pauses the fight too, and a second one resumes it.
    auto escape = [this] {
        engine::Input::PushKey({"Escape", true});
        Frames(1);
        engine::Input::PushKey({"Escape", false});
        Frames(16);
    };
    escape();
    EXPECT_TRUE(pause.Opened());
    EXPECT_EQ(engine::Time::TimeScale, 0);
    escape();
    EXPECT_FALSE(pause.Opened());
    Frames(16 * 9);
    // Time runs again: the enemy has arrived and attacked by its moveset.
    EXPECT_NE(enemy->GetTransform().LocalPosition.x, x);
    EXPECT_LT(hero.State->Health, health);
}

}  // namespace
}  // namespace thornvale
