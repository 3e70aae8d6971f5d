#pragma once
// The controller of a battle: shows the location's background, places the hero and runs the location
// as stages: its regular stages (one enemy of the location's pool, or a scripted group), the boss, the
// loot box, then victory. A stage starts 2 seconds after the last enemy of the one before has gone.
// The hero's death loses the battle. Either way the level-reward screen gets the outcome, once. While
// a battle runs the game asks for 60 frames per second.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/battle/Actions.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/Humanoid.h"
#include "game/battle/ParallaxBackground.h"
#include "game/common/SceneSingleton.h"
#include "game/data/Location.h"

namespace thornvale {

class Battle : public engine::Component, public BattleHooks, public SceneSingleton<Battle> {
public:
    static constexpr int FrameRate = 60;
    static constexpr float StageDelay = 2;
    static constexpr float BackgroundStep = -200;
    static constexpr std::size_t SingleEnemyPosition = 4;
    // What Play with a hero fights until the map chooses.
    static constexpr const char* DefaultLocation = "Forest.Main.1";

    // The location to fight, set before the scene loads; none: LaunchLocation, else DefaultLocation.
    static inline LocationPtr Location;
    // A location id from the command line, looked up in the balance data when the battle starts.
    static inline std::string LaunchLocation;
    // The bonus a rewarded video granted for this battle ("Gold", "Exp"); cleared when it ends.
    static inline std::string AdReward;
    using SceneSingleton::Instance;
    Battle() : SceneSingleton(this) {}

    engine::Handle<Humanoid> Hero;
    // The player's controls; they drive the hero once it is placed.
    engine::Handle<Actions> ActionPanel;
    engine::Handle<engine::GameObject> UnitContainer;
    std::vector<engine::Handle<engine::GameObject>> EnemyPositions;
    std::vector<engine::Handle<ParallaxBackground>> Backgrounds;

    static bool IsTraining();
    // The location in the balance data; an unknown id is an error naming it.
    static LocationPtr FindLocation(const std::string& id);

    void CreateNextEnemy();
    Creature& CreateEnemy(const LocationEnemy& enemy);
    // A modifier of the location's enemy such as Health+50: a stronger and bigger (or weaker and
    // smaller) enemy.
    static void ApplyMeta(Creature& creature, const std::string& meta);
    void Complete(bool success, float delay) override;
    void OnUnitDied(Creature& unit) override;

    struct Outcome {
        bool Success = false;
        float Delay = 0;
    };

    int EnemyIndex() const { return _enemyIndex; }
    int EnemyCount() const { return _enemyCount; }
    bool Completed() const { return _outcome.has_value(); }
    // The battle's one outcome, once Complete has been called.
    const std::optional<Outcome>& Result() const { return _outcome; }

    Creature* HeroUnit() override { return Hero.Get(); }
    engine::Transform& UnitParent() override;
    std::string LocationId() const override { return Location ? Location->Id : std::string(); }
    void AddExp(int exp) override;
    void AddItem(ItemPtr item) override;
    // The world position of EnemyPositions[index]; a missing one is an error.
    engine::Vector3 PositionOf(std::size_t index) const;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Routine CompleteRoutine(bool success, float delay);
    void ShowBackground();

    int _enemyCount = 0;
    engine::Handle<ParallaxBackground> _background;
    int _enemyIndex = 0;
    std::optional<Outcome> _outcome;
};

}  // namespace thornvale
