/*
 * Turns a creature's id, level and team into a parameters record, and such a record into a unit in
 * the scene. Create reads the base record to choose between CreateMonster and CreateHumanoid, and
 * both get their fighting values from PrepareState, which scales a copy by the balance curves.
 * CreateUnit is the separate second step and needs a TemplateRegistry. Game parameters and, for
 * humanoids, the appearance table must be loaded first.
 */
#include "game/battle/CreatureManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Random.h"
#include "game/GameParams.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/battle/Humanoid.h"
#include "game/battle/Monster.h"
#include "game/battle/TemplateRegistry.h"
#include "game/common/Extensions.h"
#include "game/common/Numbers.h"
#include "game/common/SingleOrNone.h"

namespace thornvale {
namespace {

// round(curve × value / 100), in 32-bit float.
int Scale(float curve, int value) { return Round(curve * static_cast<float>(value) / 100.0f); }

// Each of red, green and blue moves by a whole amount drawn from −factor to factor (toward zero),
// kept within a byte.
engine::Color32 Jitter(engine::Color32 color, float factor) {
    auto shift = [factor](std::uint8_t channel) {
        // The draw is cut toward zero, so 3.7 becomes 3 and -3.7 becomes -3, and a factor below 1
        // changes nothing. The sum is an int, so 250 + 9 is clamped to 255 instead of wrapping
        // round. Alpha is left alone.
        auto amount = static_cast<int>(std::trunc(engine::Random::Range(-factor, factor)));
        return static_cast<std::uint8_t>(std::clamp(channel + amount, 0, 255));
    };
    color.r = shift(color.r);
    color.g = shift(color.g);
    color.b = shift(color.b);
    return color;
}

// For features a humanoid can do without: an empty list yields the given default, whereas
// PickRequired throws.
template <class T>
T PickOr(const std::vector<T>& list, T none) {
    return list.empty() ? none : Extensions::Random(list);
}

template <class T>
const T& PickRequired(const std::vector<T>& list, const std::string& id, const char* member) {
    if (list.empty()) throw std::runtime_error("Humanoid appearance " + id + ": " + member + " is empty.");
    return Extensions::Random(list);
}

const HumanoidAppearance& FindAppearance(const std::string& id) {
    // The table is loaded at start-up (Engine), never here.
    if (!HumanoidAppearanceTable::Instance) throw std::runtime_error("Instance == null");
    const auto* found = SingleOrNone(HumanoidAppearanceTable::Instance->Humanoids,
                                     [&](const HumanoidAppearancePtr& a) { return a->Id == id; });
    if (!found) throw std::runtime_error("Humanoid appearance missed: " + id + ".");
    return **found;
}

// The base record of a kind; two records of one kind are an error.
const CreatureStatePtr& FindBase(const std::string& id) {
    // A missing creature list and an unknown id end in the same CreatureParamsMissed error.
    const auto& creatures = GameParams::Instance->Creatures;
    const CreatureStatePtr* base = nullptr;
    if (creatures) base = SingleOrNone(*creatures, [&](const CreatureStatePtr& c) { return c->Id == id; });
    if (!base) throw CreatureParamsMissed(id);
    return *base;
}

}  // namespace

CreatureStatePtr CreatureManager::PrepareState(const std::string& id, int level, int team) {
    // The base record is shared by every unit of its kind, so scaling works on a clone. Otherwise
    // each new unit would scale the already scaled values again.
    auto s = FindBase(id)->JsonClone();
    const auto& e = GameParams::Instance->EnemyBalance;
    const float health = e.Health.Evaluate(level);
    const float damage = e.Damage.Evaluate(level);
    const float resistance = e.Resistance.Evaluate(level);
    const float dropChance = e.DropChance.Evaluate(level);
    const float dropQuantity = e.DropQuantity.Evaluate(level);

    // Curve values are percentages of the base: 150 turns a HealthMax of 200 into 300. Health is
    // set afterwards, so the unit starts full at the scaled maximum.
    s->HealthMax = Scale(health, s->HealthMax);
    s->Health = static_cast<float>(s->HealthMax);
    // The 5 % spread widens the roll range at higher levels.
    for (auto& d : s->Damage) {
        // With a damage curve of 200, a base roll of 10 to 20 becomes 19 to 42: 190 % of the
        // minimum and 210 % of the maximum.
        d.Min = Scale(damage * 0.95f, d.Min);
        d.Max = Scale(damage * 1.05f, d.Max);
    }
    for (auto& r : s->Resistance) r.Value = Scale(resistance, r.Value);
    s->Speed = Scale(e.Speed.Evaluate(level), s->Speed);
    s->Team = team;
    s->Exp = Scale(e.Exp.Evaluate(level), s->Exp);
    for (auto& drop : s->DropItems) {
        drop.Chance = Scale(dropChance, drop.Chance);
        // The minimum is rounded down and the maximum to the nearest: at 150, a line of 1 to 1
        // becomes 1 to 2. Rounding this way keeps Min from passing Max, which Creature::DropItems
        // would reject.
        drop.Min = Floor(dropQuantity * static_cast<float>(drop.Min) / 100.0f);
        drop.Max = Scale(dropQuantity, drop.Max);
    }
    return s;
}

CreatureParamsPtr CreatureManager::CreateMonster(const std::string& id, int level, int team) {
    auto params = std::make_shared<CreatureParams>();
    // The id doubles as the prefab name, so exactly one creature template must carry it when
    // Creature::CreateInstance looks it up.
    params->Prefab = id;
    params->Id = id;
    params->Level = level;
    params->Male = true;
    params->Humanoid = false;
    params->State = PrepareState(id, level, team);
    return params;
}

HumanoidParamsPtr CreatureManager::CreateHumanoid(const std::string& id, int level, int team, bool dialog) {
    const auto& a = FindAppearance(id);

    engine::CharacterAppearance look;
    // Features picked with PickOr may have empty lists in the table. Eye colour, body and body
    // colour may not, and stop the creation with an error naming the list.
    look.Hair = PickOr(a.Hair, std::string());
    look.HairColor = PickOr(a.HairColors, engine::Color32{255, 255, 255, 255});
    look.Ears = PickOr(a.Ears, std::string());
    look.Eyebrows = PickOr(a.Eyebrows, std::string());
    look.Eyes = PickOr(a.Eyes, std::string());
    look.Mouth = PickOr(a.Mouths, std::string());
    look.EyesColor = PickRequired(a.EyesColors, id, "EyesColors");
    look.Body = PickRequired(a.Bodies, id, "Bodies");
    look.BodyColor = PickRequired(a.BodyColors, id, "BodyColors");
    // The colours are varied after the pick, so two humanoids given the same table entry can still
    // differ slightly. The default white hair is varied too.
    look.HairColor = Jitter(look.HairColor, a.HairColorRandFactor);
    look.BodyColor = Jitter(look.BodyColor, a.BodyColorRandFactor);

    auto params = std::make_shared<HumanoidParams>();
    params->Id = id;
    params->Race = Race::Goblin;
    params->Prefab = "Dummy";
    params->Male = true;
    params->Humanoid = true;
    params->SetAppearance(look);
    params->Level = level;
    // An empty id in a list is a chance of wearing nothing of that kind.
    for (const auto* list : {&a.Armors, &a.Helmets, &a.Weapons, &a.Shields})
        if (!list->empty()) params->Equipped.push_back(std::make_shared<Item>(Extensions::Random(*list), 1));
    std::erase_if(params->Equipped, [](const ItemPtr& item) { return item->Id.empty(); });

    if (dialog) {
        // A dialog figure does not fight, so it needs no base creature record: its state keeps the
        // defaults apart from Team, which Creature::CreateInstance reads.
        params->State = std::make_shared<CreatureState>();
        params->State->Team = team;
    } else {
        params->State = PrepareState(id, level, team);
    }
    return params;
}

CreatureParamsPtr CreatureManager::Create(const std::string& id, int level, int team) {
    // An unknown id throws here, before any record is built. Units created this way always get
    // full fighting values, as dialog is false.
    if (FindBase(id)->Humanoid) return CreateHumanoid(id, level, team, false);
    return CreateMonster(id, level, team);
}

Creature& CreatureManager::CreateUnit(const CreatureParamsPtr& params, engine::Transform& parent, bool enemy) {
    auto* registry = TemplateRegistry::Instance;
    if (!registry) throw std::logic_error("No TemplateRegistry for the unit of " + params->Id + ".");
    // The Humanoid flag alone selects the template, so it must agree with the record's real type:
    // the cast below fails for a flagged record that is not a HumanoidParams.
    const auto& unitTemplate = params->Humanoid ? registry->Humanoid : registry->Monster;
    auto& object = unitTemplate.Instantiate(parent.GetGameObject().GetScene(), &parent);
    object.Name = unitTemplate.Name;
    if (params->Humanoid) {
        auto humanoid = std::dynamic_pointer_cast<HumanoidParams>(params);
        auto* unit = object.GetComponent<Humanoid>();
        if (!humanoid || !unit) throw std::logic_error("The humanoid " + params->Id + " needs a humanoid unit.");
        unit->Initialize(humanoid, enemy);
        return *unit;
    }
    auto* unit = object.GetComponent<Monster>();
    if (!unit) throw std::logic_error("Unit template " + unitTemplate.Name + " has no Monster.");
    unit->Initialize(params, enemy);
    return *unit;
}

}  // namespace thornvale
