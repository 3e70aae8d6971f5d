/*
 * Times the hero's state calculation, a repeated item parameter lookup, and the building and JSON
 * writing of the built-in parameters. The parameters are reached through the shared
 * GameParams::Instance, so the benchmarks that use items install it and apply the item overrides
 * before they create any. Setup is done ahead of each loop and isn't timed.
 */
#include <benchmark/benchmark.h>

#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/data/Hero.h"
#include "game/data/Profile.h"

namespace {

using namespace thornvale;

// A hero with armour, helmet, weapon, shield, three consumables and ten skills, on the built-in items.
HeroPtr FullyEquippedHero() {
    GameParams::Instance = GameParams::BuiltIn();
    Engine::OverrideItemParams();
    auto hero = std::make_shared<Hero>();
    for (const char* id :
         {"IronArmor", "IronHelmet", "FathersSword", "FathersShield", "RedApple", "GreenApple", "SmallHealthPotion"})
        hero->Equipped.push_back(std::make_shared<Item>(id, 1));
    for (SkillId skill :
         {SkillId::ConstitutionUp, SkillId::StaminaUp, SkillId::BlockingUp, SkillId::HeavyLoadUp, SkillId::Constitution,
          SkillId::Stamina, SkillId::Blocking, SkillId::SwordMastery, SkillId::HeavyArmorMastery, SkillId::Fencing})
        hero->Skills.Add(skill, 1);
    hero->WeaponMastery["FathersSword"] = 0.3f;
    // Comes last, once the equipment, skills and mastery are all in place.
    Profile::LoadHero(hero);
    return hero;
}

void BM_UpdateState(benchmark::State& state) {
    auto hero = FullyEquippedHero();
    for (auto _ : state) {
        hero->UpdateState(0, true);
        // Reading a result of the update keeps the compiler from dropping the work.
        benchmark::DoNotOptimize(hero->State->HealthMax);
    }
}
BENCHMARK(BM_UpdateState);

void BM_GetItemParamsHit(benchmark::State& state) {
    GameParams::Instance = GameParams::BuiltIn();
    Engine::OverrideItemParams();
    Item item("FathersSword", 1);
    // A first call outside the loop, so that only repeated lookups on the same item are timed.
    item.Params();
    for (auto _ : state) benchmark::DoNotOptimize(item.Params());
}
BENCHMARK(BM_GetItemParamsHit);

void BM_ReadBuiltInContainer(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(GameParams::BuiltIn());
}
BENCHMARK(BM_ReadBuiltInContainer)->Unit(benchmark::kMillisecond);

void BM_WriteBuiltInContainer(benchmark::State& state) {
    // Built once, so the loop times only the conversion to text.
    auto params = GameParams::BuiltIn();
    for (auto _ : state) benchmark::DoNotOptimize(params->ToJsonText());
}
BENCHMARK(BM_WriteBuiltInContainer)->Unit(benchmark::kMillisecond);

}  // namespace
