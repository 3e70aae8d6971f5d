/*
 * Puts a fight's pieces into a small live scene where a test can drive them and read back what
 * they did. The fixture's constructor resets the shared game state, loads a scene through Build
 * and then installs the recording battle as the global hook. A test makes units with MakeUnit,
 * acts on them, advances time with Frames and inspects Popups, Drops, EventsSent and the
 * recorders' lists. The hooks, parameters, profile and analytics are process-wide, so the
 * destructor has to release them before the next test.
 */
#pragma once
// A loaded scene with what the fight's pieces look up: the template registry (popup, drop and death
// templates), the effect icons, the attack-effect catalogue, a recording battle and, on request, a
// recording training controller. Units are plain stand-ins that record their reactions. Chance rolls
// are forced with Rolls(); analytics events are recorded.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "engine/ui/Text.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/Creature.h"
#include "game/battle/DropItem.h"
#include "game/battle/Effects.h"
#include "game/battle/FxManager.h"
#include "game/battle/TemplateRegistry.h"
#include "game/battle/TrainingHooks.h"
#include "game/battle/UnitPopup.h"
#include "game/common/CRandom.h"
#include "game/common/tweens/Tween.h"
#include "game/data/Profile.h"
#include "unit/engine/SceneTestSupport.h"
#include "unit/support/TempDir.h"

namespace thornvale::testing {

// A unit without a kit: it records what it was asked to play.
class StandInUnit : public Creature {
public:
    // Reactions in the order they were asked for, repeats included, so a test can check sequence
    // as well as count.
    std::vector<std::string> Played;
    // These flags change only when a test sets them: no reaction below touches them, so a blocking
    // unit goes on blocking after a hit.
    bool Blocking = false;
    bool Evading = false;
    bool Shield = false;
    int ParamsLevel = 0;

    bool IsBlocked() const override { return Blocking; }
    bool IsEvaded() override { return Evading; }
    void Run() override { Played.push_back("Run"); }
    void GetReady() override { Played.push_back("GetReady"); }
    // The target is ignored and the attack counts as accepted, so code that branches on a refusal
    // takes its success path here.
    bool Attack(Creature&) override {
        Played.push_back("Attack");
        return true;
    }
    void Hit() override { Played.push_back("Hit"); }
    void Die() override { Played.push_back("Die"); }
    int Level() const override { return ParamsLevel; }
    bool HasShield() const override { return Shield; }
};

// Stands in for the battle controller without acting on anything: Complete, for instance, notes
// its arguments at once and neither waits out the delay nor ends the fight.
class RecordingBattle : public BattleHooks {
public:
    Creature* Hero = nullptr;
    // UnitParent dereferences this unchecked, so it must be set before anything asks for the
    // parent; Build does that.
    engine::Transform* Container = nullptr;
    std::string Location = "Forest.Main.1";
    std::vector<int> Exp;
    std::vector<ItemPtr> Items;
    std::vector<std::pair<bool, float>> Completed;
    std::vector<int> Died;

    Creature* HeroUnit() override { return Hero; }
    engine::Transform& UnitParent() override { return *Container; }
    std::string LocationId() const override { return Location; }
    void Complete(bool success, float delay) override { Completed.emplace_back(success, delay); }
    // The id is kept rather than the unit, so the record stays readable after the unit's object is
    // destroyed.
    void OnUnitDied(Creature& unit) override { Died.push_back(unit.Id); }
    void AddExp(int exp) override { Exp.push_back(exp); }
    void AddItem(ItemPtr item) override { Items.push_back(std::move(item)); }
};

// The fixture doesn't install this one: a test that wants it points TrainingHooks::Instance at its
// own object, and the fixture's destructor clears that pointer.
class RecordingTraining : public TrainingHooks {
public:
    // No callback advances the step; a test moves it on by assigning it.
    TrainingStep Current = TrainingStep::Attack;
    int Blocks = 0;
    int Evasions = 0;
    int Consumed = 0;
    std::vector<float> Progress;
    std::vector<int> Died;

    TrainingStep CurrentStep() const override { return Current; }
    void OnBlock() override { ++Blocks; }
    void OnEvasion() override { ++Evasions; }
    void OnConsume() override { ++Consumed; }
    void OnUnitDied(Creature& unit) override { Died.push_back(unit.Id); }
    void SetProgress(float progress) override { Progress.push_back(progress); }
};

class BattleFixture : public engine::testing::SceneFixture {
protected:
    // A sixteenth of a second is exact in binary floating point, so summed ticks don't drift:
    // Frames(16) advances exactly one second.
    static constexpr float Tick = 0.0625f;

    BattleFixture() {
        InstallGame(Manager);
        // The popups' texts are the players' own language's.
        engine::Localization::Read("Localization");
        // Fresh parameters replace whatever an earlier test left in the global. Items must hold a
        // value before the override call that follows.
        GameParams::Instance = std::make_shared<GameParams>();
        GameParams::Instance->Items.emplace();
        Engine::OverrideItemParams();
        Profile::Instance.reset();
        Profile::UnloadHero();
        // Events go to this fixture's own temporary folder, the same path EventsSent reads.
        engine::Analytics::Start(_analytics.Path(), "");
        Load([this](engine::Scene& scene) { Build(scene); });
        // Set after Load, so code that runs while the scene is being built doesn't find this
        // battle through the hook.
        BattleHooks::Instance = &Battle;
    }

    // The hooks are cleared first because Battle is a member of this class and is destroyed before
    // the base fixture; anything the base tears down later must not reach it. Analytics stops here
    // while its folder still exists, since _analytics goes after this body.
    ~BattleFixture() override {
        BattleHooks::Instance = nullptr;
        TrainingHooks::Instance = nullptr;
        engine::Analytics::Stop();
        ResetRunState();
    }

    engine::Scene& Scene() { return *Manager.ActiveScene(); }

    // A unit with its status bar and body anchor, under the unit container.
    StandInUnit& MakeUnit(CreatureState state, const std::string& name = "Unit") {
        auto& object = Scene().CreateObject(name, &Container->GetTransform());
        object.AddComponent<engine::CapsuleCollider2D>();
        auto& unit = object.AddComponent<StandInUnit>();
        // The unit gets its own copy of the state, so later changes must go through unit.State,
        // not the caller's variable.
        unit.State = std::make_shared<CreatureState>(std::move(state));
        auto& body = Scene().CreateObject("Body", &object.GetTransform());
        body.GetTransform().LocalPosition = {0, 1, 0};
        // One object serves as all three anchors, so effects placed at body, shield or weapon land
        // on the same point, one unit above the feet.
        unit.BodyTransform = body;
        unit.ShieldTransform = body;
        unit.WeaponTransform = body;
        auto& statusObject = Scene().CreateObject("Status", &object.GetTransform());
        auto& status = statusObject.AddComponent<Status>();
        auto& grid = Scene().CreateObject("Grid", &statusObject.GetTransform());
        status.EffectGrid = grid;
        status.EffectIconTemplate = {"EffectIcon",
                                     [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                         auto& icon = scene.CreateObject("EffectIcon", parent);
                                         icon.AddComponent<CreatureEffect>();
                                         return icon;
                                     }};
        unit.Status = status;
        return unit;
    }

    // Starts at full health: Monster(50) gives HealthMax 50, Health 50.0 and team 1. Inside the
    // fixture this name hides the Monster class, which then has to be written thornvale::Monster.
    static CreatureState Monster(int health, int team = 1) {
        CreatureState state;
        state.Id = "Wolf";
        state.HealthMax = health;
        state.Health = static_cast<float>(health);
        state.Team = team;
        return state;
    }

    // The first Next() calls of CRandom return these.
    static void Rolls(std::vector<int> values) { CRandom::Force(std::move(values)); }

    // The popups made on a unit: text and colour field.
    struct Shown {
        std::string Text;
        std::string Color;
        int FontSize = 0;
        // Lets a test compare whole lists of popups; the font size counts too, so an expected
        // entry that leaves it out stands for size 0.
        bool operator==(const Shown&) const = default;
    };
    std::vector<Shown> Popups(const Creature& unit) const {
        std::vector<Shown> shown;
        for (auto* child : unit.GetTransform().Children()) {
            auto* popup = child->GetGameObject().GetComponent<UnitPopup>();
            // Other children, such as the body and status bar, have no popup; ones already marked
            // destroyed are left out as well.
            if (!popup || child->GetGameObject().IsDestroyed()) continue;
            auto* text = popup->Text.Get();
            shown.push_back({text->GetText(), ColorName(*popup, text->Color), text->FontSize});
        }
        return shown;
    }

    std::vector<DropItem*> Drops() const { return Manager.ActiveScene()->FindAll<DropItem>(); }

    // "Name{parameters}" of each recorded analytics event.
    std::vector<std::string> EventsSent() const {
        std::vector<std::string> sent;
        // A file that can't be read yields an empty list rather than a failure. A line
        // {"Event":"A","Parameters":{"n":1}} becomes A{"n":1}.
        std::istringstream text(
            engine::ReadFileText(_analytics.Path() / engine::AnalyticsFileSink::FileName).value_or(""));
        for (std::string line; std::getline(text, line);) {
            auto json = engine::Json::parse(line);
            sent.push_back(json["Event"].get<std::string>() + json["Parameters"].dump());
        }
        return sent;
    }

    void Frames(int count) {
        for (int i = 0; i < count; ++i) Frame(Tick);
    }

    RecordingBattle Battle;
    // These three point into the loaded scene without owning anything; Build fills them.
    engine::GameObject* Container = nullptr;
    Effects* EffectsList = nullptr;
    FxManager* Fx = nullptr;

private:
    // The first match wins, so if two fields held the same colour the earlier one would be named;
    // a colour matching none gives "?".
    static std::string ColorName(const UnitPopup& popup, engine::Color color) {
        if (color == popup.ColorPoison) return "ColorPoison";
        if (color == popup.ColorCritical) return "ColorCritical";
        if (color == popup.ColorMiss) return "ColorMiss";
        if (color == popup.ColorRestore) return "ColorRestore";
        if (color == popup.ColorExp) return "ColorExp";
        if (color == popup.ColorDamage) return "ColorDamage";
        return "?";
    }

    void Build(engine::Scene& scene) {
        auto& root = scene.CreateObject("Battle");
        auto& registry = root.AddComponent<TemplateRegistry>();
        // Each template is a function that builds a new object under the given parent, so
        // instances share nothing.
        registry.PopupTemplate = {"Popup", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                                      auto& object = s.CreateObject("Popup", parent);
                                      auto& popup = object.AddComponent<UnitPopup>();
                                      auto& label = s.CreateObject("Text", &object.GetTransform());
                                      // Popups reads this text without a null check, so the
                                      // template has to set it.
                                      popup.Text = label.AddComponent<engine::Text>();
                                      return object;
                                  }};
        registry.DropItemTemplate = {"Drop", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                                         auto& object = s.CreateObject("Drop", parent);
                                         object.AddComponent<engine::Rigidbody2D>();
                                         object.AddComponent<engine::CapsuleCollider2D>();
                                         auto& drop = object.AddComponent<DropItem>();
                                         drop.Image = object.AddComponent<engine::SpriteRenderer>();
                                         return object;
                                     }};
        registry.DeathTemplate = {"Death", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                                      auto& object = s.CreateObject("Death", parent);
                                      object.AddComponent<engine::SpriteRenderer>();
                                      return object;
                                  }};
        EffectsList = &root.AddComponent<Effects>();
        auto poison = std::make_shared<engine::Sprite>();
        poison->Name = "Poison";
        // Poison is the one icon in the list; a test of another effect's icon must add its own
        // sprite.
        EffectsList->Icons = {poison};
        Fx = &root.AddComponent<FxManager>();
        Container = &scene.CreateObject("Units");
        Battle.Container = &Container->GetTransform();
    }

    testsupport::TempDir _analytics;
};

}  // namespace thornvale::testing
