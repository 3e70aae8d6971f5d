/*
 * Maps a skill id to a small function that changes a creature's battle figures in place.
 * SkillEffectOf finds the function, and the caller runs it with a SkillUse that holds the level,
 * its value and the equipment. The functions keep nothing between calls and write only through
 * State. Each works on the figures the earlier ones left, so the order of the calls can change the
 * result.
 */
#include "game/data/SkillEffects.h"

#include <map>
#include <stdexcept>
#include <utility>

#include "game/common/Numbers.h"
#include "game/common/SingleOrNone.h"

namespace thornvale {
namespace {

using S = SkillId;

// Reads the skill's extra figure for the current level. A missing key or a list that is too short
// throws instead of counting as 0, so a gap in the balance data shows up at once.
int MetaAt(const SkillUse& use, const std::string& key) {
    const auto& skill = use.Definition;
    auto it = skill.Meta.find(key);
    if (it == skill.Meta.end()) throw std::out_of_range("Skill meta missed: " + engine::EnumName(skill.Id) + "." + key);
    // With three values, Level 2 reads the last one and Level 3 throws. Level must be 0 or more.
    if (use.Level >= static_cast<int>(it->second.size()))
        throw std::out_of_range("Skill meta too short: " + engine::EnumName(skill.Id) + "." + key);
    return it->second[static_cast<std::size_t>(use.Level)];
}

void IncDamage(const SkillUse& use) {
    for (auto& damage : use.State.Damage) damage.Inc(use.Value);
}

// The class is a template argument so that each instance is a plain function whose address fits
// the table.
template <ItemClass Class>
void WeaponMastery(const SkillUse& use) {
    if (use.Gear.Weapon.Is(Class)) IncDamage(use);
}

// The physical resistance gains what the skill adds to the armour's and the helmet's own.
void ArmourMastery(const SkillUse& use, ItemClass itemClass) {
    // Each piece is paired with its own resistance, so a matching helmet counts even when the
    // armour is of another class.
    const std::pair<const HeroGear::Slot*, int> pieces[] = {{&use.Gear.Armour, use.ArmourResistance},
                                                            {&use.Gear.Helmet, use.HelmetResistance}};
    for (const auto& [slot, resistance] : pieces) {
        if (!slot->Is(itemClass)) continue;
        // The entry has to exist in State.Resistance beforehand; it is looked up only once a piece
        // matches, so a hero without matching pieces never reaches the throw.
        auto* physic =
            SingleOrNone(use.State.Resistance, [](const ElementValue& v) { return v.Element == ElementId::Physic; });
        if (!physic) throw std::runtime_error("Physic resistance missed");
        // Only the difference is added; adding the scaled figure would count the piece's own
        // resistance too.
        physic->Value += ScaleByPercent(resistance, use.Value) - resistance;
    }
}

// The steps build on each other: the stamina figure is worked out from the blocking value already
// raised here, and replaces whatever BlockingStamina held before.
void Blocking(const SkillUse& use) {
    auto& s = use.State;
    s.Blocking = ScaleByPercent(s.Blocking, use.Value);
    s.BlockingStamina = Round(use.Keys.StaminaBlockingFactor * static_cast<float>(s.Blocking));
    s.BlockingStamina = ScaleByPercent(s.BlockingStamina, -MetaAt(use, "Stamina"));
    // This cut applies to the figure already reduced above, so cuts of 20 and 10 percent leave 72
    // of 100, not 70. "StaminaShield" is needed in the balance data only when a shield is worn.
    if (use.Gear.Shield) s.BlockingStamina = ScaleByPercent(s.BlockingStamina, -MetaAt(use, "StaminaShield"));
}

void DaggerMastery(const SkillUse& use) {
    const auto& weapon = use.Gear.Weapon;
    // The class is tested first, so Params is read only for a dagger. The dagger's level may not
    // exceed the skill's level index: index 2 covers a level 2 dagger but not a level 3 one.
    if (!weapon.Is(ItemClass::Dagger) || weapon.Params->Level > use.Level) return;
    IncDamage(use);
    // Adds the level index, not the effect value, so index 0 brings damage but no critical chance.
    use.State.CriticalChance += use.Level;
}

void LightArmorMastery(const SkillUse& use) {
    ArmourMastery(use, ItemClass::Light);
    // An empty slot counts as light here, so a hero wearing neither piece still gets the cheaper
    // evasion. ArmourMastery above needs a worn light piece.
    auto light = [](const HeroGear::Slot& slot) { return !slot || slot.Is(ItemClass::Light); };
    if (light(use.Gear.Armour) && light(use.Gear.Helmet)) use.State.EvasionStamina -= MetaAt(use, "Stamina");
}

// Fighting without a shield: sharper strikes with a sword or an axe, heavier ones with a blunt
// weapon or a wand.
void Fencing(const SkillUse& use) {
    const auto& weapon = use.Gear.Weapon;
    if (!use.Gear.MeleeWeapon() || use.Gear.Shield) return;
    // Other melee classes gain nothing from this skill.
    if (weapon.Is(ItemClass::Sword) || weapon.Is(ItemClass::Axe)) use.State.CriticalChance += use.Value;
    else if (weapon.Is(ItemClass::Blunt) || weapon.Is(ItemClass::Wand)) IncDamage(use);
}

// Flat and percent skills mix, so order matters: from HealthMax 100, ConstitutionUp 10 then
// Constitution 10 gives 121, and the reverse gives 120.
const std::map<SkillId, SkillEffect>& SkillEffectTable() {
    static const std::map<SkillId, SkillEffect> effects = {
        {S::ConstitutionUp, [](const SkillUse& u) { u.State.HealthMax += u.Value; }},
        {S::StaminaUp, [](const SkillUse& u) { u.State.StaminaMax += u.Value; }},
        {S::StaminaRecoveryUp, [](const SkillUse& u) { u.State.StaminaRecovery += u.Value; }},
        {S::SpeedUp, [](const SkillUse& u) { u.State.Speed += u.Value; }},
        {S::BlockingUp,
         [](const SkillUse& u) {
             if (u.Gear.MeleeWeapon()) u.State.Blocking += u.Value;
         }},
        {S::HeavyLoadUp, [](const SkillUse& u) { u.State.WeightMax += u.Value; }},
        {S::EvasionUp, [](const SkillUse& u) { u.State.EvasionStamina -= u.Value; }},
        {S::FocusUp, [](const SkillUse& u) { u.State.CriticalChance += u.Value; }},
        {S::CriticalUp, [](const SkillUse& u) { u.State.CriticalBonus += u.Value; }},
        {S::Constitution, [](const SkillUse& u) { u.State.HealthMax = ScaleByPercent(u.State.HealthMax, u.Value); }},
        {S::Stamina, [](const SkillUse& u) { u.State.StaminaMax = ScaleByPercent(u.State.StaminaMax, u.Value); }},
        {S::StaminaRecovery,
         [](const SkillUse& u) { u.State.StaminaRecovery = ScaleByPercent(u.State.StaminaRecovery, u.Value); }},
        {S::Speed, [](const SkillUse& u) { u.State.Speed = ScaleByPercent(u.State.Speed, u.Value); }},
        {S::HeavyLoad, [](const SkillUse& u) { u.State.WeightMax = ScaleByPercent(u.State.WeightMax, u.Value); }},
        {S::Blocking, &Blocking},
        // With the skill, evading costs its value instead of the usual 60 a second.
        {S::Evasion, [](const SkillUse& u) { u.State.EvasionStamina += u.Value; }},
        {S::SwordMastery, &WeaponMastery<ItemClass::Sword>},
        {S::AxeMastery, &WeaponMastery<ItemClass::Axe>},
        {S::BluntMastery, &WeaponMastery<ItemClass::Blunt>},
        {S::WandMastery, &WeaponMastery<ItemClass::Wand>},
        {S::BowMastery, &WeaponMastery<ItemClass::Bow>},
        {S::DaggerMastery, &DaggerMastery},
        {S::HeavyArmorMastery, [](const SkillUse& u) { ArmourMastery(u, ItemClass::Heavy); }},
        {S::LightArmorMastery, &LightArmorMastery},
        {S::Fencing, &Fencing},
    };
    return effects;
}

}  // namespace

// Test the result for null before calling it.
SkillEffect SkillEffectOf(SkillId skill) {
    auto it = SkillEffectTable().find(skill);
    return it == SkillEffectTable().end() ? nullptr : it->second;
}

}  // namespace thornvale
