#include "game/data/Hero.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "game/GameParams.h"
#include "game/RecordJson.h"
#include "game/common/Extensions.h"
#include "game/common/Numbers.h"
#include "game/common/Single.h"
#include "game/data/Profile.h"

namespace thornvale {
namespace {

template <class Entry>
Entry& EntryOf(std::vector<Entry>& entries, ElementId element) {
    if (auto* found = SingleOrNone(entries, [&](const Entry& e) { return e.Element == element; })) return *found;
    entries.emplace_back();
    entries.back().Element = element;
    return entries.back();
}

int ResistanceOf(const Item* item, const ItemParams* params) {
    if (!item) return 0;
    auto* resistance = params->FindProperty(PropertyId::Resistance);
    if (!resistance) throw std::runtime_error("Resistance property missed: " + item->Id);
    return resistance->ValueInt;
}

int MetaAt(const Skill& skill, const std::string& key, int index) {
    auto it = skill.Meta.find(key);
    if (it == skill.Meta.end())
        throw std::out_of_range("Skill meta missed: " + engine::EnumName(skill.Id) + "." + key);
    if (index >= static_cast<int>(it->second.size()))
        throw std::out_of_range("Skill meta too short: " + engine::EnumName(skill.Id) + "." + key);
    return it->second[static_cast<std::size_t>(index)];
}

}  // namespace

// The equipped items with their parameters, looked up once per computation, and the single item
// of each equipment slot (two in one slot are an error).
struct Hero::Gear {
    struct Slot {
        const thornvale::Item* Item = nullptr;
        ItemParamsPtr Params;
        explicit operator bool() const { return Item != nullptr; }
        bool Is(ItemClass itemClass) const { return Params && Params->Class == itemClass; }
    };
    Slot Armour, Helmet, Weapon, Shield;

    explicit Gear(const std::vector<ItemPtr>& equipped) {
        for (const auto& item : equipped) {
            auto params = item->Params();
            Slot* slot = params->Type == ItemType::Armor    ? &Armour
                         : params->Type == ItemType::Helmet ? &Helmet
                         : params->Type == ItemType::Weapon ? &Weapon
                         : params->Type == ItemType::Shield ? &Shield
                                                            : nullptr;
            if (!slot) continue;
            if (*slot) throw std::logic_error("Sequence contains more than one matching element");
            *slot = {item.get(), std::move(params)};
        }
    }

    bool MeleeWeapon() const { return Weapon && !Weapon.Is(ItemClass::Bow); }
};

std::shared_ptr<Hero> Hero::JsonClone() const { return std::make_shared<Hero>(engine::JsonClone(*this)); }

void Hero::Inc(int& value, const Property& property) {
    if (property.Percentage)
        value = ScaleByPercent(value, property.ValueInt);
    else
        value += property.ValueInt;
}

int Hero::Inc(int value, int percent) { return ScaleByPercent(value, percent); }

void Hero::UpdateState(int team, bool reset) {
    if (!State) State = std::make_shared<CreatureState>();
    const auto& k = GameParams::Instance->KeyBalanceParams;
    auto& s = *State;
    s.HealthMax = k.HealthBase;
    s.StaminaMax = k.StaminaBase;
    s.StaminaRecovery = k.StaminaRecovery;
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
    s.EvasionStamina = 0;
    s.CriticalChance = k.CriticalChance;
    s.CriticalBonus = k.CriticalBonus;
    s.Speed = 100;
    s.Exp = 0;
    s.DropItems.clear();
    s.SkillUp.clear();

    Gear gear(Equipped);
    ApplyEquipment(Equipped, gear);
    ApplyEquipment(Boosters, gear);
    ApplySkills(gear);
    ApplyMastery(gear);

    if (reset) {
        s.Health = static_cast<float>(s.HealthMax);
        s.Stamina = static_cast<float>(s.StaminaMax);
        s.Mana = static_cast<float>(s.ManaMax);
    }
    // Carrying more than half the capacity slows strikes and stamina recovery alike.
    if (s.WeightMax > 0) {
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

void Hero::ApplyEquipment(const std::vector<ItemPtr>& items, const Gear& gear) {
    const auto& k = GameParams::Instance->KeyBalanceParams;
    auto& s = *State;
    for (const auto& item : items) {
        auto params = item->Params();
        bool weapon = params->Type == ItemType::Weapon;
        for (const auto& property : params->Properties) {
            int v = property.ValueInt;
            switch (property.Id) {
            case PropertyId::Blocking:
                s.Blocking = std::max(s.Blocking, v);
                s.BlockingStamina = Round(k.StaminaBlockingFactor * static_cast<float>(s.Blocking));
                break;
            case PropertyId::CriticalBonus: s.CriticalBonus += v; break;
            case PropertyId::CriticalChance:
                if (params->Class == ItemClass::Dagger && !gear.Shield) s.CriticalChance += v;
                break;
            case PropertyId::Damage: {
                auto& d = EntryOf(s.Damage, property.Element);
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
            case PropertyId::Resistance: Inc(EntryOf(s.Resistance, property.Element).Value, property); break;
            case PropertyId::SkillUp: s.SkillUp[Extensions::ToEnum<SkillId>(property.Value)] += 1; break;
            case PropertyId::Speed:
                if (weapon)
                    s.Speed = v;
                else
                    Inc(s.Speed, property);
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

void Hero::ApplySkills(const Gear& gear) {
    const auto& params = *GameParams::Instance;
    const auto& k = params.KeyBalanceParams;
    auto& s = *State;
    const auto& weapon = gear.Weapon;
    const auto& shield = gear.Shield;
    int armourR = ResistanceOf(gear.Armour.Item, gear.Armour.Params.get());
    int helmetR = ResistanceOf(gear.Helmet.Item, gear.Helmet.Params.get());

    // Equipment raises a skill by one level however many items name it.
    auto levels = Skills;
    for (const auto& [skill, count] : s.SkillUp) levels[skill] += 1;

    auto incDamage = [&](int percent) {
        for (auto& d : s.Damage) d.Inc(percent);
    };
    auto armourMastery = [&](ItemClass itemClass, int e) {
        for (const auto& [slot, r] : {std::pair{&gear.Armour, armourR}, std::pair{&gear.Helmet, helmetR}}) {
            if (!slot->Is(itemClass)) continue;
            auto* physic = SingleOrNone(s.Resistance, [](const ElementValue& v) { return v.Element == ElementId::Physic; });
            if (!physic) throw std::runtime_error("Physic resistance missed");
            physic->Value += Inc(r, e) - r;
        }
    };

    for (const auto& [skill, level] : levels) {
        auto definition = params.Skills.find(skill);
        if (definition == params.Skills.end())
            throw std::out_of_range("Skill params missed: " + engine::EnumName(skill));
        const auto& def = definition->second;
        int n = static_cast<int>(def.Effect.size());
        if (n < level || n == 0) continue;
        int u = std::min(level, n - 1);
        int e = def.Effect[static_cast<std::size_t>(u)];
        switch (skill) {
        case SkillId::ConstitutionUp: s.HealthMax += e; break;
        case SkillId::StaminaUp: s.StaminaMax += e; break;
        case SkillId::StaminaRecoveryUp: s.StaminaRecovery += e; break;
        case SkillId::SpeedUp: s.Speed += e; break;
        case SkillId::BlockingUp:
            if (gear.MeleeWeapon()) s.Blocking += e;
            break;
        case SkillId::HeavyLoadUp: s.WeightMax += e; break;
        case SkillId::EvasionUp: s.EvasionStamina -= e; break;
        case SkillId::FocusUp: s.CriticalChance += e; break;
        case SkillId::CriticalUp: s.CriticalBonus += e; break;
        case SkillId::Constitution: s.HealthMax = Inc(s.HealthMax, e); break;
        case SkillId::Stamina: s.StaminaMax = Inc(s.StaminaMax, e); break;
        case SkillId::StaminaRecovery: s.StaminaRecovery = Inc(s.StaminaRecovery, e); break;
        case SkillId::Speed: s.Speed = Inc(s.Speed, e); break;
        case SkillId::HeavyLoad: s.WeightMax = Inc(s.WeightMax, e); break;
        case SkillId::Blocking:
            s.Blocking = Inc(s.Blocking, e);
            s.BlockingStamina = Round(k.StaminaBlockingFactor * static_cast<float>(s.Blocking));
            s.BlockingStamina = Inc(s.BlockingStamina, -MetaAt(def, "Stamina", u));
            if (shield) s.BlockingStamina = Inc(s.BlockingStamina, -MetaAt(def, "StaminaShield", u));
            break;
        case SkillId::Evasion: s.EvasionStamina += e; break;
        case SkillId::SwordMastery:
            if (weapon.Is(ItemClass::Sword)) incDamage(e);
            break;
        case SkillId::AxeMastery:
            if (weapon.Is(ItemClass::Axe)) incDamage(e);
            break;
        case SkillId::BluntMastery:
            if (weapon.Is(ItemClass::Blunt)) incDamage(e);
            break;
        case SkillId::WandMastery:
            if (weapon.Is(ItemClass::Wand)) incDamage(e);
            break;
        case SkillId::BowMastery:
            if (weapon.Is(ItemClass::Bow)) incDamage(e);
            break;
        case SkillId::DaggerMastery:
            if (weapon.Is(ItemClass::Dagger) && weapon.Params->Level <= u) {
                incDamage(e);
                s.CriticalChance += u;
            }
            break;
        case SkillId::HeavyArmorMastery: armourMastery(ItemClass::Heavy, e); break;
        case SkillId::LightArmorMastery: {
            armourMastery(ItemClass::Light, e);
            auto light = [](const Gear::Slot& slot) { return !slot || slot.Is(ItemClass::Light); };
            if (light(gear.Armour) && light(gear.Helmet)) s.EvasionStamina -= MetaAt(def, "Stamina", u);
            break;
        }
        case SkillId::Fencing:
            if (gear.MeleeWeapon() && !shield) {
                if (weapon.Is(ItemClass::Sword) || weapon.Is(ItemClass::Axe))
                    s.CriticalChance += e;
                else if (weapon.Is(ItemClass::Blunt) || weapon.Is(ItemClass::Wand))
                    incDamage(e);
            }
            break;
        default: break;  // used in battle, not part of the statistics
        }
    }
}

void Hero::ApplyMastery(const Gear& gear) {
    if (!gear.Weapon) return;
    const auto& current = Profile::Hero;
    if (!current) return;
    auto mastery = current->WeaponMastery.find(gear.Weapon.Item->Id);
    if (mastery == current->WeaponMastery.end()) return;
    int bonus = Round(mastery->second * 20.0f);
    for (auto& d : State->Damage) d.Inc(bonus);
    State->Speed = ScaleByPercent(State->Speed, bonus);
}

}  // namespace thornvale
