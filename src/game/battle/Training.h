#pragma once
// The training battle: in six steps against scarecrows a new hero learns to strike, block, evade,
// time a charged slash and eat. It runs in the "Battle" scene when the location is "Training"; the
// battle controller then stands aside and this drives the fight. A copy of the first hero, with only
// Evasion and ChargedSlash, fights in the equipment each step hands it, so the saved hero never
// changes but for the reward. One scarecrow stands at a time (the first one never strikes back);
// the task panel says what to do and how much of it is done. While it runs, the hero cannot fall
// and blows that do not teach the step do no harm (the fight asks Instance). The last scarecrow's
// fall opens the level reward as a victory.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/battle/TrainingHooks.h"
#include "game/data/Location.h"
#include "game/enums/TrainingStep.h"
#include "game/interface/TrainingProgress.h"

namespace thornvale {

class Battle;

class Training : public engine::Component, public TrainingHooks {
public:
    static constexpr int StepCount = 3;  // blocks, evasions or meals a step asks for
    static constexpr float RespawnDelay = 2;
    static constexpr float CompleteDelay = 2;
    static constexpr const char* LocationId = "Training";
    static constexpr const char* Scarecrow = "Scarecrow";

    engine::Handle<thornvale::TrainingProgress> TrainingProgress;
    TrainingStep Step = TrainingStep::Attack;
    int Block = 0;
    int Evasion = 0;
    int Apples = 0;
    engine::Handle<thornvale::Battle> Battle;
    // The battle's item strip, hidden until the step of eating; the strip that holds the scene's bag
    // when none is given.
    engine::Handle<engine::GameObject> Equipment;
    // Set while the training runs.
    static inline Training* Instance = nullptr;

    // The training field: a reward of 10 gold and 3 red apples, no enemies of its own.
    static LocationPtr MakeLocation();

    TrainingStep CurrentStep() const override { return Step; }
    void OnBlock() override;
    void OnEvasion() override;
    void OnConsume() override;
    void OnUnitDied(Creature& unit) override;
    void SetProgress(float progress) override;

    void CreateNextEnemy();
    void CreateEnemy(const LocationEnemy& enemy);
    // The hero wears exactly these items (one each) and its preset's armour.
    void Equip(const std::vector<std::string>& items);
    void Complete(float delay);
    // The localisation key of the task shown.
    const std::string& Task() const { return _task; }
    bool Completing() const { return _completing; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void StartTask(const std::string& key);
    void SetButtons(std::initializer_list<const char*> hidden, std::initializer_list<const char*> shown);
    void ShowEquipment(bool shown);
    engine::Routine BeginRoutine();
    engine::Routine CompleteRoutine(float delay);

    bool _completing = false;
    std::string _task;
};

}  // namespace thornvale
