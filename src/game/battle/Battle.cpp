/*
 * Runs the fight as a chain of stages counted by _enemyIndex. Awake settles the static Location;
 * Start shows the background, prepares the hero and calls CreateNextEnemy, which fills one stage
 * and moves the index on. Deaths come back through OnUnitDied, which lowers _enemyCount and at
 * zero schedules the next CreateNextEnemy. With n regular stages, stage n is the boss, n + 1 the
 * loot box, and the stage after that calls Complete, whose routine opens the reward screen.
 * Between stages _enemyIndex already names the next stage; while CreateEnemy runs it still names
 * the one being filled.
 */
#include "game/battle/Battle.h"

#include <algorithm>
#include <regex>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/GameParams.h"
#include "game/MusicManager.h"
#include "game/SfxManager.h"
#include "game/battle/CreatureManager.h"
#include "game/battle/Training.h"
#include "game/common/Numbers.h"
#include "game/data/Profile.h"
#include "game/interface/LevelReward.h"

namespace thornvale {
namespace {

// Equal to StageDelay, so the cue sounds as the boss appears.
constexpr float BossCueDelay = 2;
constexpr float UnMuffleDelay = 1;
constexpr float VictoryDelay = 2;

bool HasCreature(const std::string& id) {
    const auto& creatures = GameParams::Instance->Creatures;
    return creatures && std::ranges::any_of(*creatures, [&id](const CreatureStatePtr& c) { return c->Id == id; });
}

}  // namespace

bool Battle::IsTraining() { return Location && Location->Id == "Training"; }

LocationPtr Battle::FindLocation(const std::string& id) {
    // The training's location is made on the spot and needs no entry in the balance data.
    if (id == Training::LocationId) return Training::MakeLocation();
    const auto& locations = GameParams::Instance->Locations;
    if (locations)
        for (const auto& location : *locations)
            if (location->Id == id) return location;
    throw std::runtime_error("Location not found: " + id);
}

void Battle::Awake() {
    BattleHooks::Instance = this;
    // A throw from FindLocation leaves Location null, which Start checks before using it.
    engine::Time::TargetFrameRate = FrameRate;
    // Known from creation on, so the training can tell whether it runs.
    if (!Location) Location = FindLocation(LaunchLocation.empty() ? DefaultLocation : LaunchLocation);
}

void Battle::OnDestroy() {
    // Cleared only while it still points here, so a battle that has since published itself keeps
    // its place.
    if (BattleHooks::Instance == this) BattleHooks::Instance = nullptr;
    AdReward.clear();
    engine::Time::TargetFrameRate = engine::Time::DefaultTargetFrameRate;
}

void Battle::Start() {
    // Awake has told why there is none.
    if (!Location) return;
    ShowBackground();
    // The hero shows no level badge.
    if (auto* status = Hero->Status.Get())
        if (auto* level = status->Level.Get(); level && level->GetTransform().Parent())
            level->GetTransform().Parent()->GetGameObject().SetActive(false);
    // The training drives the fight itself; the controller's object holds the field, so only the
    // controller stands aside.
    if (IsTraining()) {
        SetEnabled(false);
        return;
    }

    // Until the map and the hero selection lead here, a battle started directly fights with the
    // profile's first hero; a new profile gets the first preset as its hero, so the reward is kept.
    if (!Profile::Hero) {
        // The preset is cloned, so what the hero gains later does not change the balance data.
        // Without any preset, at(0) throws.
        auto& profile = *Profile::Instance;
        if (profile.Heroes.empty())
            profile.CreateHero(
                std::make_shared<thornvale::Hero>(engine::JsonClone(*GameParams::Instance->StartHeroes.at(0))));
        else profile.LoadHero(0);
    }
    // The hero has to be ready before the first enemy: CreateEnemy compares damage with the
    // resistance in Profile::Hero->State.
    Profile::Hero->UpdateState(0, true);
    Hero->Initialize(Profile::Hero, false);
    if (auto* panel = ActionPanel.Get()) {
        panel->Hero = Hero;
        panel->Start();
    }
    _enemyIndex = 0;
    CreateNextEnemy();
}

void Battle::ShowBackground() {
    for (const auto& handle : Backgrounds) {
        auto* background = handle.Get();
        if (!background) continue;
        // A background is matched by its object's name; those passed on the way to the match are
        // switched off.
        if (background->GetGameObject().Name != Location->Background) {
            background->GetGameObject().SetActive(false);
            continue;
        }
        background->GetGameObject().SetActive(true);
        _background = background;
        if (auto* container = UnitContainer.Get()) {
            // Puts the units on this background's road. The enemy positions hang under the same
            // container, so they move with it; x is kept.
            auto& position = container->GetTransform().LocalPosition;
            position = {position.x, background->RoadY, 0};
        }
        return;
    }
    // The fight goes on without a match: the units stay where they were and OnUnitDied finds no
    // background to slide.
    engine::Log::Error("Background not found: " + Location->Background);
}

engine::Transform& Battle::UnitParent() { return UnitContainer.Get() ? UnitContainer->GetTransform() : GetTransform(); }

engine::Vector3 Battle::PositionOf(std::size_t index) const {
    if (index >= EnemyPositions.size() || !EnemyPositions[index].Get())
        throw std::out_of_range("Enemy position " + std::to_string(index) + " does not exist.");
    return EnemyPositions[index]->GetTransform().Position();
}

void Battle::CreateNextEnemy() {
    const int s = _enemyIndex;
    const int n = Location->EnemyCount;
    // A group is looked for before the kind of stage is decided, so one whose Index equals
    // EnemyCount stands in for the boss, and one with the next index for the loot box.
    const EnemyGroup* group = nullptr;
    for (const auto& candidate : Location->EnemyGroups)
        if (candidate && candidate->Index == s) {
            if (group) throw std::runtime_error("Two enemy groups replace stage " + std::to_string(s) + ".");
            group = candidate.get();
        }
    if (group) {
        if (group->Levels.size() != group->Enemies.size() || group->Positions.size() != group->Enemies.size())
            throw std::runtime_error("Enemy group " + std::to_string(s) + " has lists of different lengths.");
        for (std::size_t k = 0; k < group->Enemies.size(); ++k) {
            auto& unit = CreateEnemy(LocationEnemy(group->Enemies[k], group->Levels[k]));
            // Replaces the single-enemy position CreateEnemy has just set. A negative entry turns
            // into a huge index, which PositionOf rejects.
            unit.GetTransform().SetPosition(PositionOf(static_cast<std::size_t>(group->Positions[k])));
        }
        _enemyIndex = s + 1;
        _enemyCount = static_cast<int>(group->Enemies.size());
        return;
    }

    if (s < n) {
        if (Location->Enemies.empty()) throw std::runtime_error("Location " + Location->Id + " has no enemies.");
        // Every regular stage draws anew from the whole pool, so the same enemy may come several
        // times.
        const auto pick = engine::Random::Range(0, static_cast<int>(Location->Enemies.size()));
        CreateEnemy(*Location->Enemies[static_cast<std::size_t>(pick)]);
    } else if (s == n) {
        // A location without a boss goes on to its loot box.
        if (!Location->Boss || Location->Boss->Id.empty()) {
            // The index must move on before the call, or it would come back to this branch without
            // end. The inner call sets the index and count for the loot box, hence the return
            // right after it.
            _enemyIndex = s + 1;
            CreateNextEnemy();
            return;
        }
        auto& boss = CreateEnemy(*Location->Boss);
        // Written after CreateEnemy, because ApplyMeta may initialize the status again.
        if (auto* status = boss.Status.Get(); status && status->Level.Get()) status->Level->SetText("?");
    } else if (s == n + 1) {
        if (!Location->Lootbox) throw std::runtime_error("Location " + Location->Id + " has no loot box.");
        CreateEnemy(*Location->Lootbox);
    } else {
        // Reached once the loot box is gone; no unit is placed.
        Complete(true, VictoryDelay);
    }
    _enemyIndex = s + 1;
    _enemyCount = 1;
}

Creature& Battle::CreateEnemy(const LocationEnemy& enemy) {
    if (!HasCreature(enemy.Id)) throw std::runtime_error(enemy.Id);
    const float s = static_cast<float>(_enemyIndex);
    // Data without regular stages still gives its boss and loot box a level, not a division by zero.
    const float n = static_cast<float>(std::max(1, Location->EnemyCount));
    // The level grows evenly from LevelMin at stage 0 to LevelMax at the boss. With 10 stages and
    // levels 3 to 13, stage 4 gives 0.4 × 10 + 3 = 7, the boss 13 and the loot box, one step
    // further, 14.
    int level = Round(s / n * static_cast<float>(enemy.LevelMax - enemy.LevelMin) + static_cast<float>(enemy.LevelMin));

    auto params = CreatureManager::Create(enemy.Id, level, 1);
    // An enemy whose weakest blow the hero's first resistance would swallow whole comes a level up.
    const auto& hero = *Profile::Hero->State;
    // Only the first damage and the first resistance are compared: a minimum of 4 against a
    // resistance of 5 rebuilds the enemy one level higher. This is done once, even if the new
    // minimum is still too low.
    if (!params->State->Damage.empty() && !hero.Resistance.empty() &&
        params->State->Damage.front().Min < hero.Resistance.front().Value)
        params = CreatureManager::Create(enemy.Id, level + 1, 1);

    auto& unit = CreatureManager::CreateUnit(params, UnitParent(), true);
    unit.GetTransform().SetPosition(PositionOf(SingleEnemyPosition));
    ApplyMeta(unit, enemy.Meta);
    return unit;
}

void Battle::ApplyMeta(Creature& creature, const std::string& meta) {
    if (meta.empty()) return;
    // A name, a sign and a whole number, found anywhere in the text; names other than Health
    // change nothing.
    static const std::regex pattern(R"((\w+)([\+-])(\d+))");
    std::smatch match;
    auto& state = *creature.State;
    if (std::regex_search(meta, match, pattern) && match[1] == "Health") {
        int c = std::stoi(match[3].str());
        if (match[2] == "-") c = -c;
        // The number is a percentage of the maximum: Health+50 turns 200 into 300, Health-20 turns
        // it into 160. Health is then filled to the new maximum.
        state.HealthMax += Round(static_cast<float>(c * state.HealthMax) / 100.0f);
        state.Health = static_cast<float>(state.HealthMax);
        if (auto* instance = creature.Instance.Get()) instance->GetTransform().LocalScale *= c > 0 ? 1.1f : 0.9f;
    }
    // The bar was set up before the change, so it is given the new health.
    if (auto* status = creature.Status.Get()) status->Initialize(state);
}

void Battle::OnUnitDied(Creature& unit) {
    // The hero's own death ends the battle by itself and is no stage death.
    if (unit.State && unit.State->Team == 0) return;
    // Counts down what CreateNextEnemy set; with a group of three, the first two deaths end here.
    --_enemyCount;
    if (_enemyCount > 0 || !unit.State || unit.State->Team != 1) return;
    if (auto* background = _background.Get()) background->Move(BackgroundStep);
    engine::ExecuteIn(
        *this, [this] { CreateNextEnemy(); }, StageDelay);

    // The index already names the coming stage: n means the last regular stage has just been
    // cleared, n + 1 that the boss has.
    const int n = Location->EnemyCount;
    const bool noBoss = !Location->Boss || Location->Boss->Id.empty();
    if (_enemyIndex == n && !noBoss) {
        if (auto* music = MusicManager::Instance) music->Muffle();
        engine::ExecuteIn(
            *this,
            [] {
                if (auto* sfx = SfxManager::Instance) sfx->OnBoss();
            },
            BossCueDelay);
    } else if (_enemyIndex == n + 1 || (_enemyIndex == n && noBoss)) {
        // After the boss (or the last regular stage when there is none) the location's music returns.
        if (auto* sfx = SfxManager::Instance; sfx && !noBoss) sfx->Muffle(true);
        // Shorter than StageDelay, so the music is back before the loot box appears.
        engine::ExecuteIn(
            *this,
            [] {
                if (auto* music = MusicManager::Instance) music->UnMuffle();
                engine::Log::Info("UnMuffle");
            },
            UnMuffleDelay);
    }
}

void Battle::Complete(bool success, float delay) {
    // One outcome per battle: the first wins.
    if (_outcome) return;
    _outcome = Outcome{success, delay};
    if (auto* music = MusicManager::Instance) music->Muffle();
    StartRoutine(CompleteRoutine(success, delay));
}

engine::Routine Battle::CompleteRoutine(bool success, float delay) {
    co_await engine::Seconds(delay);
    // Without a profile there is nobody to reward, and the battle ends without the screen.
    if (!Profile::Instance) co_return;
    auto* reward = LevelReward::Instance;
    if (!reward) throw std::logic_error("No level-reward screen in the battle.");
    reward->Open();
    reward->Initialize(success, *Location);
}

void Battle::AddExp(int exp) {
    // Without a reward screen the experience is dropped.
    if (auto* reward = LevelReward::Instance) reward->Exp += exp;
}

void Battle::AddItem(ItemPtr item) {
    if (auto* reward = LevelReward::Instance) reward->AddItem(std::move(item));
}

}  // namespace thornvale
