// The battle controller and the enemies' behaviour in the real "Battle" scene, on locations made for
// each case from the built-in creatures.

#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/kits/Monster.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/Battle.h"
#include "game/battle/Enemy.h"
#include "game/battle/Monster.h"
#include "game/data/Profile.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

class BattleFlowTest : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 16;

    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        InstallGame(manager);
    }
    void TearDown() override { ResetRunState(); }

    static LocationPtr MakeLocation(int enemyCount, const std::string& enemy, int levelMin, int levelMax,
                                    const std::string& boss) {
        auto location = std::make_shared<Location>();
        location->Id = "Test";
        location->Background = "Forest";
        location->EnemyCount = enemyCount;
        location->Enemies = {std::make_shared<LocationEnemy>(enemy, levelMin, levelMax, 1, "")};
        location->Boss = std::make_shared<LocationEnemy>(boss, 5, 5, 1, "");
        location->Lootbox = std::make_shared<LocationEnemy>("Chest", 0, 0, 1, "");
        return location;
    }
    void Start(LocationPtr location) {
        Battle::Location = std::move(location);
        manager.LoadScene("Battle");
        // The scene loads in the first frame, the battle sets up in the next and its units start in
        // the third.
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Frame(Step);
    }
    static std::vector<Monster*> Enemies() {
        std::vector<Monster*> enemies;
        for (auto* unit : Creature::All())
            if (auto* monster = dynamic_cast<Monster*>(unit); monster && !monster->State->Dead())
                enemies.push_back(monster);
        return enemies;
    }
    static void Kill(Creature& unit) {
        UnitAction blow;
        blow.Source = Battle::Instance->Hero->Id;
        blow.Target = unit.Id;
        blow.Damage = {{1000000, ElementId::Physic}};
        unit.ApplyAction(blow);
    }
    // Kills the stage and runs until the next one is on the field.
    std::vector<Monster*> NextStage() {
        for (auto* enemy : Enemies()) Kill(*enemy);
        for (int i = 0; i < 16 * 6 && Enemies().empty(); ++i) Frames(1);
        return Enemies();
    }
    // Seconds between the starts of the unit's attack animations over the given run.
    std::vector<float> AttackStarts(Monster& unit, float seconds) {
        std::vector<float> starts;
        std::string before = unit.Animator->GetCurrentStateName(0);
        for (int i = 0; i < static_cast<int>(seconds * 16); ++i) {
            Frames(1);
            auto now = unit.Animator->GetCurrentStateName(0);
            if (now == "Attack" && before != "Attack") starts.push_back(engine::Time::GameTime());
            before = now;
        }
        return starts;
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
    engine::SceneManager manager;
};

TEST_F(BattleFlowTest, RegularEnemiesClimbTheirLevelsOverTheStagesThenComeTheBossAndTheLootBox) {
    Start(MakeLocation(3, "Wolf", 0, 6, "WolfLeader"));
    std::vector<std::pair<std::string, int>> stages;
    auto enemies = Enemies();
    for (int stage = 0; stage < 5; ++stage) {
        ASSERT_EQ(enemies.size(), 1u) << stage;
        stages.emplace_back(enemies[0]->State->Id, enemies[0]->Data->Level);
        enemies = NextStage();
    }
    EXPECT_EQ(stages, (std::vector<std::pair<std::string, int>>{
                          {"Wolf", 0}, {"Wolf", 2}, {"Wolf", 4}, {"WolfLeader", 5}, {"Chest", 1}}));
    // The chest comes a level up: its blow of 0 is below any resistance of the hero.
    // Victory two seconds after the loot box has gone.
    EXPECT_TRUE(Battle::Instance->Completed());
}

TEST_F(BattleFlowTest, ALocationWithoutRegularStagesBeginsWithItsBossAtItsLevel) {
    Start(MakeLocation(0, "Wolf", 0, 6, "WolfLeader"));
    auto enemies = Enemies();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->State->Id, "WolfLeader");
    EXPECT_EQ(enemies[0]->Data->Level, 5);
}

TEST_F(BattleFlowTest, AGroupReplacesItsStageAtItsPositionsAndTheNextWaitsForAllOfIt) {
    auto location = MakeLocation(2, "Wolf", 0, 0, "");
    auto group = std::make_shared<EnemyGroup>();
    group->Index = 1;
    group->Enemies = {"Rat", "Rat", "Boar"};
    group->Levels = {1, 2, 3};
    group->Positions = {0, 4, 8};
    location->EnemyGroups = {group};
    Start(location);
    auto enemies = NextStage();
    ASSERT_EQ(enemies.size(), 3u);
    for (std::size_t k = 0; k < 3; ++k) {
        EXPECT_EQ(enemies[k]->State->Id, group->Enemies[k]);
        EXPECT_EQ(enemies[k]->Data->Level, group->Levels[k]);
        const auto spot =
            Battle::Instance->EnemyPositions[static_cast<std::size_t>(group->Positions[k])]->GetTransform().Position();
        EXPECT_EQ(enemies[k]->GetTransform().Position().x, spot.x) << k;
    }
    Kill(*enemies[0]);
    Kill(*enemies[1]);
    Frames(16 * 5);
    EXPECT_EQ(Enemies().size(), 1u);  // only the boar: no new stage yet
    // No boss: the loot box follows the last regular stage, and the music comes back a second after.
    enemies = NextStage();
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->State->Id, "Chest");
    EXPECT_TRUE(log.Has("Info: UnMuffle"));
}

TEST_F(BattleFlowTest, AModifierChangesHealthAndSizeAndAlwaysRefreshesTheStatusBar) {
    Start(MakeLocation(1, "Wolf", 0, 0, "WolfLeader"));
    auto& wolf = *Enemies().at(0);
    struct Case {
        std::string Meta;
        int HealthMax;
        float Scale;
    };
    const int base = wolf.State->HealthMax;
    for (const auto& c : std::vector<Case>{{"Health-20", base - base / 5, 0.9f}, {"Speed+10", base - base / 5, 0.9f}}) {
        Battle::ApplyMeta(wolf, c.Meta);
        EXPECT_EQ(wolf.State->HealthMax, c.HealthMax) << c.Meta;
        EXPECT_FLOAT_EQ(wolf.Instance->GetTransform().LocalScale.x, c.Scale) << c.Meta;
        EXPECT_EQ(wolf.Status->Health->GetText(), std::to_string(c.HealthMax) + " / " + std::to_string(c.HealthMax));
    }
    Battle::ApplyMeta(wolf, "Health+50");
    EXPECT_FLOAT_EQ(wolf.Instance->GetTransform().LocalScale.x, 0.9f * 1.1f);
}

TEST_F(BattleFlowTest, AnEnemyWhoseWeakestBlowTheHeroWouldSwallowComesOneLevelUpOnce) {
    Start(MakeLocation(3, "Wolf", 0, 0, "WolfLeader"));
    auto& hero = *Profile::Hero->State;
    hero.Resistance.at(0).Value = 1000;
    auto& bumped = Battle::Instance->CreateEnemy(LocationEnemy("Wolf", 2));
    EXPECT_EQ(bumped.Level(), 3);
    hero.Resistance.at(0).Value = 0;
    EXPECT_EQ(Battle::Instance->CreateEnemy(LocationEnemy("Wolf", 2)).Level(), 2);
}

TEST_F(BattleFlowTest, EnemiesRunInOnlyWhileARangedHeroCanShoot) {
    Start(MakeLocation(1, "Wolf", 0, 0, "WolfLeader"));
    Frames(2);
    EXPECT_EQ(Enemies().at(0)->Animator->GetInt("State"), engine::Monster::ReadyState);  // melee hero

    Profile::Hero->State->Range = 30;
    auto& runner = Battle::Instance->CreateEnemy(LocationEnemy("Wolf", 0));
    Frames(2);
    EXPECT_EQ(runner.Animator->GetInt("State"), engine::Monster::RunState);
    Frames(16 * 3 - 4);
    EXPECT_EQ(runner.Animator->GetInt("State"), engine::Monster::RunState);
    Frames(4);
    EXPECT_EQ(runner.Animator->GetInt("State"), engine::Monster::ReadyState);
}

TEST_F(BattleFlowTest, TheMovesetPacesAttacksByTheAnimationTheStepDelaysAndTheBlocks) {
    // A beetle: attack, then a one-second block, then the moveset's two-second pause.
    Start(MakeLocation(1, "Beetle", 0, 0, "WolfLeader"));
    auto& beetle = *Enemies().at(0);
    auto starts = AttackStarts(beetle, 14);
    ASSERT_GE(starts.size(), 3u);
    // The beetle's 0.7 s attack clip, the block's 1 s and the pause's 2 s; at 16 frames a second the
    // clip ends on the next whole frame and the attack begins the frame after it was asked for.
    for (std::size_t i = 1; i < starts.size(); ++i) EXPECT_NEAR(starts[i] - starts[i - 1], 3.8f, 0.1f) << i;
}

TEST_F(BattleFlowTest, ARefusedAttackCostsItsStepNotTheLoop) {
    Start(MakeLocation(1, "Wolf", 0, 0, "WolfLeader"));
    auto& wolf = *Enemies().at(0);
    Frames(4);
    // Out of its stance, every attack is refused, and a refused one never shows as a blow coming.
    wolf.Animator->SetInt("State", engine::Monster::RunState);
    auto* enemy = wolf.GetGameObject().GetComponent<Enemy>();
    ASSERT_NE(enemy, nullptr);
    bool seemedToAttack = false;
    for (int i = 0; i < 16 * 3; ++i) {
        Frames(1);
        seemedToAttack = seemedToAttack || enemy->Attacking();
    }
    EXPECT_FALSE(seemedToAttack);
    EXPECT_TRUE(AttackStarts(wolf, 6).empty());
    wolf.Animator->SetInt("State", engine::Monster::ReadyState);
    EXPECT_FALSE(AttackStarts(wolf, 4).empty());
}

TEST_F(BattleFlowTest, AnEnemyEnteringAfterTheHeroFellTakesItsStanceAndIdles) {
    Start(MakeLocation(1, "Wolf", 0, 0, "WolfLeader"));
    Profile::Hero->State->Range = 30;
    Profile::Hero->State->Health = 0;
    auto& late = Battle::Instance->CreateEnemy(LocationEnemy("Wolf", 0));
    Frames(2);
    EXPECT_EQ(late.Animator->GetInt("State"), engine::Monster::ReadyState);  // no run without a target
    EXPECT_TRUE(AttackStarts(dynamic_cast<Monster&>(late), 6).empty());
}

TEST_F(BattleFlowTest, ALocationWithoutItsBackgroundSaysSoAndStillFights) {
    auto location = MakeLocation(1, "Wolf", 0, 0, "WolfLeader");
    location->Background = "Desert";
    Start(location);
    EXPECT_TRUE(log.Has("Error: Background not found: Desert"));
    auto enemies = NextStage();  // the stage ends without a background to scroll
    ASSERT_EQ(enemies.size(), 1u);
    EXPECT_EQ(enemies[0]->State->Id, "WolfLeader");
}

TEST_F(BattleFlowTest, AHarmlessUnitNeverAttacksAndTheFrameRateIsTheBattlesWhileItRuns) {
    Start(MakeLocation(1, "Chest", 0, 0, ""));
    EXPECT_EQ(engine::Time::TargetFrameRate, 60);
    EXPECT_TRUE(AttackStarts(*Enemies().at(0), 8).empty());
    manager.LoadScene("Main");
    Frames(2);
    EXPECT_EQ(engine::Time::TargetFrameRate, engine::Time::DefaultTargetFrameRate);
}

}  // namespace
}  // namespace thornvale
