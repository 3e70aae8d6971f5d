#pragma once
// A battle scene with a hero fighter and a passive target far to its right: the weapons the fighter
// rules tell apart, an effect catalogue with every strike's name (no parts; the arrows land by
// themselves, the rest when the fighter's "Hit" bangs them) and charge flashes. The hero's animator
// is stopped, so the tests deliver the animation events themselves; Animate lets the kit's clips play.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Time.h"
#include "game/battle/ActionFx.h"
#include "game/battle/Humanoid.h"
#include "game/data/Hero.h"
#include "unit/game/BattleFixture.h"

namespace thornvale::testing {

class HumanoidFixture : public BattleFixture {
protected:
    static constexpr int Roll = 100;

    HumanoidFixture() {
        auto weapon = [](const std::string& id, ItemClass itemClass, std::vector<Property> extra = {},
                         std::vector<ItemTag> tags = {}) {
            auto params = std::make_shared<ItemParams>();
            params->Id = id;
            params->Type = ItemType::Weapon;
            params->Class = itemClass;
            params->Properties = std::move(extra);
            params->Tags = std::move(tags);
            GameParams::Instance->Items->push_back(params);
        };
        weapon("Sword", ItemClass::Sword);
        weapon("Dagger", ItemClass::Dagger);
        weapon("Axe", ItemClass::Axe);
        weapon("Mace", ItemClass::Blunt);
        weapon("Wand", ItemClass::Wand);
        weapon("Greatsword", ItemClass::Sword, {{PropertyId::ChargeTimings, "10,20,30"}}, {ItemTag::TwoHanded});
        weapon("Bow", ItemClass::Bow, {{PropertyId::ChargeSpeed, "200"}});
        weapon("Longbow", ItemClass::Bow);
        auto shield = std::make_shared<ItemParams>();
        shield->Id = "Shield";
        shield->Type = ItemType::Shield;
        shield->Class = ItemClass::Heavy;
        GameParams::Instance->Items->push_back(shield);

        for (const char* name :
             {"AttackSimple", "Slash1H", "Slash2H", "Stab", "HeavySlash1H", "HeavySlash2H", "FastStab", "ShotBow",
              "ChargedSlash2H", "SpreadShot", "PowerSlash1H", "MortalBlow", "TripleStab", "Arrow"}) {
            bool lands =
                std::string(name) == "ShotBow" || std::string(name) == "SpreadShot" || std::string(name) == "Arrow";
            Fx->ActionAnimations.push_back(
                {name, name, {name, [name, lands](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                                  auto& object = s.CreateObject(name, parent);
                                  object.AddComponent<ActionFx>().ScheduleImpact = lands;
                                  return object;
                              }}});
        }
        for (int i = 0; i < 5; ++i)
            Fx->ChargeFlashes.push_back(
                {"Flash", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                     return s.CreateObject("Flash", parent);
                 }});
        Dummy = &MakeUnit(Monster(100000), "Dummy");
        Dummy->State->Resistance = {{0, ElementId::Physic}};
        Dummy->GetTransform().LocalPosition = {3, 0, 0};
    }

    // A hero with the weapon (none for "") and the skills, its state computed and then given a
    // damage of exactly Roll, critical chance and bonus as named, made the current hero when asked.
    Humanoid& MakeHero(const std::vector<std::string>& items, engine::OrderedMap<SkillId, int> skills = {},
                       bool current = false) {
        HeroData = std::make_shared<thornvale::Hero>();
        for (const auto& id : items) HeroData->Equipped.push_back(std::make_shared<Item>(id, 1));
        HeroData->Skills = std::move(skills);
        if (current) Profile::LoadHero(HeroData);
        HeroData->UpdateState(0, true);
        auto& state = *HeroData->State;
        state.Damage = {Damage(Roll, ElementId::Physic)};
        state.CriticalChance = 10;
        state.CriticalBonus = 50;
        auto& object = Scene().CreateObject("Hero", &Container->GetTransform());
        auto& hero = object.AddComponent<Humanoid>();
        hero.Initialize(HeroData, false);
        Frames(1);
        hero.Animator->SetEnabled(false);
        return hero;
    }

    // The kit's clips play and raise their events, and the character holds "Action" while a strike plays.
    static void Animate(Humanoid& hero) { hero.Animator->SetEnabled(true); }

    // The step of the latest strike.
    static UnitStep& Step(Humanoid& hero) { return *hero.LastFx()->Action; }

    // Attack the dummy, play the strike's "Slash" and let the clip end.
    UnitStep& Strike(Humanoid& hero) {
        hero.Attack(*Dummy);
        hero.OnAnimationEvent("Slash");
        auto& step = Step(hero);
        hero.SetAction(false);
        return step;
    }

    static float Now() { return engine::Time::GameTime(); }

    std::shared_ptr<thornvale::Hero> HeroData;
    StandInUnit* Dummy = nullptr;
};

}  // namespace thornvale::testing
