/*
 * Builds an impact effect and layered backgrounds from vector shapes. Effect code and shapes meet
 * in a carrier: a sprite renderer beside the shapes holds the colour and the enabled flag, and
 * ShapeTint copies both across on its updates. The background is made at once under its parent,
 * while an effect is wrapped in a template and built when that is instantiated.
 */
#include "game/battle/StandInVisuals.h"

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "game/battle/ActionFx.h"
#include "game/battle/ParallaxBackground.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Shape;

// The shapes with their colour carrier; the carrier is the effect's one sprite.
engine::Handle<engine::SpriteRenderer> Painted(engine::GameObject& object, std::vector<Shape> shapes) {
    // The caller gets the carrier, not the shape renderer: a colour set straight on the shapes
    // would be overwritten at the next ShapeTint update.
    auto& renderer = object.AddComponent<engine::ShapeRenderer>();
    renderer.Shapes = std::move(shapes);
    auto& carrier = object.AddComponent<engine::SpriteRenderer>();
    auto& tint = object.AddComponent<ShapeTint>();
    tint.Carrier = carrier;
    tint.Shapes = renderer;
    return carrier;
}

}  // namespace

void ShapeTint::Update() {
    auto* carrier = Carrier.Get();
    auto* shapes = Shapes.Get();
    if (!carrier || !shapes) return;
    shapes->Color = carrier->Color;
    // A hidden sprite (an effect's part once it has played) hides its shapes too.
    if (shapes->IsEnabled() != carrier->IsEnabled()) shapes->SetEnabled(carrier->IsEnabled());
}

Template StandInVisuals::Effect(const std::string& name) {
    return {name, [name](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                auto& root = scene.CreateObject(name, parent);
                auto& fx = root.AddComponent<ActionFx>();
                // The impact is given as a template to copy, unlike an object already standing
                // under the effect's root, and ImpactIsTemplate tells ActionFx so.
                fx.ScheduleImpact = false;
                fx.ImpactIsTemplate = true;
                fx.DestroyDelay = 0.2f;
                fx.Impact.Copy = {name + "Impact", [](engine::Scene& s, engine::Transform* p) -> engine::GameObject& {
                                      auto& flash = s.CreateObject("Impact", p);
                                      Painted(flash, {Shape::Circle({0, 0}, 26, Color{1, 0.95f, 0.6f, 0.85f})});
                                      return flash;
                                  }};
                return root;
            }};
}

engine::GameObject& StandInVisuals::Background(engine::Scene& scene, const std::string& name,
                                               engine::Transform* parent) {
    auto& root = scene.CreateObject(name, parent);
    auto& background = root.AddComponent<ParallaxBackground>();
    // The road strip below is 200 high around y = -280, so its top edge is at -180 and units stand
    // 20 under it.
    background.RoadY = -200;
    // The name must match exactly; any other name gets the brighter colours and rounded hills.
    const bool forest = name == "Forest";
    const Color sky = forest ? Color::FromBytes(120, 170, 150) : Color::FromBytes(150, 200, 235);
    const Color far = forest ? Color::FromBytes(40, 90, 60) : Color::FromBytes(110, 160, 90);
    const Color road = forest ? Color::FromBytes(110, 85, 60) : Color::FromBytes(170, 140, 90);
    struct Layer {
        const char* Name;
        float Factor;
        std::vector<Shape> Shapes;
    };
    std::vector<Shape> hills;
    // Seventeen hills, 260 apart, run from x = -2080 to 2080. The remainder keeps the sign of i,
    // so heights vary both ways: a forest peak is at 100 for i = -8 and at 260 for i = 8.
    for (int i = -8; i <= 8; ++i) {
        const float x = static_cast<float>(i) * 260;
        if (forest)
            hills.push_back(
                Shape::Polygon({{x - 110, -120}, {x, 180 + static_cast<float>(i % 3) * 40}, {x + 110, -120}}, far));
        else hills.push_back(Shape::Ellipse({x, -120}, {420, 220 + static_cast<float>(i % 3) * 40}, far));
    }
    // List order is drawing order, back to front. The factors make the sky stand still: a Move of
    // 100 shifts the hills by 30 and the road by 100.
    std::vector<Layer> layers{{"Sky", 0, {Shape::RoundedRect({0, 0}, {6000, 1000}, 0, sky)}},
                              {"Hills", 0.3f, std::move(hills)},
                              {"Road", 1, {Shape::RoundedRect({0, -280}, {6000, 200}, 0, road)}}};
    // Starting far below zero keeps the scenery behind sprites with ordinary sorting orders; the
    // layers get -1000, -999 and -998.
    int order = -1000;
    for (auto& layer : layers) {
        auto& object = scene.CreateObject(layer.Name, &root.GetTransform());
        auto& shapes = object.AddComponent<engine::ShapeRenderer>();
        shapes.Shapes = std::move(layer.Shapes);
        shapes.SortingOrder = order++;
        // Layer and factor are pushed as a pair, because Move matches the two lists by index.
        background.Layers.push_back(object);
        background.Factors.push_back(layer.Factor);
    }
    return root;
}

}  // namespace thornvale
