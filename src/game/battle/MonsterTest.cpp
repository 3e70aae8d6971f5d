/*
 * Fills a container with one unit at a time. The container must be set before Start runs, because
 * Show reads it unchecked; Start and a pointer press both go through Show, which destroys the last
 * unit before making the next.
 */
#include "game/battle/MonsterTest.h"

#include "engine/core/Input.h"
#include "engine/core/Random.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/battle/Creature.h"
#include "game/battle/CreatureManager.h"

namespace thornvale {

void MonsterTest::Build(engine::Scene& scene) {
    BattleSceneBuilder::BuildUnitSupport(scene);
    auto& test = scene.CreateObject("MonsterTest").AddComponent<MonsterTest>();
    auto& container = scene.CreateObject("Units");
    container.GetTransform().LocalPosition = {-150, -150, 0};
    test.Container = container;
}

void MonsterTest::Start() { Show(); }

void MonsterTest::Update() {
    for (const auto& event : engine::Input::PointerEvents())
        if (event.Phase == engine::PointerPhase::Down) {
            Show();
            // A second press in the same frame is ignored, so a frame makes at most one swap.
            return;
        }
}

void MonsterTest::Show() {
    auto& scene = GetGameObject().GetScene();
    if (auto* shown = _shown.Get()) scene.Destroy(*shown);
    // The draw does not leave out the kind now shown, so a tap may bring the same one again.
    const std::string kind = Kinds[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(Kinds.size())))];
    auto& unit = CreatureManager::CreateUnit(CreatureManager::Create(kind, 1, 1), Container->GetTransform(), false);
    auto& object = unit.GetGameObject();
    object.GetTransform().LocalPosition = {Distance, 0, 0};
    if (auto* collider = object.GetComponent<engine::CapsuleCollider2D>()) collider->SetEnabled(false);
    _shown = object;
}

}  // namespace thornvale
