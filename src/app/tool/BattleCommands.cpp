// The battle commands: one blow resolved, effects ticking, eating from the item strip.

#include <memory>
#include <optional>

#include "app/tool/BattleStage.h"
#include "app/tool/ToolSupport.h"
#include "engine/core/Scene.h"
#include "game/battle/Bag.h"
#include "game/battle/DropItem.h"
#include "game/battle/Effects.h"
#include "game/common/Extensions.h"
#include "game/data/Profile.h"

namespace thornvale::tool {
namespace {

engine::Json OptionalArg(const Options& o, std::size_t index) {
    return o.Args.size() > index ? JsonArg(Arg(o, index)) : engine::Json::object();
}

std::optional<TrainingStep> TrainingOf(const engine::Json& context) {
    auto step = context.find("Training");
    if (step == context.end() || step->is_null()) return std::nullopt;
    return Extensions::ToEnum<TrainingStep>(step->get<std::string>());
}

std::shared_ptr<Hero> HeroOf(const engine::Json& json) {
    auto hero = std::make_shared<Hero>();
    if (json.is_object()) engine::ReadMembers(json, *hero, "Hero");
    return hero;
}

engine::Json StateJson(const CreatureState& state) {
    auto json = engine::ToJson(state);
    json["Effects"] = BattleStage::EffectsJson(state);
    return json;
}

void Resolve(const Options& o) {
    auto attackerJson = JsonArg(Arg(o, 0));
    auto targetJson = JsonArg(Arg(o, 1));
    auto actionJson = JsonArg(Arg(o, 2));
    auto context = OptionalArg(o, 3);
    UseParams(o);
    Profile::LoadHero(HeroOf(context.value("Hero", engine::Json())));

    BattleStage stage(context.value("Now", 100.0f), TrainingOf(context));
    stage.Location = context.value("Location", std::string("Test"));
    stage.Exp = context.value("Exp", 0);
    auto& attacker = stage.MakeUnit(attackerJson, "Attacker");
    auto& target = stage.MakeUnit(targetJson, "Target");
    stage.Hero = attacker.State->Team == 0 ? &attacker : &stage.MakeUnit({{"State", {{"Team", 0}}}}, "Hero");

    UnitAction action;
    action.Source = attacker.Id;
    action.Target = target.Id;
    if (actionJson.contains("Damage")) engine::FromJson(actionJson["Damage"], action.Damage, "Damage");
    if (actionJson.contains("Tags")) engine::FromJson(actionJson["Tags"], action.Tags, "Tags");
    action.Attacker = attacker.RecordAttacker();
    if (!attackerJson.value("Registered", true)) stage.Scene().Destroy(attacker.GetGameObject());

    // Delivered as an impact delivers it.
    bool wasDead = target.State->Dead();
    if (target.IsEvaded()) {
        action.Tags.push_back(ActionTag::Missed);
        if (auto* training = TrainingHooks::Instance) training->OnEvasion();
    }
    auto damage = target.ApplyAction(action);
    bool died = !wasDead && target.State->Dead();

    auto popups = engine::Json::array();
    BattleStage::AddPopups(target, "Target", popups);
    if (stage.Hero != &target) BattleStage::AddPopups(*stage.Hero, "Hero", popups);
    auto drops = engine::Json::array();
    for (auto* drop : stage.Scene().FindAll<DropItem>())
        drops.push_back({{"Id", drop->Item->Id}, {"Count", drop->Item->Count}});
    Print({{"Target", StateJson(*target.State)},
           {"Damage", damage ? engine::Json(*damage) : engine::Json(nullptr)},
           {"Blocked", target.IsBlocked()},
           {"Hit", target.WasHit},
           {"Died", died},
           {"Death", died ? engine::Json{{"FadeOutDelay", 1}} : engine::Json(nullptr)},
           {"Popups", popups},
           {"Exp", stage.Exp},
           {"Drops", drops},
           {"Events", stage.Events()},
           {"Complete", stage.Completed.empty() ? engine::Json(nullptr) : stage.Completed.front()},
           {"Training",
            {{"OnBlock", stage.Blocks},
             {"OnEvasion", stage.Evasions},
             {"Progress", stage.Progress ? engine::Json(*stage.Progress) : engine::Json(nullptr)}}}});
}

void TickCommand(const Options& o) {
    auto units = JsonArg(Arg(o, 0));
    auto script = OptionalArg(o, 1);
    UseParams(o);
    float start = script.value("Start", 0.0f);
    float dt = script.value("Dt", 0.25f);
    int frames = script.value("Frames", 16);
    if (!units.is_array()) throw std::runtime_error("UNITS: expected a list");

    BattleStage stage(start, std::nullopt);
    std::vector<PlainUnit*> made;
    for (const auto& unit : units) made.push_back(&stage.MakeUnit(unit, "Unit"));
    std::vector<engine::Json> traces(made.size(), engine::Json::array());
    for (int k = 0; k < frames; ++k) {
        Effects::Tick(dt, start + static_cast<float>(k) * dt);
        for (std::size_t i = 0; i < made.size(); ++i) {
            const auto& state = *made[i]->State;
            traces[i].push_back({{"t", static_cast<float>(k) * dt},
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

void Consume(const Options& o) {
    auto heroJson = JsonArg(Arg(o, 0));
    const auto& itemId = Arg(o, 1);
    auto context = OptionalArg(o, 2);
    UseParams(o);
    auto hero = HeroOf(heroJson.value("Params", engine::Json()));
    Profile::LoadHero(hero);
    if (heroJson.contains("State")) {
        hero->State = std::make_shared<CreatureState>();
        engine::ReadMembers(heroJson["State"], *hero->State, "State");
    } else {
        hero->UpdateState(0, true);
    }

    BattleStage stage(context.value("Now", 100.0f), TrainingOf(context));
    auto& unit = stage.MakeUnit(engine::Json::object(), "Hero");
    unit.State = hero->State;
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

    ItemPtr item;
    for (const auto& entry : hero->Equipped)
        if (entry && entry->Id == itemId && !item) item = entry;
    if (!item) throw std::runtime_error("Item not equipped: " + itemId);
    bool consumed = bag.Consume(item);
    Bag::FindIcon = nullptr;

    auto popups = engine::Json::array();
    BattleStage::AddPopups(unit, "Hero", popups);
    Print({{"Consumed", consumed},
           {"Hero", engine::ToJson(*unit.State)},
           {"Effects", BattleStage::EffectsJson(*unit.State)},
           {"Popups", popups},
           {"Equipped", engine::ToJson(hero->Equipped)},
           {"Training", {{"OnConsume", stage.Consumed}}}});
}

}  // namespace

CommandTable BattleCommands() {
    return {
        {"resolve", {3, 4, Resolve}},
        {"tick", {1, 2, TickCommand}},
        {"consume", {2, 3, Consume}},
    };
}

}  // namespace thornvale::tool
