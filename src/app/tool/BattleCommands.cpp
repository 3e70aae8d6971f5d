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

void Resolve(const Options& o) {
    auto attacker = JsonArg(Arg(o, 0));
    auto target = JsonArg(Arg(o, 1));
    auto action = JsonArg(Arg(o, 2));
    auto context = OptionalArg(o, 3);
    UseParams(o);
    Print(BattleStage::Resolve(attacker, target, action, context));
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
    auto hero = BattleStage::HeroOf(heroJson.value("Params", engine::Json()));
    Profile::LoadHero(hero);
    if (heroJson.contains("State")) {
        hero->State = std::make_shared<CreatureState>();
        engine::ReadMembers(heroJson["State"], *hero->State, "State");
    } else {
        hero->UpdateState(0, true);
    }

    BattleStage stage(context.value("Now", 100.0f), BattleStage::TrainingOf(context));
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
