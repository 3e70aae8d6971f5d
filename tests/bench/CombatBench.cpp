// The fight's hot paths: one blow resolved, a frame of status effects, and a frame of popups and
// drops animating and recorded into the draw list.

#include <benchmark/benchmark.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "game/GameParams.h"
#include "game/InstallGame.h"
#include "game/battle/Creature.h"
#include "game/battle/DropItem.h"
#include "game/battle/Effects.h"
#include "game/battle/TemplateRegistry.h"
#include "game/battle/UnitPopup.h"

namespace {

using namespace thornvale;

// The five reactions are empty, so what gets timed is the work in Creature itself and not any
// animation.
class BenchUnit : public Creature {
public:
    void Run() override {}
    void GetReady() override {}
    bool Attack(Creature&) override { return false; }
    void Hit() override {}
    void Die() override {}
};

// Has the shape of a template factory: the registry calls it with a scene and a parent, and the
// popup object hangs under that parent. The text sits on a child object of its own, which the
// popup refers to.
engine::GameObject& MakePopup(engine::Scene& scene, engine::Transform* parent) {
    auto& object = scene.CreateObject("Popup", parent);
    object.AddComponent<engine::Canvas>().RenderMode = engine::CanvasRenderMode::World;
    auto& popup = object.AddComponent<UnitPopup>();
    // Far longer than a benchmark runs, so popups stay alive and the amount of work per frame
    // holds steady.
    popup.Duration = 1e6f;
    popup.Text = scene.CreateObject("Text", &object.GetTransform()).AddComponent<engine::Text>();
    return object;
}

engine::GameObject& MakeDrop(engine::Scene& scene, engine::Transform* parent) {
    auto& object = scene.CreateObject("Drop", parent);
    // Weak gravity keeps a drop falling slowly for a long time, so its motion is still being
    // computed in late iterations.
    object.AddComponent<engine::Rigidbody2D>().GravityScale = 0.01f;
    object.AddComponent<engine::CapsuleCollider2D>();
    auto& drop = object.AddComponent<DropItem>();
    auto& image = object.AddComponent<engine::SpriteRenderer>();
    // The sprite covers the whole of a 64 by 64 texture made in memory, so no image file is
    // needed.
    image.Image =
        engine::TextureCache::MakeSprite(std::make_shared<engine::Texture>(engine::Texture{1, 64, 64}), {0, 0, 64, 64});
    drop.Image = image;
    return object;
}

// A small scene registered under the name "Battle", with the templates, effects and units that the
// benchmarks below need. Units holds plain pointers to components the scene owns: they are valid
// only while Manager keeps that scene, and a benchmark must not destroy the unit objects.
struct Battlefield {
    engine::SceneManager Manager;
    std::vector<BenchUnit*> Units;

    explicit Battlefield(int units) {
        InstallGame(Manager);
        engine::Time::Reset();
        GameParams::Instance = std::make_shared<GameParams>();
        // The builder captures this and fills Units when the scene is built, so the Battlefield
        // must stay where it was constructed until then.
        Manager.Register("Battle", [this, units](engine::Scene& scene) {
            scene.CreateObject("Camera").AddComponent<engine::Camera>();
            auto& root = scene.CreateObject("Battle");
            auto& registry = root.AddComponent<TemplateRegistry>();
            registry.PopupTemplate = {"Popup", MakePopup};
            registry.DropItemTemplate = {"Drop", MakeDrop};
            auto poison = std::make_shared<engine::Sprite>();
            poison->Name = "Poison";
            root.AddComponent<Effects>().Icons = {poison};
            for (int i = 0; i < units; ++i) {
                auto& unit = scene.CreateObject("Unit").AddComponent<BenchUnit>();
                unit.State = std::make_shared<CreatureState>();
                unit.State->HealthMax = 1000000;
                unit.State->Health = 1000000;
                unit.State->StaminaMax = 1000000;
                // Starts far below the maximum, so stamina restores have room to add to it.
                unit.State->Stamina = 1000;
                unit.State->Team = 1;
                // Both values are far above the blows used here (40 physical, 12 fire), so those
                // blows are resisted unless a benchmark clears the list.
                unit.State->Resistance = {{1000, ElementId::Physic}, {1000, ElementId::Fire}};
                Units.push_back(&unit);
            }
        });
        Manager.LoadScene("Battle");
        // One frame runs before the constructor returns, so the benchmarks can index Units at once
        // and the scene's first frame stays out of the timing.
        Manager.Frame(engine::Time::DefaultFixedStep);
    }
    // The body runs before the members are destroyed, so the registry is reset while Manager and
    // its scene still exist. The shared state is cleared so that the next benchmark doesn't
    // inherit it.
    ~Battlefield() {
        Creature::ResetRegistry();
        GameParams::Instance.reset();
        engine::Time::Reset();
    }
};

// A resisted blow goes through every step but the popup: block check, floor roll, resistances,
// health, status and hit reaction.
void BM_ApplyActionResisted(benchmark::State& state) {
    Battlefield field(1);
    auto& unit = *field.Units[0];
    UnitAction action;
    // The unit is both source and target, so a field of one unit is enough.
    action.Source = unit.Id;
    action.Target = unit.Id;
    action.Damage = {{40, ElementId::Physic}, {12, ElementId::Fire}};
    for (auto _ : state) {
        auto damage = unit.ApplyAction(action);
        benchmark::DoNotOptimize(damage);
        // Refilled after each blow, so that every iteration starts from the same health.
        unit.State->Health = 1000000;
    }
}
BENCHMARK(BM_ApplyActionResisted);

// With the popup a hit makes. The popups are cleared away every PopupBatch blows, outside the
// timing: pausing the clock costs two system calls, as much as the blow itself, so pausing it for
// each blow would time the clock rather than the blow.
void BM_ApplyActionWithPopup(benchmark::State& state) {
    constexpr int PopupBatch = 64;
    Battlefield field(1);
    auto& unit = *field.Units[0];
    // Without resistances the 40 physical damage gets through, which is what makes the popup
    // appear.
    unit.State->Resistance.clear();
    UnitAction action;
    action.Source = unit.Id;
    action.Target = unit.Id;
    action.Damage = {{40, ElementId::Physic}};
    int popups = 0;
    for (auto _ : state) {
        unit.ApplyAction(action);
        unit.State->Health = 1000000;
        // Blows 1 to 63 go straight on to the next iteration; the 64th falls through to the
        // clearing and the count starts again.
        if (++popups < PopupBatch) continue;
        state.PauseTiming();
        // Clears everything under the unit, which is right only because the builder gives it no
        // children of its own. The flush follows once the walk over the children is done.
        for (auto* child : unit.GetTransform().Children()) field.Manager.ActiveScene()->Destroy(child->GetGameObject());
        field.Manager.ActiveScene()->FlushDestroyed();
        popups = 0;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_ApplyActionWithPopup);

// 20 units with 10 effects each: poison, health and stamina restores.
void BM_TickTwoHundredEffects(benchmark::State& state) {
    Battlefield field(20);
    for (auto* unit : field.Units)
        for (int i = 0; i < 10; ++i) {
            // Of each unit's ten effects, i = 0, 3, 6 and 9 are poison, three restore health and
            // three restore stamina: 80, 60 and 60 over the 20 units.
            auto id = i % 3 == 0   ? PropertyId::Damage
                      : i % 3 == 1 ? PropertyId::HealthRestore
                                   : PropertyId::StaminaRestore;
            unit->State->Effects.push_back({Property(id, i % 3 == 0 ? "30/Poison" : "50"), 10, 1e6f, {}});
        }
    // Read once: no frame runs inside the loop, so game time stands still and every tick gets the
    // same now.
    float now = engine::Time::GameTime();
    for (auto _ : state) {
        Effects::Tick(engine::Time::DefaultFixedStep, now);
        benchmark::DoNotOptimize(field.Units[0]->State->Health);
    }
    // 20 units times 10 effects, so the reported rate is in effects and not in ticks.
    state.SetItemsProcessed(state.iterations() * 200);
}
BENCHMARK(BM_TickTwoHundredEffects)->Unit(benchmark::kMicrosecond);

// 50 popups rising and 20 drops falling: one frame of the scene and its recording.
void BM_FramePopupsAndDrops(benchmark::State& state) {
    Battlefield field(1);
    auto& unit = *field.Units[0];
    for (int i = 0; i < 50; ++i) unit.CreatePopup("-" + std::to_string(i), {1, 0.3f, 0.25f});
    auto& scene = *field.Manager.ActiveScene();
    for (int i = 0; i < 20; ++i) {
        // The template builds through MakeDrop, which always adds a DropItem, so the result can be
        // dereferenced. The null parent puts the drops at the top of the scene.
        auto& drop = *TemplateRegistry::Instance->DropItemTemplate.Instantiate(scene, nullptr).GetComponent<DropItem>();
        drop.Initialize(std::make_shared<Item>("WolfSkin", 1), {0, 1e5f, 0});
    }
    // The new objects get their first frame here, outside the timing.
    field.Manager.Frame(engine::Time::DefaultFixedStep);
    engine::DrawList list;
    for (auto _ : state) {
        field.Manager.Frame(engine::Time::DefaultFixedStep);
        // Without this the list would grow with each iteration, and later frames would cost more
        // than earlier ones.
        list.Clear();
        engine::SceneRenderer::Record(scene, list);
        benchmark::DoNotOptimize(list.Batches().data());
    }
}
BENCHMARK(BM_FramePopupsAndDrops)->Unit(benchmark::kMicrosecond);

}  // namespace
