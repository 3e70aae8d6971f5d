#include "game/battle/StandInVisuals.h"

#include <functional>
#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/battle/MonsterFigure.h"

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

}  // namespace thornvale
