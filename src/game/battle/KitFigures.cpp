/*
 * Builds the objects that show units on the battlefield: a root with a capsule collider, and on it
 * the kit component that draws the figure. Humanoid and Monster only pair a name with a builder;
 * nothing enters the scene until that builder is called.
 */
#include "game/battle/KitFigures.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/kits/Character.h"
#include "engine/kits/Monster.h"
#include "engine/physics/CapsuleCollider2D.h"

namespace thornvale {
namespace {

// In kit units: a character stands about two units tall, a monster's body is wider than high.
constexpr engine::Vector2 HumanoidBody{0.9f, 1.9f};
constexpr engine::Vector2 MonsterBody{1.4f, 1.0f};

// Collider and origin are tied together here: the offset of half the height puts the capsule's
// bottom at the root, so a body 1.9 tall is centred at 0.95 and stands on its position.
engine::GameObject& Figure(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                           engine::Vector2 body) {
    auto& root = scene.CreateObject(name, parent);
    auto& collider = root.AddComponent<engine::CapsuleCollider2D>();
    collider.Offset = {0, body.y * 0.5f};
    collider.Size = body;
    return root;
}

}  // namespace

Template KitFigures::Humanoid() { return {HumanoidPrefab, BuildHumanoid}; }

Template KitFigures::Monster(const std::string& kind) {
    // The kind is captured by copy because the builder may run long after the argument is gone.
    return {kind, [kind](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                return BuildMonster(scene, parent, kind);
            }};
}

engine::GameObject& KitFigures::BuildHumanoid(engine::Scene& scene, engine::Transform* parent) {
    auto& root = Figure(scene, parent, HumanoidPrefab, HumanoidBody);
    root.AddComponent<engine::Character>();
    return root;
}

engine::GameObject& KitFigures::BuildMonster(engine::Scene& scene, engine::Transform* parent, const std::string& kind) {
    const auto kit = engine::MonsterKit::Instance();
    const engine::MonsterKind* look = kit ? kit->Find(kind) : nullptr;
    // A kind the kit does not know keeps the plain size; a scale of 2 makes the body 2.8 by 2.
    auto& root = Figure(scene, parent, kind, MonsterBody * (look ? look->Scale : 1));
    auto& monster = root.AddComponent<engine::Monster>();
    monster.SetKind(kind);
    // The kinds are drawn facing right; on the field they face the hero.
    monster.SetView(engine::CharacterView::Left);
    return root;
}

}  // namespace thornvale
