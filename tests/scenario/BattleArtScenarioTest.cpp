// The real "Battle" scene's art: every location fights in a place that exists with all its pieces,
// every effect name the fighters, skills and creatures use draws art, and the effects of a battle
// are gone once their blows have landed.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/GameParams.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/ActionFx.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleBackgrounds.h"
#include "game/battle/Effects.h"
#include "game/battle/ElementDamageList.h"
#include "game/battle/Enemy.h"
#include "game/battle/FxFlare.h"
#include "game/battle/FxManager.h"
#include "game/battle/TemplateRegistry.h"
#include "game/data/LocationEnemy.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

// The strikes the hero's weapons, combos, charges and skills name; the creatures' come from the data.
const std::vector<std::string> HeroStrikes{"AttackSimple", "Slash1H",    "Slash2H",   "Stab",       "HeavySlash1H",
                                           "HeavySlash2H", "FastStab",   "ShotBow",   "SpreadShot", "ChargedSlash2H",
                                           "PowerSlash1H", "MortalBlow", "TripleStab"};

class BattleArtScenario : public ::testing::Test {
protected:
    static constexpr float Step = 1.0f / 16;

    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path() / "data");
        engine::Prefs::OpenInMemory();
        InstallGame(manager);
    }
    void TearDown() override { ResetRunState(); }

    void Start(const std::string& location) {
        Battle::LaunchLocation = location;
        manager.LoadScene("Battle");
        // The scene comes in the first frame; its battle starts in the second.
        Frames(2);
        ASSERT_NE(Battle::Instance, nullptr);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Frame(Step);
    }
    engine::Scene& Scene() { return *manager.ActiveScene(); }

    std::vector<std::string> StrikeNames() const {
        auto names = HeroStrikes;
        for (const auto& creature : *GameParams::Instance->Creatures)
            if (!creature->AttackFxName.empty()) names.push_back(creature->AttackFxName);
        return names;
    }

    // The sprites of a template's copy lacking their picture, by object name; the copy is removed.
    std::vector<std::string> Unpainted(const Template& part) {
        std::vector<std::string> missing;
        auto& object = part.Instantiate(Scene(), nullptr);
        for (auto* sprite : InSubtree<engine::SpriteRenderer>(object))
            if (!sprite->Image || sprite->Image->Area.width <= 0) missing.push_back(sprite->GetGameObject().Name);
        if (InSubtree<engine::SpriteRenderer>(object).empty()) missing.push_back(part.Name + " (no sprite)");
        Scene().Destroy(object);
        return missing;
    }

    template <class T>
    static std::vector<T*> InSubtree(engine::GameObject& object) {
        std::vector<T*> found = object.GetComponents<T>();
        for (auto* child : object.GetTransform().Children()) {
            auto below = InSubtree<T>(child->GetGameObject());
            found.insert(found.end(), below.begin(), below.end());
        }
        return found;
    }

    bool Logged(const std::string& part) const {
        for (const auto& line : log.Lines)
            if (line.find(part) != std::string::npos) return true;
        return false;
    }

    // What the effects leave in the scene.
    std::size_t EffectParts() const {
        const auto& scene = *manager.ActiveScene();
        return scene.FindAll<ActionFx>().size() + scene.FindAll<FxFlare>().size() +
               scene.FindAll<engine::ParticleSystem>().size();
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
    engine::SceneManager manager;
};

TEST_F(BattleArtScenario, EveryLocationFightsInAPlaceWithAllItsPieces) {
    Start("Forest.Main.1");
    std::set<std::string> places;
    for (const auto& background : Battle::Instance->Backgrounds) places.insert(background->GetGameObject().Name);
    std::set<std::string> named{"Field"};  // the training's
    for (const auto& location : *GameParams::Instance->Locations) named.insert(location->Background);
    for (const auto& name : named) {
        EXPECT_TRUE(places.contains(name)) << name;
        auto atlas = engine::SpriteAtlas::Load(BattleBackgrounds::AtlasName(name));
        ASSERT_NE(atlas, nullptr) << name;
        for (const auto& piece : BattleBackgrounds::SpriteNames(name)) EXPECT_NE(atlas->Find(piece), nullptr) << piece;
    }
    // The families differ: each has a place of its own.
    EXPECT_GE(named.size(), 5u);
}

TEST_F(BattleArtScenario, TheLocationsOwnPlaceAloneShowsWithTheUnitsOnItsRoad) {
    for (auto [location, place] : {std::pair{"Forest.Main.2", "Forest"},
                                   {"Forest.Insects.1", "Glade"},
                                   {"Forest.Rats.1", "Burrows"},
                                   {"Forest.Shadow.1", "Gloom"}}) {
        Battle::Location.reset();
        Start(location);
        for (const auto& background : Battle::Instance->Backgrounds)
            EXPECT_EQ(background->GetGameObject().ActiveSelf(), background->GetGameObject().Name == place) << location;
        EXPECT_EQ(Battle::Instance->UnitContainer->GetTransform().LocalPosition.y, BattleBackgrounds::RoadY);
    }
    EXPECT_FALSE(Logged("Background not found"));
}

// A place's texture is large: a battle loads its own place's alone, with every piece painted.
TEST_F(BattleArtScenario, ABattleLoadsTheTextureOfItsOwnPlaceAlone) {
    engine::SpriteAtlas::Clear();
    Start("Forest.Rats.1");
    std::vector<std::string> places;
    for (const auto& atlas : engine::SpriteAtlas::Loaded())
        if (atlas->Name.starts_with("Backgrounds.")) places.push_back(atlas->Name);
    EXPECT_EQ(places, std::vector<std::string>{"Backgrounds.Burrows@1x"});
    for (const auto& background : Battle::Instance->Backgrounds) {
        auto& place = background->GetGameObject();
        for (auto* sprite : InSubtree<engine::SpriteRenderer>(place))
            EXPECT_EQ(sprite->Image != nullptr, place.Name == "Burrows") << sprite->GetGameObject().Name;
    }
    EXPECT_FALSE(Logged("Background piece missing"));
}

TEST_F(BattleArtScenario, EveryEffectTheBattleNamesDrawsItsArt) {
    Start("Forest.Main.1");
    auto& fx = *FxManager::Instance;
    for (const auto& name : StrikeNames()) {
        const auto* entry = fx.Find(name);
        ASSERT_NE(entry, nullptr) << name;
        auto& effect = entry->EffectTemplate.Instantiate(Scene(), nullptr);
        auto* action = effect.GetComponent<ActionFx>();
        ASSERT_NE(action, nullptr) << name;
        EXPECT_TRUE(action->Impact.Copy.Build) << name;
        if (action->Impact.Copy.Build) {
            EXPECT_EQ(Unpainted(action->Impact.Copy), std::vector<std::string>{}) << name;
        }
        if (action->Projectile.Copy.Build) {
            EXPECT_EQ(Unpainted(action->Projectile.Copy), std::vector<std::string>{}) << name;
        }
        for (auto* sprite : InSubtree<engine::SpriteRenderer>(effect)) EXPECT_NE(sprite->Image, nullptr) << name;
        Scene().Destroy(effect);
    }
    for (const auto* impact : {&fx.Missed, &fx.ShieldBlock, &fx.WeaponBlock, &fx.Critical})
        EXPECT_EQ(Unpainted(*impact), std::vector<std::string>{}) << impact->Name;
    ASSERT_EQ(fx.ChargeFlashes.size(), 5u);
    for (const auto& flash : fx.ChargeFlashes) EXPECT_EQ(Unpainted(flash), std::vector<std::string>{});
    EXPECT_EQ(Unpainted(TemplateRegistry::Instance->DeathTemplate), std::vector<std::string>{});

    std::set<ElementId> dealt;
    for (const auto& creature : *GameParams::Instance->Creatures)
        for (const auto& damage : creature->Damage)
            if (damage.Element != ElementId::Physic) dealt.insert(damage.Element);
    for (auto element : dealt) {
        const auto* entry = ElementDamageList::Instance->Find(element);
        ASSERT_NE(entry, nullptr) << engine::EnumName(element);
        auto& effect = entry->EffectTemplate.Instantiate(Scene(), nullptr);
        EXPECT_FALSE(effect.GetComponent<ActionFx>()->Parent);
        EXPECT_EQ(Unpainted(effect.GetComponent<ActionFx>()->Impact.Copy), std::vector<std::string>{});
        Scene().Destroy(effect);
    }
    for (const char* icon : {"Poison", "Restore"}) EXPECT_GT(Effects::Instance->Icon(icon)->Area.width, 0) << icon;
    EXPECT_FALSE(Logged("missing"));
}

TEST_F(BattleArtScenario, EveryEffectIsGoneOnceItsBlowHasLanded) {
    Start("Forest.Main.1");
    Frames(40);  // the first enemy walks in
    auto& hero = *Battle::Instance->Hero.Get();
    Creature* enemy = nullptr;
    for (auto* unit : Creature::All())
        if (unit->State && unit->State->Team == 1) enemy = unit;
    ASSERT_NE(enemy, nullptr);
    enemy->State->HealthMax = 1000000;
    enemy->State->Health = 1000000;

    // Every strike at once, with an element that brings its own effect, and the last charge flash.
    std::vector<engine::Handle<engine::GameObject>> made;
    for (const auto& name : StrikeNames()) {
        UnitStep step;
        step.Source = hero.Id;
        step.Target = enemy->Id;
        step.Damage = {{1, ElementId::Physic}, {1, ElementId::Fire}};
        if (name == "SpreadShot") step.Nested = {step, step};
        auto* fx = FxManager::Instance->CreateFx(name, step, hero);
        ASSERT_NE(fx, nullptr) << name;
        if (!fx->ScheduleImpact) fx->Bang();
        made.emplace_back(fx->GetGameObject());
    }
    made.emplace_back(FxManager::Instance->ChargeFlashes.back().Instantiate(Scene(), &hero.GetTransform()));
    // What hangs on the hero with effect art in it: effects, element effects and flashes.
    auto heroEffects = [&hero] {
        std::size_t count = 0;
        for (auto* child : hero.GetTransform().Children())
            if (!InSubtree<FxFlare>(child->GetGameObject()).empty()) ++count;
        return count;
    };
    Frames(4);
    EXPECT_GE(heroEffects(), made.size());
    Frames(64);  // four seconds: the slowest arrow, the impacts' stay and their second of fading
    for (std::size_t i = 0; i < made.size(); ++i) EXPECT_EQ(made[i].Get(), nullptr) << i;
    EXPECT_EQ(heroEffects(), 0u);
    EXPECT_LT(enemy->State->Health, 1000000);
}

TEST_F(BattleArtScenario, EveryCreaturesAttackReachesTheHeroBeforeItsAnimationIsOver) {
    Start("Forest.Main.1");
    Frames(40);
    auto& hero = *Battle::Instance->Hero.Get();
    // Every blow shows on the health: the hero's armour swallows none of it.
    for (auto& resistance : hero.State->Resistance) resistance.Value = 0;
    // The location's own enemy stands aside.
    for (auto* unit : Creature::All())
        if (unit->State && unit->State->Team == 1) unit->State->Health = 0;
    for (const auto& creature : *GameParams::Instance->Creatures) {
        if (creature->AttackTrigger.empty()) continue;
        hero.State->HealthMax = 1000000;
        hero.State->Health = hero.State->HealthMax;
        LocationEnemy kind;
        kind.Id = creature->Id;
        auto& enemy = Battle::Instance->CreateEnemy(kind);
        const auto* attacks = enemy.GetGameObject().GetComponent<Enemy>();
        ASSERT_NE(attacks, nullptr);
        // Timed from the start of the attack that landed: a blow the chance rolls make miss starts
        // the clock again with the next.
        float attacked = -1, landed = -1;
        bool wasAttacking = false;
        for (int frame = 0; frame < 20 * 16 && landed < 0; ++frame) {
            Frames(1);
            const bool attacking = attacks->Attacking();
            if (attacking && !wasAttacking) attacked = engine::Time::GameTime();
            wasAttacking = attacking;
            if (hero.State->Health < hero.State->HealthMax) landed = engine::Time::GameTime();
        }
        // A quick attack may start and land between two looks; landing is what counts.
        EXPECT_GE(landed, 0) << creature->Id << "'s " << creature->AttackFxName << " never landed";
        // The longest attack clip and the slowest flight across the road.
        if (attacked >= 0 && landed >= 0) {
            EXPECT_LT(landed - attacked, 2.5f) << creature->Id;
        }
        enemy.State->Health = 0;
        Scene().Destroy(enemy.GetGameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace thornvale
