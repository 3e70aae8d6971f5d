/*
 * Rebuilds a hero's battle statistics in the shared State object. UpdateState first overwrites
 * State with base values, then lets equipment, boosters, skills and mastery change it in turn,
 * each working on the numbers the step before left. One HeroGear, built from Equipped alone,
 * serves all these steps, so boosters never fill a gear slot. The load penalty comes last, once
 * weight and speed are settled. GameParams::Instance and the item parameter hook must be in place
 * before the call.
 */
#include "game/data/Hero.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/GameParams.h"
#include "game/RecordJson.h"
#include "game/common/Extensions.h"
#include "game/common/Numbers.h"
#include "game/common/SingleOrNone.h"
#include "game/data/HeroGear.h"
#include "game/data/Profile.h"
#include "game/data/SkillEffects.h"

namespace thornvale {
namespace {

// Finds the entry for an element or appends one, which keeps one entry per element. The reference
// points into the vector, so it must not be held across another append.
template <class Entry>
Entry& EntryOf(std::vector<Entry>& entries, ElementId element) {
    if (auto* found = SingleOrNone(entries, [&](const Entry& e) { return e.Element == element; })) return *found;
    entries.emplace_back();
    entries.back().Element = element;
    return entries.back();
}

// An empty slot gives 0 before params is touched, as params is null then. A worn piece without a
// Resistance property stops the whole computation with an exception.
int ResistanceOf(const Item* item, const ItemParams* params) {
    if (!item) return 0;
    auto* resistance = params->FindProperty(PropertyId::Resistance);
    if (!resistance) throw std::runtime_error("Resistance property missed: " + item->Id);
    return resistance->ValueInt;
}

}  // namespace

// Boosters drop out because HumanoidParams::Visit does not name them. The copy needs its own
// UpdateState before its statistics are read.
std::shared_ptr<Hero> Hero::JsonClone() const { return std::make_shared<Hero>(engine::JsonClone(*this)); }

// The order of calls changes the result: 100 plus 20 and then 10 percent gives 132, while 10
// percent first and then 20 gives 130.
void Hero::Inc(int& value, const Property& property) {
    if (property.Percentage) value = ScaleByPercent(value, property.ValueInt);
    else value += property.ValueInt;
}

int Hero::Inc(int value, int percent) { return ScaleByPercent(value, percent); }

void Hero::UpdateState(int team, bool reset) {
    // An existing State is reused, so whoever shares the pointer sees the new numbers. This is
    // also why every list below has to be reset.
    if (!State) State = std::make_shared<CreatureState>();
    const auto& k = GameParams::Instance->KeyBalanceParams;
    auto& s = *State;
    s.HealthMax = k.HealthBase;
    s.StaminaMax = k.StaminaBase;
    s.StaminaRecovery = k.StaminaRecovery;
    // This value and Fatigue are defaults that an item's property replaces rather than adds to.
    s.StaminaRecoveryInBlock = -50;
    s.Fatigue = 20;
    s.ManaMax = 100;
    s.Weight = 0;
    s.WeightMax = 120;
    s.Damage = {thornvale::Damage(8, 10, ElementId::Physic)};
    s.Range = 0;
    s.Team = team;
    s.Resistance = {ElementValue(0, ElementId::Physic)};
    s.Blocking = 0;
    s.BlockingStamina = 0;
    s.Accuracy = 100;
    // Zero or less acts as a discount on the 60 added at the end: -15 becomes 45, while a positive
    // cost such as 40 stands.
    s.EvasionStamina = 0;
    s.CriticalChance = k.CriticalChance;
    s.CriticalBonus = k.CriticalBonus;
    s.Speed = 100;
    s.Exp = 0;
    s.DropItems.clear();
    // Without this, skill raises from items no longer worn would survive in the reused State.
    s.SkillUp.clear();

    HeroGear gear(Equipped);
    ApplyEquipment(Equipped, gear);
    ApplyEquipment(Boosters, gear);
    ApplySkills(gear);
    ApplyMastery(gear);

    // Filling up waits until here because the maxima are final only after every bonus. Without
    // reset the current health, stamina and mana stay as they were.
    if (reset) {
        s.Health = static_cast<float>(s.HealthMax);
        s.Stamina = static_cast<float>(s.StaminaMax);
        s.Mana = static_cast<float>(s.ManaMax);
    }
    // Carrying more than half the capacity slows strikes and stamina recovery alike.
    if (s.WeightMax > 0) {
        // With weight 90 of 120, x is 0.75, so speed 100 loses 25 and becomes 75; recovery loses
        // the same quarter.
        float x = static_cast<float>(s.Weight) / static_cast<float>(s.WeightMax);
        if (x > 0.5f) {
            s.Speed -= Round((x - 0.5f) * static_cast<float>(s.Speed));
            s.StaminaRecovery -= Round((x - 0.5f) * static_cast<float>(s.StaminaRecovery));
        }
    }
    // Evading costs 60 a second less what skills take off, unless the Evasion skill set its own cost.
    if (s.EvasionStamina <= 0) s.EvasionStamina += 60;
    if (s.Speed < 0) engine::Log::Error("State.Speed < 0");
}

// Runs once for Equipped and once for Boosters, so a booster's percentage scales totals that
// already include the equipment. Both calls receive the gear built from Equipped.
void Hero::ApplyEquipment(const std::vector<ItemPtr>& items, const HeroGear& gear) {
    const auto& k = GameParams::Instance->KeyBalanceParams;
    auto& s = *State;
    for (const auto& item : items) {
        auto params = item->Params();
        bool weapon = params->Type == ItemType::Weapon;
        for (const auto& property : params->Properties) {
            int v = property.ValueInt;
            switch (property.Id) {
                case PropertyId::Blocking:
                    // The best blocking value counts, not the sum: 30 and 50 give 50. The stamina
                    // figure is recomputed from that maximum.
                    s.Blocking = std::max(s.Blocking, v);
                    s.BlockingStamina = Round(k.StaminaBlockingFactor * static_cast<float>(s.Blocking));
                    break;
                case PropertyId::CriticalBonus: s.CriticalBonus += v; break;
                case PropertyId::CriticalChance:
                    // The bonus needs the item itself to be a dagger and the shield slot to be
                    // empty; otherwise the property is ignored.
                    if (params->Class == ItemClass::Dagger && !gear.Shield) s.CriticalChance += v;
                    break;
                case PropertyId::Damage: {
                    auto& d = EntryOf(s.Damage, property.Element);
                    // Weapon damage is added as a flat range to the base: 12 to 15 Physic on top
                    // of 8 to 10 gives 20 to 25. Other items may add or scale by percentage.
                    if (weapon) {
                        d.Min += property.Min;
                        d.Max += property.Max;
                    } else {
                        Inc(d.Min, property);
                        Inc(d.Max, property);
                    }
                    break;
                }
                case PropertyId::HealthMax: Inc(s.HealthMax, property); break;
                case PropertyId::Range: s.Range += v; break;
                // A percentage on an element that has no entry yet scales 0 and so stays 0.
                case PropertyId::Resistance: Inc(EntryOf(s.Resistance, property.Element).Value, property); break;
                case PropertyId::SkillUp: s.SkillUp[Extensions::ToEnum<SkillId>(property.Value)] += 1; break;
                case PropertyId::Speed:
                    // A weapon's speed replaces the current figure; other items add to it or scale
                    // it.
                    if (weapon) s.Speed = v;
                    else Inc(s.Speed, property);
                    break;
                case PropertyId::StaminaMax: Inc(s.StaminaMax, property); break;
                case PropertyId::StaminaRecovery: Inc(s.StaminaRecovery, property); break;
                case PropertyId::StaminaRecoveryInBlock: s.StaminaRecoveryInBlock = v; break;
                case PropertyId::Fatigue: s.Fatigue = v; break;
                default: break;  // charge, consumable, trade and craft properties act elsewhere
            }
        }
        s.Weight += params->Weight;
    }
}

void Hero::ApplySkills(const HeroGear& gear) {
    const auto& params = *GameParams::Instance;
    auto& s = *State;
    // Read from the two pieces themselves, because State.Resistance already mixes in other items
    // and boosters.
    const int armourResistance = ResistanceOf(gear.Armour.Item, gear.Armour.Params.get());
    const int helmetResistance = ResistanceOf(gear.Helmet.Item, gear.Helmet.Params.get());

    // A negative stored level counts as not learned. Equipment raises a skill by one level however
    // many items name it.
    engine::OrderedMap<SkillId, int> levels;
    for (const auto& [skill, level] : Skills)
        if (level >= 0) levels.Add(skill, level);
    for (const auto& [skill, count] : s.SkillUp) levels[skill] += 1;

    for (const auto& [skill, level] : levels) {
        auto definition = params.Skills.find(skill);
        if (definition == params.Skills.end())
            throw std::out_of_range("Skill params missed: " + engine::EnumName(skill));
        const auto& def = definition->second;
        const int n = static_cast<int>(def.Effect.size());
        // With three effect entries, levels 0 to 2 use their own entry, level 3 is held to the
        // last one and level 4 is skipped. The test for zero keeps u from becoming -1.
        if (n < level || n == 0) continue;
        const SkillEffect effect = SkillEffectOf(skill);
        if (!effect) continue;
        const int u = std::min(level, n - 1);
        // The effect receives State by way of s, so skills applied later see the changes of
        // earlier ones.
        effect({s, gear, params.KeyBalanceParams, def, u, def.Effect[static_cast<std::size_t>(u)], armourResistance,
                helmetResistance});
    }
}

void Hero::ApplyMastery(const HeroGear& gear) {
    if (!gear.Weapon) return;
    // Mastery is read from the profile's current hero, not from this object; with no hero loaded
    // there is no bonus.
    const auto& current = Profile::Hero;
    if (!current) return;
    auto mastery = current->WeaponMastery.find(gear.Weapon.Item->Id);
    if (mastery == current->WeaponMastery.end()) return;
    // Mastery of 0 to 1 becomes 0 to 20 percent: 0.5 gives 10, which lifts speed 100 to 110.
    int bonus = Round(mastery->second * 20.0f);
    for (auto& d : State->Damage) d.Inc(bonus);
    State->Speed = ScaleByPercent(State->Speed, bonus);
}

}  // namespace thornvale
