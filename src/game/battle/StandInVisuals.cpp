#include "game/battle/StandInVisuals.h"

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/battle/ActionFx.h"
#include "game/battle/MonsterFigure.h"
#include "game/battle/ParallaxBackground.h"

namespace thornvale {
namespace {

using engine::AnimatorController;
using engine::Color;
using engine::Shape;
using Mode = AnimatorController::ConditionMode;

constexpr float AttackLength = 0.6f;
constexpr float StrikeTime = 0.3f;

std::shared_ptr<const engine::AnimationClip> Clip(std::string name, float length, bool loop,
                                                  std::vector<engine::AnimationClip::Event> events = {}) {
    return std::make_shared<engine::AnimationClip>(
        engine::AnimationClip{std::move(name), length, loop, std::move(events)});
}

// The kit's states: ready 1 and run 3 by "State", one attack per trigger, a recoil and a death.
std::shared_ptr<AnimatorController> FigureController(const std::string& strikeEvent) {
    auto controller = std::make_shared<AnimatorController>();
    controller->Parameters = {{"State", AnimatorController::ParameterType::Int, MonsterFigure::ReadyState},
                              {"Recoil", AnimatorController::ParameterType::Trigger, 0},
                              {"Death", AnimatorController::ParameterType::Trigger, 0}};
    AnimatorController::Layer layer{"Base", {}, "Ready", {}};
    layer.States = {{"Ready", Clip("Ready", 1, true), 1, {}},
                    {"Run", Clip("Run", 0.5f, true), 1, {}},
                    {"Recoil", Clip("Recoil", 0.25f, false), 1, {}},
                    {"Death", Clip("Death", 0.5f, false), 1, {}}};
    layer.Transitions = {{"", "Death", {{"Death", Mode::Trigger, 0}}, {}, false},
                         {"Ready", "Run", {{"State", Mode::Equals, MonsterFigure::RunState}}, {}, false},
                         {"Run", "Ready", {{"State", Mode::Equals, MonsterFigure::ReadyState}}, {}, false},
                         {"Ready", "Recoil", {{"Recoil", Mode::Trigger, 0}}, {}, false},
                         {"Recoil", "Ready", {}, 1.0f, false}};
    // Every trigger the creature data names plays an attack of its own name.
    for (const char* trigger : {"Attack", "Shot", "Cast"}) {
        controller->Parameters.push_back({trigger, AnimatorController::ParameterType::Trigger, 0});
        layer.States.push_back({trigger, Clip(trigger, AttackLength, false, {{StrikeTime, strikeEvent}}), 1, {}});
        layer.Transitions.push_back({"Ready", trigger, {{trigger, Mode::Trigger, 0}}, {}, false});
        layer.Transitions.push_back({trigger, "Ready", {}, 1.0f, false});
    }
    controller->Layers.push_back(std::move(layer));
    return controller;
}

// A colour of its own for every kind, from its name.
Color KindColor(const std::string& kind) {
    std::uint32_t hash = 2166136261u;
    for (char c : kind) hash = (hash ^ static_cast<std::uint8_t>(c)) * 16777619u;
    return Color::FromBytes(static_cast<std::uint8_t>(90 + hash % 130),
                            static_cast<std::uint8_t>(70 + (hash >> 8) % 120),
                            static_cast<std::uint8_t>(60 + (hash >> 16) % 120));
}

engine::GameObject& Anchor(engine::Scene& scene, engine::GameObject& parent, const char* name, float x, float y) {
    auto& anchor = scene.CreateObject(name, &parent.GetTransform());
    anchor.GetTransform().LocalPosition = {x, y, 0};
    return anchor;
}

// The shapes with their colour carrier; the carrier is the figure's one sprite.
engine::Handle<engine::SpriteRenderer> Painted(engine::GameObject& object, std::vector<Shape> shapes) {
    auto& renderer = object.AddComponent<engine::ShapeRenderer>();
    renderer.Shapes = std::move(shapes);
    auto& carrier = object.AddComponent<engine::SpriteRenderer>();
    auto& tint = object.AddComponent<ShapeTint>();
    tint.Carrier = carrier;
    tint.Shapes = renderer;
    return carrier;
}

std::vector<Shape> BeastShapes(Color color) {
    const Color dark{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f};
    return {Shape::Ellipse({0, 60}, {150, 90}, color).WithOutline(dark, 4),
            Shape::Circle({-70, 95}, 34, color).WithOutline(dark, 4),
            Shape::Circle({-82, 102}, 6, Color{0.1f, 0.1f, 0.1f}), Shape::RoundedRect({-40, 12}, {16, 36}, 6, dark),
            Shape::RoundedRect({40, 12}, {16, 36}, 6, dark)};
}

std::vector<Shape> FigureShapes(Color color, float facing) {
    const Color skin = Color::FromBytes(240, 200, 150);
    const Color dark{color.r * 0.6f, color.g * 0.6f, color.b * 0.6f};
    return {Shape::RoundedRect({0, 75}, {56, 90}, 18, color).WithOutline(dark, 4),
            Shape::Circle({0, 148}, 28, skin).WithOutline(dark, 3),
            Shape::Circle({10 * facing, 152}, 4, Color{0.1f, 0.1f, 0.1f}),
            Shape::RoundedRect({-14, 18}, {16, 36}, 6, dark),
            Shape::RoundedRect({14, 18}, {16, 36}, 6, dark),
            Shape::Path({{18 * facing, 90}, {70 * facing, 130}}, Color{0.75f, 0.75f, 0.8f}, 8)};
}

engine::GameObject& Figure(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                           std::vector<Shape> shapes, const std::string& strikeEvent, float height) {
    auto& root = scene.CreateObject(name, parent);
    auto& animator = root.AddComponent<engine::Animator>();
    animator.SetController(FigureController(strikeEvent));
    auto& figure = root.AddComponent<MonsterFigure>();
    figure.Animator = animator;
    figure.Sprites = {Painted(scene.CreateObject("Shapes", &root.GetTransform()), std::move(shapes))};
    figure.Body = Anchor(scene, root, "Body", 0, height * 0.5f);
    figure.Weapon = Anchor(scene, root, "Weapon", -60, height * 0.6f);
    figure.Shield = Anchor(scene, root, "Shield", -30, height * 0.5f);
    auto& collider = root.AddComponent<engine::CapsuleCollider2D>();
    collider.Offset = {0, height * 0.5f};
    collider.Size = {height * 0.9f, height};
    return root;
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

Template StandInVisuals::Creature(const std::string& kind, bool ranged) {
    return {kind, [kind, ranged](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                const auto color = KindColor(kind);
                const char* strike = ranged ? "Shot" : "Attack";
                // Humanoid figures face right, as the hero does; enemies wear them mirrored.
                if (kind == "Dummy") return Figure(scene, parent, kind, FigureShapes(color, 1), strike, 180);
                return Figure(scene, parent, kind, BeastShapes(color), strike, 130);
            }};
}

Template StandInVisuals::Effect(const std::string& name) {
    return {name, [name](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                auto& root = scene.CreateObject(name, parent);
                auto& fx = root.AddComponent<ActionFx>();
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
    background.RoadY = -200;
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
    for (int i = -8; i <= 8; ++i) {
        const float x = static_cast<float>(i) * 260;
        if (forest)
            hills.push_back(
                Shape::Polygon({{x - 110, -120}, {x, 180 + static_cast<float>(i % 3) * 40}, {x + 110, -120}}, far));
        else hills.push_back(Shape::Ellipse({x, -120}, {420, 220 + static_cast<float>(i % 3) * 40}, far));
    }
    std::vector<Layer> layers{{"Sky", 0, {Shape::RoundedRect({0, 0}, {6000, 1000}, 0, sky)}},
                              {"Hills", 0.3f, std::move(hills)},
                              {"Road", 1, {Shape::RoundedRect({0, -280}, {6000, 200}, 0, road)}}};
    int order = -1000;
    for (auto& layer : layers) {
        auto& object = scene.CreateObject(layer.Name, &root.GetTransform());
        auto& shapes = object.AddComponent<engine::ShapeRenderer>();
        shapes.Shapes = std::move(layer.Shapes);
        shapes.SortingOrder = order++;
        background.Layers.push_back(object);
        background.Factors.push_back(layer.Factor);
    }
    return root;
}

}  // namespace thornvale
