// The fighter command: the hero fighter driven by a script of commands, animation events and blows
// against it, on the game's own Humanoid with stand-ins for the assets. Attack and skill animations
// set "Action" when they start and only "EndAction" clears it; the animator plays nothing, so every
// event comes from the script.

#include <cmath>
#include <functional>
#include <memory>

#include "app/tool/BattleStage.h"
#include "app/tool/ToolSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/battle/ActionFx.h"
#include "game/battle/FxManager.h"
#include "game/battle/Humanoid.h"
#include "game/common/Extensions.h"

namespace thornvale::tool {
namespace {

// Drives a Humanoid hero against a target through a JSON script and reports the result as JSON.
// FighterCommand reads the two inputs and hands them to FighterRun, which builds a battle stage
// and advances it in fixed steps. Within a frame, ScriptClock calls back into the run, Do carries
// out the steps that are due, and Observe then collects new strikes, flashes and hits on the
// target. Output turns those lists into the printed JSON. The object names given by FillCatalogue
// come back in the report, so they and the code in Observe have to agree.
constexpr const char* EffectNames[] = {"AttackSimple", "Slash1H",    "Slash2H",   "Stab",       "HeavySlash1H",
                                       "HeavySlash2H", "FastStab",   "ShotBow",   "SpreadShot", "ChargedSlash2H",
                                       "PowerSlash1H", "MortalBlow", "TripleStab"};
constexpr int FlashCount = 5;

// Every effect without parts; the arrows land at once, the rest when the fighter's "Hit" bangs them.
void FillCatalogue(FxManager& fx) {
    for (const char* name : EffectNames) {
        // Compared as std::string because == on two char pointers would compare addresses, not
        // text.
        bool lands = std::string(name) == "ShotBow" || std::string(name) == "SpreadShot";
        fx.ActionAnimations.push_back(
            {name, name, {name, [name, lands](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                              // The object carries the effect's name, which Observe later reports
                              // as the strike's Fx. Capturing the pointer by value is enough, as
                              // it refers to a string literal.
                              auto& object = scene.CreateObject(name, parent);
                              object.AddComponent<ActionFx>().ScheduleImpact = lands;
                              return object;
                          }}});
    }
    for (int i = 0; i < FlashCount; ++i) {
        // Observe drops the first five characters and parses the rest, so "Flash3" is reported as
        // Index 3. The string is local to the loop body, so the lambda has to keep its own copy.
        auto name = "Flash" + std::to_string(i);
        fx.ChargeFlashes.push_back(
            {name, [name](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                 return scene.CreateObject(name, parent);
             }});
    }
}

engine::Json DamageJson(const std::vector<ElementValue>& damage) {
    auto list = engine::Json::array();
    for (const auto& e : damage) list.push_back({{"Value", e.Value}, {"Element", static_cast<int>(e.Element)}});
    return list;
}

// Serves both a strike's step and the actions nested in it. Tags and elements are written as their
// integer values, not as names.
engine::Json ActionJson(const UnitAction& action) {
    auto tags = engine::Json::array();
    for (auto tag : action.Tags) tags.push_back(static_cast<int>(tag));
    return {{"Damage", DamageJson(action.Damage)},
            {"Tags", tags},
            {"CustomOffset", action.CustomOffset},
            {"Offset", {action.Offset.x, action.Offset.y}}};
}

// Runs the script's entries of each frame before every other update of the frame, as the frame order
// of the battle commands has it: created before the units, it updates first.
class ScriptClock : public engine::Component {
public:
    std::function<void()> Due;

protected:
    void Update() override {
        // FighterRun's constructor runs a frame before Run has set Due, and calling an empty
        // std::function would throw.
        if (Due) Due();
    }
};

class FighterRun {
public:
    FighterRun(const engine::Json& unit, const engine::Json& script)
        : _start(script.value("Start", 100.0f)),
          _dt(script.value("Dt", 0.0625f)),
          _stage(_start, BattleStage::TrainingOf(script)),
          _log(engine::Log::AddListener(
              [this](engine::LogLevel, const std::string& message) { _lines.push_back(message); })) {
        // Written as a negation so that NaN is refused too. With a step of zero, the loop in Run
        // would not get past its end time.
        if (!(_dt > 0)) throw std::runtime_error("Dt must be above 0");
        auto data = BattleStage::HeroOf(unit.value("Params", engine::Json()));
        if (unit.contains("State")) {
            data->State = std::make_shared<CreatureState>();
            engine::ReadMembers(unit["State"], *data->State, "State");
        } else {
            data->UpdateState(0, true);
        }
        // Relies on the stage having put an FxManager into its scene; front() on an empty list is
        // undefined.
        auto& fx = *_stage.Scene().FindAll<FxManager>().front();
        FillCatalogue(fx);
        _clock = &_stage.Scene().CreateObject("Script").AddComponent<ScriptClock>();
        auto& object = _stage.Scene().CreateObject("Hero", &_stage.UnitParent());
        _hero = &object.AddComponent<Humanoid>();
        _hero->Initialize(data, false);
        _stage.Hero = _hero;
        // The target when the script gives none: team 1, with enough health to take a long series
        // of ordinary blows.
        engine::Json dummy = {{"State",
                               {{"Id", "Dummy"},
                                {"Team", 1},
                                {"HealthMax", 100000},
                                {"Health", 100000},
                                {"Resistance", {{{"Value", 0}, {"Element", 0}}}}}}};
        _target = &_stage.MakeUnit(script.value("Target", dummy), "Target");
        _target->GetTransform().LocalPosition = {3, 0, 0};
        // Starts the hero without moving the clock; its animator plays nothing.
        _stage.Frame(0);
        _hero->Animator->SetEnabled(false);
    }

    // The listener holds this object's address, so a message logged after the run is gone would
    // otherwise write into a destroyed list.
    ~FighterRun() { engine::Log::RemoveListener(_log); }
    // A copy would share the listener id and remove the listener a second time, while the listener
    // itself kept writing to the original.
    FighterRun(const FighterRun&) = delete;
    FighterRun& operator=(const FighterRun&) = delete;

    void Run(const engine::Json& steps, float until) {
        // A step runs in the frame nearest to its time. With Dt 0.0625, a step at 0.1 is 0.0375
        // from the frame at 0.0625, which is over the limit of 0.03125, and 0.025 from the frame
        // at 0.125, so it runs there. Steps due in the same frame run in script order.
        _clock->Due = [this, &steps] {
            for (const auto& step : steps)
                if (std::abs(step.value("t", 0.0f) - Now()) < _dt / 2) Do(step);
        };
        // Time is k times Dt rather than a running sum, so rounding does not build up. The half
        // step of slack keeps the frame at the end time itself: Until 1 with Dt 0.0625 gives k
        // from 0 to 16.
        for (int k = 0; static_cast<float>(k) * _dt <= until + _dt / 2; ++k) {
            // The first frame does not advance the clock, so steps at time 0 run at time 0.
            _stage.Frame(k == 0 ? 0 : _dt);
            Observe();
        }
        // The callback refers to the caller's steps, which need not outlive this call.
        _clock->Due = nullptr;
    }

    engine::Json Output() const {
        auto strikes = engine::Json::array();
        for (const auto& strike : _strikes) {
            // The step is shared with the effect, not copied, so this prints its contents as they
            // are at the end of the run.
            auto json = ActionJson(*strike.Step);
            json["t"] = strike.Time;
            json["Fx"] = strike.Fx;
            auto nested = engine::Json::array();
            for (const auto& arrow : strike.Step->Nested) nested.push_back(ActionJson(arrow));
            json["Nested"] = nested;
            json["Stamina"] = strike.Stamina;
            // Both branches are made Json because the conditional needs one common type. Null
            // means that no hit on the target was credited to this strike.
            json["Impact"] = strike.Impact ? engine::Json(*strike.Impact) : engine::Json(nullptr);
            strikes.push_back(json);
        }
        return {{"Attacks", _attacks},
                {"Strikes", strikes},
                {"Ignored", _ignored},
                {"Flashes", _flashes},
                {"Skills", _skills},
                {"Impacts", _impacts},
                {"Snapshots", _snapshots},
                {"Log", _lines},
                {"Hero", engine::ToJson(*_hero->State)},
                {"Target", BattleStage::StateJson(*_target->State)}};
    }

private:
    // One distinct UnitStep seen on an effect under the hero. Impact is the time of the first hit
    // credited to it, and Landed counts those hits, up to one more than the number of nested
    // actions.
    struct Strike {
        float Time = 0;
        std::string Fx;
        std::shared_ptr<UnitStep> Step;
        float Stamina = 0;
        std::optional<float> Impact;
        std::size_t Landed = 0;
    };

    float Now() const { return engine::Time::GameTime() - _start; }

    // Runs one script entry; "event" takes precedence over "do". An attack is recognised by
    // IsAction turning from false to true across the entry, whether an event or a command caused
    // it, so one begun during a running action is not listed.
    void Do(const engine::Json& step) {
        bool wasAction = _hero->IsAction();
        if (step.contains("event")) {
            _hero->OnAnimationEvent(step["event"].get<std::string>());
        } else {
            auto command = step.value("do", std::string());
            if (!Command(command, step)) _ignored.push_back({{"t", Now()}, {"do", command}});
        }
        if (!wasAction && _hero->IsAction())
            _attacks.push_back({{"t", Now()}, {"Fx", _hero->FxName}, {"Combo", _hero->Combo()}});
        // Observing after each entry records a new strike's stamina before later entries or the
        // units' own updates can change it.
        Observe();
    }

    // False when the command changed nothing.
    bool Command(const std::string& command, const engine::Json& step) {
        auto& hero = *_hero;
        if (command == "Attack") {
            // Saved first because IsAction is also true after an Attack made during an earlier
            // action, which must count as ignored.
            bool acting = hero.IsAction();
            hero.Attack(*_target);
            return !acting && hero.IsAction();
        }
        bool charging = hero.Charging(), blocking = hero.Blocking, evading = hero.Evasion;
        // The comma operator makes the call first and then compares with the state saved above, so
        // a Charge while already charging returns false.
        if (command == "Charge") return hero.Charge(), !charging && hero.Charging();
        if (command == "Release") return hero.Release(), charging;
        if (command == "Block") return hero.Block(), hero.Blocking && !blocking;
        if (command == "UnBlock") return hero.UnBlock(), blocking && !hero.Blocking;
        if (command == "StartEvasion") return hero.StartEvasion(), hero.Evasion && !evading;
        if (command == "StopEvasion") return hero.StopEvasion(), evading && !hero.Evasion;
        if (command == "EndAction") {
            bool acting = hero.IsAction();
            hero.SetAction(false);
            return acting;
        }
        if (command == "Snapshot") {
            _snapshots.push_back({{"t", Now()},
                                  {"Stamina", hero.State->Stamina},
                                  {"Health", hero.State->Health},
                                  {"Combo", hero.Combo()},
                                  {"ChargeStage", hero.ChargeStage()},
                                  {"Charging", hero.Charging()},
                                  {"Blocking", hero.Blocking},
                                  {"Evasion", hero.Evasion},
                                  {"Busy", hero.IsBusy()}});
            return true;
        }
        if (command == "UseSkill") {
            auto skill = Extensions::ToEnum<SkillId>(step.value("Skill", std::string()));
            auto learned = hero.Data->Skills.find(skill);
            // The script's Level wins, then the learned level, then 0. A skill learned at 2 is
            // used at 2, or at 3 if the step says so.
            int level = step.value("Level", learned == hero.Data->Skills.end() ? 0 : learned->second);
            bool result = hero.UseSkill(skill, level);
            // Recorded before returning, so a refused skill appears both here and in the ignored
            // list.
            _skills.push_back({{"t", Now()}, {"Skill", engine::EnumName(skill)}, {"Result", result}});
            return result;
        }
        if (command == "Impact") return Impact(step), true;
        // A misspelt command ends the run instead of being listed as ignored.
        throw std::runtime_error("Unknown step: " + command);
    }

    // A blow of the target lands on the hero now.
    void Impact(const engine::Json& step) {
        UnitAction action;
        action.Source = _target->Id;
        action.Target = _hero->Id;
        if (step.contains("Damage")) engine::FromJson(step["Damage"], action.Damage, "Damage");
        if (step.contains("Tags")) engine::FromJson(step["Tags"], action.Tags, "Tags");
        action.Attacker = _target->RecordAttacker();
        float health = _hero->State->Health;
        // Evasion is read before the blow and passed on as the Missed tag, so it has to be settled
        // before ApplyAction. The health before the blow is saved for the same reason, while the
        // blocked flag below is read afterwards.
        bool evaded = _hero->IsEvaded();
        if (evaded) action.Tags.push_back(ActionTag::Missed);
        auto damage = _hero->ApplyAction(action);
        _impacts.push_back({{"t", Now()},
                            {"On", "Hero"},
                            {"Evaded", evaded},
                            {"Blocked", _hero->IsBlocked()},
                            {"Damage", damage ? engine::Json(*damage) : engine::Json(nullptr)},
                            {"HealthBefore", health},
                            {"Health", _hero->State->Health},
                            {"Stamina", _hero->State->Stamina}});
    }

    // Can be called repeatedly within a frame without double entries: strikes are told apart by
    // their step, flashes by object id, and hits on the target by a running index.
    void Observe() {
        for (auto* child : _hero->GetTransform().Children()) {
            auto* fx = child->GetGameObject().GetComponent<ActionFx>();
            // An effect without an Action yet is passed over and looked at again on the next call.
            // Holding the shared step in the list also keeps its address from being reused by a
            // later one.
            if (!fx || !fx->Action ||
                std::ranges::any_of(_strikes, [fx](const Strike& s) { return s.Step == fx->Action; }))
                continue;
            _strikes.push_back(
                {Now(), child->GetGameObject().Name, fx->Action, _hero->State->Stamina, std::nullopt, 0});
        }
        if (auto* weapon = _hero->WeaponTransform.Get())
            for (auto* child : weapon->GetTransform().Children()) {
                auto id = child->GetGameObject().Id();
                if (std::ranges::find(_seenFlashes, id) != _seenFlashes.end()) continue;
                _seenFlashes.push_back(id);
                // Expects the weapon's children to be named like the flashes; std::stoi throws if
                // no number follows the fifth character.
                _flashes.push_back({{"t", Now()}, {"Index", std::stoi(child->GetGameObject().Name.substr(5))}});
            }
        for (; _targetImpacts < _target->Impacts.size(); ++_targetImpacts) {
            const auto& impact = _target->Impacts[_targetImpacts];
            _impacts.push_back({{"t", impact.Time - _start},
                                {"On", "Target"},
                                {"Evaded", impact.Evaded},
                                {"Damage", impact.Damage ? engine::Json(*impact.Damage) : engine::Json(nullptr)}});
            for (auto& strike : _strikes) {
                // Hits are credited by order, not by identity: the oldest strike with room takes
                // the hit. A strike with two nested actions takes three hits, and the fourth goes
                // to the next strike.
                if (strike.Landed > strike.Step->Nested.size()) continue;
                if (strike.Landed++ == 0) strike.Impact = impact.Time - _start;
                break;
            }
        }
    }

    // Must stay above the stage, since members are initialised in declaration order and the stage
    // is built from this value.
    float _start;
    float _dt;
    BattleStage _stage;
    engine::Log::ListenerId _log;
    std::vector<std::string> _lines;
    // These three pointers do not own their components, which live in the stage's scene.
    ScriptClock* _clock = nullptr;
    Humanoid* _hero = nullptr;
    PlainUnit* _target = nullptr;
    std::vector<Strike> _strikes;
    std::vector<engine::ObjectId> _seenFlashes;
    std::size_t _targetImpacts = 0;
    engine::Json _attacks = engine::Json::array();
    engine::Json _ignored = engine::Json::array();
    engine::Json _flashes = engine::Json::array();
    engine::Json _skills = engine::Json::array();
    engine::Json _impacts = engine::Json::array();
    engine::Json _snapshots = engine::Json::array();
};

void FighterCommand(const Options& o) {
    auto unit = JsonArg(Arg(o, 0));
    auto script = JsonArg(Arg(o, 1));
    UseParams(o);
    auto steps = script.value("Steps", engine::Json::array());
    float last = 0;
    for (const auto& step : steps) last = std::max(last, step.value("t", 0.0f));
    FighterRun run(unit, script);
    // Without Until, the run goes on for one second after the latest step: a last step at 2.5 ends
    // it at 3.5, and an empty script ends at 1.
    run.Run(steps, script.value("Until", last + 1));
    Print(run.Output());
}

}  // namespace

CommandTable FighterCommands() { return {{"fighter", {2, 2, FighterCommand}}}; }

}  // namespace thornvale::tool
