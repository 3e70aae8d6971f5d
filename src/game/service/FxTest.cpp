/*
 * Sets up a scene with a hero and a target, and plays a slash with its effect on each tap or press
 * of Space. Build creates the units and then the controller, whose Start hooks into the hero's
 * animation events. From there the animation drives the effect: "Slash" creates it and "Hit" sets
 * off its impact.
 */
#include "game/service/FxTest.h"

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/render/ShapeRenderer.h"
#include "game/GameParams.h"
#include "game/Scenes.h"
#include "game/battle/CreatureManager.h"
#include "game/battle/FxManager.h"
#include "game/battle/StandInEffects.h"
#include "game/data/Profile.h"
#include "game/service/FxTestTarget.h"

namespace thornvale {
namespace {

constexpr float Ground = -2.5f;
constexpr float Apart = 3;  // 300 units of the unit containers
constexpr int TestHealth = 1000;

// Uses the player's hero if there is one, else the first start hero, and clones it so that the
// test values don't reach the original.
std::shared_ptr<Hero> TestHero() {
    const auto& source = Profile::Hero ? Profile::Hero : GameParams::Instance->StartHeroes.at(0);
    auto hero = source->JsonClone();
    // Comes before the overrides below, so that the refresh can't undo them.
    hero->UpdateState(0, true);
    auto& state = *hero->State;
    state.HealthMax = TestHealth;
    state.Health = TestHealth;
    state.Resistance.clear();
    return hero;
}

}  // namespace

void FxTest::Build(engine::Scene& scene) {
    BuildCommon(scene);
    auto& root = scene.CreateObject("FxTest");
    StandInEffects::Fill(root.AddComponent<FxManager>());
    auto& units = scene.CreateObject("Units");

    auto& heroObject = scene.CreateObject("Hero", &units.GetTransform());
    // With the units 3 apart, the hero stands at x = -1.5 and the target at 1.5.
    heroObject.GetTransform().LocalPosition = {-Apart / 2, Ground, 0};
    auto& hero = heroObject.AddComponent<Humanoid>();
    hero.Initialize(TestHero(), false);

    auto& monsterObject = scene.CreateObject("PirateBoar", &units.GetTransform());
    monsterObject.GetTransform().LocalPosition = {Apart / 2, Ground, 0};
    monsterObject.AddComponent<engine::ShapeRenderer>().Shapes = {
        engine::Shape::Ellipse({0, 0.05f}, {1.4f, 0.2f}, {0, 0, 0, 0.3f}),
        engine::Shape::Ellipse({0, 0.6f}, {1.3f, 0.9f}, {0.45f, 0.3f, 0.25f, 1}),
        engine::Shape::Circle({-0.55f, 0.75f}, 0.3f, {0.5f, 0.34f, 0.28f, 1})};
    auto& monster = monsterObject.AddComponent<FxTestTarget>();
    monster.State = CreatureManager::CreateMonster("PirateBoar", 1, 1)->State;
    // One object at the middle of the drawn body serves as body, shield and weapon anchor alike.
    auto& body = scene.CreateObject("Body", &monsterObject.GetTransform());
    body.GetTransform().LocalPosition = {0, 0.6f, 0};
    monster.BodyTransform = body;
    monster.ShieldTransform = body;
    monster.WeaponTransform = body;

    // Made after the hero, so the hero has its animator when the test starts.
    auto& test = scene.CreateObject("FxTestControl").AddComponent<FxTest>();
    test.Hero = hero;
    test.Monster = monster;
}

// Wraps the animator's handler and still calls the earlier one first. The callback holds a handle,
// not a bare pointer, so an event that arrives after this object is gone does nothing.
void FxTest::Start() {
    auto* hero = Hero.Get();
    auto* animator = hero ? hero->Animator.Get() : nullptr;
    if (!animator) return;
    // After the hero's own handling, which ignores the event: the hero is attacking no one.
    animator->OnEvent = [previous = animator->OnEvent, self = engine::Handle<FxTest>(this)](const std::string& event) {
        if (previous) previous(event);
        if (auto* test = self.Get()) test->OnHeroEvent(event);
    };
}

// Several presses within one update still start a single slash.
void FxTest::Update() {
    bool tapped = engine::Input::GetKeyDown("Space");
    for (const auto& event : engine::Input::PointerEvents())
        tapped =
            tapped || (event.Phase == engine::PointerPhase::Down && event.Button == engine::PointerButton::Primary);
    if (tapped) Fire();
}

void FxTest::Fire() {
    if (auto* hero = Hero.Get(); hero && hero->Animator.Get()) hero->Animator->Play("Slash1H", 1);
}

void FxTest::OnHeroEvent(const std::string& eventName) {
    auto* hero = Hero.Get();
    auto* monster = Monster.Get();
    if (!hero || !monster || !FxManager::Instance) return;
    if (eventName == "Slash") {
        UnitStep step;
        step.Source = hero->Id;
        step.Target = monster->Id;
        // A single physical entry of 0, so the step names an element without carrying any damage.
        step.Damage = {{0, ElementId::Physic}};
        // Kept in a handle for the later "Hit" event, by which time the effect may already be
        // gone.
        _fx = FxManager::Instance->CreateFx(FxName, step, *hero);
    } else if (eventName == "Hit") {
        // Without an earlier "Slash" there is no effect and nothing happens. One with
        // ScheduleImpact set is left alone here, as is one without a Bang callback.
        if (auto* fx = _fx.Get(); fx && !fx->ScheduleImpact && fx->Bang) fx->Bang();
    }
}

}  // namespace thornvale
