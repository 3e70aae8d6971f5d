#pragma once
// The headless battle scene the battle commands run the game's classes on: the template registry,
// the effect icons and the attack-effect catalogue, a battle and a training controller that record
// what the fight reports to them, plain units built from JSON, and the analytics events sent.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/SceneManager.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/Creature.h"
#include "game/battle/TrainingHooks.h"
#include "game/data/Hero.h"

namespace thornvale {
class SfxManager;
}

namespace thornvale::tool {

// A unit without a kit, as the commands describe it: blocking and evading are given, not played.
class PlainUnit : public Creature {
public:
    // Every time the unit was asked whether it evades, that is every impact on it.
    struct Impact {
        float Time = 0;
        bool Evaded = false;
        bool Blocked = false;
        float HealthBefore = 0;
        std::optional<float> Damage;  // the health it lost, when the blow was resolved
    };

    bool Blocking = false;
    bool Evading = false;
    int ParamsLevel = 0;
    bool WasHit = false;
    std::vector<Impact> Impacts;

    bool IsBlocked() const override { return Blocking; }
    bool IsEvaded() override;
    void Run() override {}
    void GetReady() override {}
    bool Attack(Creature&) override { return false; }
    void Hit() override;
    void Die() override {}
    int Level() const override { return ParamsLevel; }
};

class BattleStage : public BattleHooks, public TrainingHooks {
public:
    // Starts the scene with the game clock at now; training names the training step, or none.
    BattleStage(float now, std::optional<TrainingStep> training);
    ~BattleStage() override;
    BattleStage(const BattleStage&) = delete;
    BattleStage& operator=(const BattleStage&) = delete;

    engine::Scene& Scene() const { return *_manager.ActiveScene(); }
    void Frame(float dt) { _manager.Frame(dt); }

    // A unit from {"State", "Level", "Blocking", "Evading", "Effects"}.
    PlainUnit& MakeUnit(const engine::Json& unit, const std::string& name);
    // A plain part of an effect: a named object with a sprite.
    static Template PlainPart(const std::string& name);
    // An anchor of the unit at the world point [x, y].
    static engine::GameObject& MakeAnchor(PlainUnit& unit, const std::string& name, const engine::Json& point);

    // One blow as an impact delivers it (the resolve command): the units, the action
    // {"Damage", "Tags"} and the context {"Now", "Training", "Hero", "Location", "Exp"}; the balance
    // container in use must be set.
    static engine::Json Resolve(const engine::Json& attacker, const engine::Json& target, const engine::Json& action,
                                const engine::Json& context);
    static std::optional<TrainingStep> TrainingOf(const engine::Json& context);
    // A Hero record read from its JSON form; a hero without anything for none.
    static std::shared_ptr<thornvale::Hero> HeroOf(const engine::Json& json);
    // The state with its effects and their icons.
    static engine::Json StateJson(const CreatureState& state);
    // Effects of a state with their icons' names.
    static engine::Json EffectsJson(const CreatureState& state);
    // {"On", "Text", "Color", "FontSize"} of each popup shown on the unit.
    static void AddPopups(const Creature& unit, const std::string& on, engine::Json& popups);
    // Every analytics event sent so far, as {"Event", "Parameters"}.
    engine::Json Events() const;
    // Every sound cue played so far, as {"Cue", "Arg"}: the death sound by kind id, the item sounds
    // by material.
    engine::Json Sounds() const;

    Creature* Hero = nullptr;
    std::string Location = "Test";
    int Exp = 0;
    std::vector<engine::Json> Completed;
    int Blocks = 0;
    int Evasions = 0;
    int Consumed = 0;
    std::optional<float> Progress;

    Creature* HeroUnit() override { return Hero; }
    engine::Transform& UnitParent() override;
    std::string LocationId() const override { return Location; }
    void Complete(bool success, float delay) override;
    void OnUnitDied(Creature&) override {}
    void AddExp(int exp) override { Exp += exp; }
    void AddItem(ItemPtr) override {}

    TrainingStep CurrentStep() const override { return *_training; }
    void OnBlock() override { ++Blocks; }
    void OnEvasion() override { ++Evasions; }
    void OnConsume() override { ++Consumed; }
    void SetProgress(float progress) override { Progress = progress; }

private:
    class CueDevice;

    std::unique_ptr<CueDevice> _device;
    mutable engine::SceneManager _manager;
    std::optional<TrainingStep> _training;
    std::filesystem::path _events;
    engine::GameObject* _units = nullptr;
    SfxManager* _sounds = nullptr;
};

// A JSON argument: the text itself when it starts with "{" or "[", else the file it names.
engine::Json JsonArg(const std::string& argument);

}  // namespace thornvale::tool
