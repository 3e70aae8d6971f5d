/*
 * Makes a fighter out of plain shapes, with an animator and empty child objects as attachment
 * points. Build creates the object and dresses it unarmed; Dress can then be called again whenever
 * the equipment changes. Anchor finds the attachment points again by the names Build gave them.
 */
#include "game/battle/FighterFigure.h"

#include "engine/anim/Animator.h"
#include "engine/core/Scene.h"
#include "engine/render/ShapeRenderer.h"
#include "game/battle/FighterClips.h"
#include "game/data/Item.h"

namespace thornvale {
namespace {

const engine::Color Skin{0.93f, 0.78f, 0.62f, 1};
const engine::Color Cloth{0.36f, 0.45f, 0.62f, 1};
const engine::Color Steel{0.78f, 0.8f, 0.84f, 1};
const engine::Color Wood{0.55f, 0.38f, 0.22f, 1};

}  // namespace

engine::GameObject& FighterFigure::Build(engine::Scene& scene, engine::Transform* parent) {
    auto& instance = scene.CreateObject("Character", parent);
    instance.AddComponent<engine::ShapeRenderer>();
    // Dress does nothing without a shape renderer, so it has to come after the renderer is added.
    Dress(instance, nullptr, false);
    instance.AddComponent<engine::Animator>().SetController(FighterClips::Controller());
    // The places are local to the figure, so the anchors move and scale with it.
    for (auto [name, x, y] : {std::tuple{Body, 0.0f, 1.0f},
                              {PrimaryWeapon, 0.7f, 1.5f},
                              {Bow, 0.5f, 1.2f},
                              {Shield, 0.35f, 1.0f},
                              {Custom, 0.6f, 1.3f}})
        scene.CreateObject(name, &instance.GetTransform()).GetTransform().LocalPosition = {x, y, 0};
    return instance;
}

void FighterFigure::Dress(engine::GameObject& instance, const Item* weapon, bool shield) {
    auto* shapes = instance.GetComponent<engine::ShapeRenderer>();
    if (!shapes) return;
    // The whole list is replaced, shadow and body included, so dressing twice never leaves an old
    // weapon or shield behind.
    shapes->Shapes = {engine::Shape::Ellipse({0, 0.05f}, {0.9f, 0.18f}, {0, 0, 0, 0.3f}),
                      engine::Shape::RoundedRect({0, 0.9f}, {0.6f, 1.1f}, 0.2f, Cloth),
                      engine::Shape::Circle({0, 1.75f}, 0.3f, Skin)};
    if (weapon && weapon->IsBow())
        shapes->Shapes.push_back(engine::Shape::Path({{0.4f, 1.7f}, {0.65f, 1.2f}, {0.4f, 0.7f}}, Wood, 0.08f));
    else if (weapon)
        shapes->Shapes.push_back(engine::Shape::Path(
            {{0.25f, 1.1f}, weapon->IsTwoHanded() ? engine::Vector2{0.95f, 1.85f} : engine::Vector2{0.75f, 1.6f}},
            Steel, 0.08f));
    if (shield)
        shapes->Shapes.push_back(engine::Shape::Ellipse({0.35f, 1.0f}, {0.3f, 0.6f}, Wood).WithOutline(Steel, 0.05f));
}

engine::GameObject* FighterFigure::Anchor(engine::GameObject& instance, const std::string& name) {
    // Only direct children are searched, which is where Build puts the anchors; the first match
    // wins.
    for (auto* child : instance.GetTransform().Children())
        if (child->GetGameObject().Name == name) return &child->GetGameObject();
    return nullptr;
}

}  // namespace thornvale
