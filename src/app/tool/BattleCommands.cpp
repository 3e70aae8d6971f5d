// The battle commands: one blow resolved, effects ticking, eating from the item strip, an attack
// effect's timing.

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "app/tool/BattleStage.h"
#include "app/tool/ToolSupport.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/ActionFx.h"
#include "game/battle/Bag.h"
#include "game/battle/DropItem.h"
#include "game/battle/Effects.h"
#include "game/common/Extensions.h"
#include "game/data/Profile.h"

namespace thornvale::tool {
namespace {

// A missing argument becomes an empty object, so the later lookups by name simply fall back to
// their defaults.
engine::Json OptionalArg(const Options& o, std::size_t index) {
    return o.Args.size() > index ? JsonArg(Arg(o, index)) : engine::Json::object();
}

void Resolve(const Options& o) {
    auto attacker = JsonArg(Arg(o, 0));
    auto target = JsonArg(Arg(o, 1));
    auto action = JsonArg(Arg(o, 2));
    auto context = OptionalArg(o, 3);
    UseParams(o);
    Print(BattleStage::Resolve(attacker, target, action, context));
}

// Ticks the effects of the listed units a fixed number of times and prints each unit's final state
// with a trace of every frame. With the defaults the 16 ticks fall at 0, 0.25 and so on up to
// 3.75.
void TickCommand(const Options& o) {
    auto units = JsonArg(Arg(o, 0));
    auto script = OptionalArg(o, 1);
    UseParams(o);
    float start = script.value("Start", 0.0f);
    float dt = script.value("Dt", 0.25f);
    int frames = script.value("Frames", 16);
    // A single unit must still be wrapped in a list; without this check an object's member values
    // would be walked as if each were a unit.
    if (!units.is_array()) throw std::runtime_error("UNITS: expected a list");

    BattleStage stage(start, std::nullopt);
    // These point at units made by the stage, so they depend on the stage outliving them and on
    // earlier units staying in place as more are made.
    std::vector<PlainUnit*> made;
    for (const auto& unit : units) made.push_back(&stage.MakeUnit(unit, "Unit"));
    std::vector<engine::Json> traces(made.size(), engine::Json::array());
    for (int k = 0; k < frames; ++k) {
        // The time is worked out from the frame number instead of being summed, so rounding errors
        // do not pile up. The first tick is at the start time itself.
        Effects::Tick(dt, start + static_cast<float>(k) * dt);
        for (std::size_t i = 0; i < made.size(); ++i) {
            const auto& state = *made[i]->State;
            // Samples are taken after the tick and hold only the number of effects; the effects
            // themselves are printed once, at the end.
            traces[i].push_back({{"t", start + static_cast<float>(k) * dt},
                                 {"Health", state.Health},
                                 {"Stamina", state.Stamina},
                                 {"Effects", state.Effects.size()}});
        }
    }
    auto out = engine::Json::array();
    for (std::size_t i = 0; i < made.size(); ++i) {
        const auto& state = *made[i]->State;
        out.push_back({{"Health", state.Health},
                       {"Stamina", state.Stamina},
                       {"Effects", BattleStage::EffectsJson(state)},
                       {"Trace", traces[i]}});
    }
    Print({{"Units", out}});
}

// Sets up a hero and a stage, lets the bag consume one equipped item, and prints what changed. The
// item is looked up by id among the hero's equipment, and an unknown id is an error.
void Consume(const Options& o) {
    auto heroJson = JsonArg(Arg(o, 0));
    const auto& itemId = Arg(o, 1);
    auto context = OptionalArg(o, 2);
    UseParams(o);
    auto hero = BattleStage::HeroOf(heroJson.value("Params", engine::Json()));
    Profile::LoadHero(hero);
    // A given state is read into a new CreatureState, not over the hero's present one; without it
    // the hero's state is set up by UpdateState.
    if (heroJson.contains("State")) {
        hero->State = std::make_shared<CreatureState>();
        engine::ReadMembers(heroJson["State"], *hero->State, "State");
    } else {
        hero->UpdateState(0, true);
    }

    BattleStage stage(context.value("Now", 100.0f), BattleStage::TrainingOf(context));
    auto& unit = stage.MakeUnit(engine::Json::object(), "Hero");
    // The unit takes over the hero's state, so the values printed below come from the hero that
    // was loaded.
    unit.State = hero->State;
    // This comes after the state is read, so Dead wins over a Health given in it.
    if (heroJson.value("Dead", false)) unit.State->Health = 0;
    stage.Hero = &unit;
    // Until the item kit: an icon named after the item's path.
    Bag::FindIcon = [](const ItemParams& params) {
        auto icon = std::make_shared<engine::Sprite>();
        icon->Name = params.Path;
        return icon;
    };
    auto& bag = stage.Scene().CreateObject("Bag").AddComponent<Bag>();
    stage.Frame(0);  // the bag starts: Gluttony is read

    // Empty slots are skipped and the first match is kept, so of two items with the same id the
    // earlier one is used.
    ItemPtr item;
    for (const auto& entry : hero->Equipped)
        if (entry && entry->Id == itemId && !item) item = entry;
    if (!item) throw std::runtime_error("Item not equipped: " + itemId);
    bool consumed = bag.Consume(item);
    // The finder is static and would otherwise outlast this command.
    Bag::FindIcon = nullptr;

    auto popups = engine::Json::array();
    BattleStage::AddPopups(unit, "Hero", popups);
    Print({{"Consumed", consumed},
           {"Hero", engine::ToJson(*unit.State)},
           {"Effects", BattleStage::EffectsJson(*unit.State)},
           {"Popups", popups},
           {"Equipped", engine::ToJson(hero->Equipped)},
           {"Sounds", stage.Sounds()},
           {"Training", {{"OnConsume", stage.Consumed}}}});
}

// Builds an action from its JSON, except that source and target come from the ids passed in, since
// the stage hands those out only when the units are made.
UnitAction ActionOf(const engine::Json& json, int source, int target) {
    UnitAction action;
    action.Source = source;
    action.Target = target;
    if (json.contains("Damage")) engine::FromJson(json["Damage"], action.Damage, "Damage");
    if (json.contains("Tags")) engine::FromJson(json["Tags"], action.Tags, "Tags");
    action.CustomOffset = json.value("CustomOffset", false);
    // Only a list of exactly two numbers sets the offset; a missing value or a list of another
    // length leaves it as it was.
    if (auto offset = json.value("Offset", engine::Json()); offset.is_array() && offset.size() == 2)
        action.Offset = {offset[0].get<float>(), offset[1].get<float>()};
    return action;
}

// The effect's settings by field name; "Creation", "Projectile" and "Impact" say whether a plain
// part exists.
void ReadSettings(const engine::Json& json, ActionFx& fx) {
    // The field's present value serves as the default, so a setting that is not named keeps what
    // the component started with.
    auto flag = [&](const char* name, bool& field) { field = json.value(name, field); };
    auto number = [&](const char* name, float& field) { field = json.value(name, field); };
    flag("SwingIsTemplate", fx.SwingIsTemplate);
    flag("ProjectileIsTemplate", fx.ProjectileIsTemplate);
    flag("ImpactIsTemplate", fx.ImpactIsTemplate);
    flag("ScheduleImpact", fx.ScheduleImpact);
    flag("ReverseProjectile", fx.ReverseProjectile);
    flag("Parent", fx.Parent);
    flag("CreationInWeapon", fx.CreationInWeapon);
    number("SwingDelay", fx.SwingDelay);
    number("ImpactDelay", fx.ImpactDelay);
    number("DestroyDelay", fx.DestroyDelay);
    number("SwingScale", fx.SwingScale);
    number("ProjectileScale", fx.ProjectileScale);
    number("ImpactScale", fx.ImpactScale);
    number("Speed", fx.Speed);
    fx.AnimationCurveRandomY = json.value("AnimationCurveRandomY", fx.AnimationCurveRandomY);
    // A part that is absent or false is left untouched. A template part gets only its Copy, while
    // any other is also instantiated at once as a child of the effect.
    auto part = [&](const char* name, FxPart& field, bool isTemplate) {
        if (!json.value(name, false)) return;
        field.Copy = BattleStage::PlainPart(name);
        if (isTemplate) return;
        // Authored hidden, as a part waits for its moment.
        auto& object = field.Copy.Instantiate(fx.GetGameObject().GetScene(), &fx.GetTransform());
        object.SetActive(false);
        field.Object = object;
    };
    // These calls must follow the flags above, because each passes the IsTemplate value as it
    // stands now.
    part("Creation", fx.Creation, fx.SwingIsTemplate);
    part("Projectile", fx.Projectile, fx.ProjectileIsTemplate);
    part("Impact", fx.Impact, fx.ImpactIsTemplate);
}

// Plays one attack effect between two units and prints when its swing, launches, impacts and
// destruction happened. The stage is advanced in fixed steps, and after each one observe compares
// the scene with what it has already recorded.
void FxCommand(const Options& o) {
    auto settings = JsonArg(Arg(o, 0));
    auto scene = JsonArg(Arg(o, 1));
    UseParams(o);
    constexpr float Start = 100;
    // The default step is 1/16, which a float holds exactly, so multiples of it bring no rounding.
    float dt = scene.value("Dt", 0.0625f);
    float seconds = scene.value("Seconds", 4.0f);
    // A step of 0 would keep the loop below from ever reaching its end. Written as a negation, the
    // test also rejects a value that is not a number.
    if (!(dt > 0)) throw std::runtime_error("Dt must be above 0");

    BattleStage stage(Start, std::nullopt);
    auto sourceJson = scene.value("Source", engine::Json::object());
    auto targetJson = scene.value("Target", engine::Json::object());
    auto& source = stage.MakeUnit(sourceJson, "Source");
    auto& target = stage.MakeUnit(targetJson, "Target");
    source.WeaponTransform = BattleStage::MakeAnchor(source, "Weapon", sourceJson.value("Weapon", engine::Json()));
    source.BodyTransform = BattleStage::MakeAnchor(source, "Body", sourceJson.value("Body", engine::Json()));
    target.BodyTransform = BattleStage::MakeAnchor(target, "Body", targetJson.value("Body", engine::Json()));
    target.ShieldTransform = BattleStage::MakeAnchor(target, "Shield", targetJson.value("Shield", engine::Json()));

    auto stepJson = scene.value("Step", engine::Json::object());
    UnitStep step;
    // The cast assigns only the UnitAction part of the step; Nested is filled separately below.
    static_cast<UnitAction&>(step) = ActionOf(stepJson, source.Id, target.Id);
    for (const auto& nested : stepJson.value("Nested", engine::Json::array()))
        step.Nested.push_back(ActionOf(nested, source.Id, target.Id));

    auto& object = stage.Scene().CreateObject("Fx", &source.GetTransform());
    auto& fx = object.AddComponent<ActionFx>();
    ReadSettings(settings, fx);
    // The effect may destroy itself during the run, so it is followed by handle and looked up
    // afresh each time.
    engine::Handle<ActionFx> handle = fx;
    fx.Initialize(step, nullptr);

    // Reported times count from the start of the run: a game time of 100.5 is printed as 0.5.
    auto now = [] { return engine::Time::GameTime() - Start; };
    // This and the next value stay null in the output if the event never happens.
    engine::Json swing = nullptr;
    engine::Json destroyed = nullptr;
    auto launches = engine::Json::array();
    // Each projectile shown: when it was shown, and whether it landed (its sprite hidden).
    std::vector<std::pair<engine::Handle<engine::SpriteRenderer>, std::size_t>> flying;
    // Ids of parts already counted, so one that stays visible, or is hidden and shown again, is
    // reported once.
    std::vector<engine::ObjectId> seen;
    auto impacts = engine::Json::array();
    std::size_t reported = 0;
    auto steps = scene.value("Steps", engine::Json::array());

    // Records what is new since the last call. Once the effect is gone it notes the time of the
    // first such call and does nothing more.
    auto observe = [&] {
        auto* effect = handle.Get();
        if (!effect) {
            if (destroyed.is_null()) destroyed = now();
            return;
        }
        std::vector<std::string> shown;
        for (auto* child : effect->GetTransform().Children()) {
            auto& part = child->GetGameObject();
            if (!part.ActiveSelf() || std::ranges::find(seen, part.Id()) != seen.end()) continue;
            seen.push_back(part.Id());
            shown.push_back(part.Name);
            if (part.Name == "Creation" && swing.is_null()) swing = now();
            if (part.Name == "Projectile") {
                // The duration stays null until the projectile lands. Its place in the list is
                // kept as an index, because a reference could dangle when the list grows.
                launches.push_back({{"t", now()}, {"Duration", nullptr}});
                flying.emplace_back(part.GetComponent<engine::SpriteRenderer>(), launches.size() - 1);
            }
        }
        // A flight ends at the first observation where the sprite is gone or disabled. One
        // launched at 0.5 and found hidden at 1.25 gets 0.75, and the null test keeps later calls
        // from overwriting it.
        for (auto& [sprite, index] : flying)
            if (launches[index]["Duration"].is_null() && (!sprite.Get() || !sprite->IsEnabled()))
                launches[index]["Duration"] = now() - launches[index]["t"].get<float>();
        // The counter lives outside the lambda, so each impact is printed once. The parts listed
        // with it are those first seen in this same call, and the time is the one the impact
        // carries.
        for (; reported < target.Impacts.size(); ++reported) {
            const auto& impact = target.Impacts[reported];
            impacts.push_back({{"t", impact.Time - Start},
                               {"Evaded", impact.Evaded},
                               {"At", impact.Blocked ? "Shield" : "Body"},
                               {"Shown", shown},
                               {"Damage", impact.Damage ? engine::Json(*impact.Damage) : engine::Json(nullptr)}});
        }
    };

    // Looking once before the first frame catches parts that Initialize has already shown, at time
    // 0.
    observe();
    // The half step of slack keeps rounding from dropping the last frame. With 4 seconds and a
    // step of 0.0625, k runs to 64; 65 would give 4.0625, above the limit of 4.03125.
    for (int k = 1; static_cast<float>(k) * dt <= seconds + dt / 2; ++k) {
        // A Bang is matched to the time at which the coming frame begins and fires before it. With
        // a step of 0.0625, one at 0.5 fires when k is 9, since 8 * 0.0625 is 0.5.
        for (const auto& entry : steps)
            if (entry.value("do", std::string()) == "Bang" && std::abs(entry.value("t", 0.0f) - (k - 1) * dt) < dt / 2)
                if (auto* effect = handle.Get(); effect && effect->Bang) effect->Bang();
        stage.Frame(dt);
        observe();
    }
    Print({{"Swing", swing}, {"Launches", launches}, {"Impacts", impacts}, {"Destroyed", destroyed}});
}

}  // namespace

// The two numbers bound the argument count; where they differ, the last argument is the optional
// JSON object read by OptionalArg.
CommandTable BattleCommands() {
    return {
        {"resolve", {3, 4, Resolve}},
        {"tick", {1, 2, TickCommand}},
        {"consume", {2, 3, Consume}},
        {"fx", {2, 2, FxCommand}},
    };
}

}  // namespace thornvale::tool
