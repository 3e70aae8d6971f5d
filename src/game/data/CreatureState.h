#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/OrderedMap.h"
#include "game/data/Damage.h"
#include "game/data/Effect.h"
#include "game/data/ElementValue.h"
#include "game/data/ItemReward.h"
#include "game/data/Moveset.h"
#include "game/enums/SkillId.h"

namespace thornvale {

// The battle statistics of one unit: a creature kind's base record, a scaled copy in battle, or a
// hero's computed result.
class CreatureState {
public:
    std::string Id;
    bool Humanoid = false;
    float Health = 0;
    int HealthMax = 0;
    float Stamina = 0;
    int StaminaMax = 0;
    int StaminaRecovery = 0;
    int StaminaRecoveryInBlock = 0;  // negative: a drain while blocking
    int Fatigue = 0;                 // stamina cost of a plain strike
    float Mana = 0;
    int ManaMax = 0;
    int Weight = 0;
    int WeightMax = 0;
    std::vector<thornvale::Damage> Damage;
    thornvale::Moveset Moveset;
    int Range = 0;
    bool Boss = false;
    std::vector<ElementValue> Resistance;
    int Blocking = 0;
    int BlockingStamina = 0;
    int Accuracy = 0;
    int EvasionStamina = 0;
    int CriticalChance = 0;
    int CriticalBonus = 0;
    int Speed = 0;
    int Team = 0;
    int Exp = 0;
    std::vector<ItemReward> DropItems;
    engine::OrderedMap<SkillId, int> SkillUp;  // per skill, the number of equipped items raising it
    std::vector<Effect> Effects;               // runtime only
    std::string AttackTrigger;
    std::string AttackFxName;

    bool Dead() const { return Health <= 0; }

    // A copy of every statistic, without the equipment's skill levels and without active effects.
    std::shared_ptr<CreatureState> JsonClone() const;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Humanoid", Humanoid);
        v("Health", Health);
        v("HealthMax", HealthMax);
        v("Stamina", Stamina);
        v("StaminaMax", StaminaMax);
        v("StaminaRecovery", StaminaRecovery);
        v("StaminaRecoveryInBlock", StaminaRecoveryInBlock);
        v("Fatigue", Fatigue);
        v("Mana", Mana);
        v("ManaMax", ManaMax);
        v("Weight", Weight);
        v("WeightMax", WeightMax);
        v("Damage", Damage);
        v("Moveset", Moveset);
        v("Range", Range);
        v("Boss", Boss);
        v("Resistance", Resistance);
        v("Blocking", Blocking);
        v("BlockingStamina", BlockingStamina);
        v("Accuracy", Accuracy);
        v("EvasionStamina", EvasionStamina);
        v("CriticalChance", CriticalChance);
        v("CriticalBonus", CriticalBonus);
        v("Speed", Speed);
        v("Team", Team);
        v("Exp", Exp);
        v("DropItems", DropItems);
        v("SkillUp", SkillUp);
        v("AttackTrigger", AttackTrigger);
        v("AttackFxName", AttackFxName);
        v.WrittenOnly("Dead", Dead());
    }
};

using CreatureStatePtr = std::shared_ptr<CreatureState>;

}  // namespace thornvale
