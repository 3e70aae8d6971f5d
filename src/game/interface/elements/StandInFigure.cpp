/*
 * Builds a person from a few flat vector shapes and moves it as a whole through its transform.
 * Initialize fills the shape list once from the character's data, and later shapes cover earlier
 * ones. Start records the resting position, and Update derives every pose from it and the game
 * time. FacingRight must be set before Initialize, which bakes the direction into the shapes,
 * while Dancing is read on each update.
 */
#include "game/interface/elements/StandInFigure.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vector2;

Color Of(engine::Color32 c) { return {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255}; }

const Color Ink = Color::FromBytes(24, 16, 30);

// A tunic colour of its own for each outfit: the first equipped item's id picks it.
Color Tunic(const HumanoidParams& params) {
    static const Color tunics[] = {Color::FromBytes(84, 120, 70), Color::FromBytes(70, 80, 130),
                                   Color::FromBytes(150, 60, 70), Color::FromBytes(170, 120, 50),
                                   Color::FromBytes(90, 70, 130), Color::FromBytes(60, 120, 130)};
    // Covers both an empty equipment list and a null first entry, so front() is never called or
    // dereferenced wrongly.
    const std::string id = params.Equipped.empty() || !params.Equipped.front() ? "" : params.Equipped.front()->Id;
    // A small polynomial hash: the story characters' outfits all come out apart.
    std::size_t hash = 0;
    // The id "AB" gives 65, then 65 * 3 + 66 = 261, and 261 % 6 picks index 3. The cast keeps
    // bytes above 127 from turning negative where char is signed.
    for (const char c : id) hash = (hash * 3 + static_cast<unsigned char>(c)) % 1000003;
    return tunics[hash % std::size(tunics)];
}

}  // namespace

void StandInFigure::Initialize(HumanoidParamsPtr params) {
    Params = std::move(params);
    // Cleared before the null check, so a repeated call replaces the old picture and a null
    // character leaves an empty one.
    Shapes.clear();
    if (!Params) return;
    const auto look = Params->Appearance();
    const engine::Color skin = Of(look.BodyColor);
    const engine::Color tunic = Tunic(*Params);
    // Shapes are placed around the element's centre, so the feet are at -150 for a height of 300.
    // The head's centre is then at 90 and the hair reaches 138, still below the top edge at 150.
    const float bottom = -Size.y * 0.5f;
    const float facing = FacingRight ? 1.0f : -1.0f;
    // Legs, tunic, arms, head, hair, eye: seen from the side, looking ahead.
    for (const float x : {-18.0f, 18.0f})
        Shapes.push_back(Shape::RoundedRect({x, bottom + 45}, {26, 90}, 10, engine::Color::FromBytes(70, 52, 40))
                             .WithOutline(Ink, 2));
    Shapes.push_back(
        Shape::Polygon({{-48, bottom + 80}, {48, bottom + 80}, {38, bottom + 200}, {-38, bottom + 200}}, tunic)
            .WithOutline(Ink, 3));
    Shapes.push_back(Shape::Path({{-40, bottom + 190}, {-58, bottom + 110}}, skin, 16));
    Shapes.push_back(Shape::Path({{40, bottom + 190}, {58, bottom + 110}}, skin, 16));
    const Vector2 head{0, bottom + 240};
    Shapes.push_back(Shape::Circle(head, 42, skin).WithOutline(Ink, 3));
    Shapes.push_back(Shape::Polygon({head + Vector2{-44, 4}, head + Vector2{-30, 38}, head + Vector2{10, 48},
                                     head + Vector2{42, 20}, head + Vector2{30 * facing, 12}},
                                    Of(look.HairColor))
                         .WithOutline(Ink, 2));
    Shapes.push_back(Shape::Circle(head + Vector2{18 * facing, -2}, 6, Of(look.EyesColor)).WithOutline(Ink, 1.5f));
}

void StandInFigure::Start() {
    _home = GetTransform().LocalPosition;
    // Figures standing at different x positions get different phases, so they don't move in step.
    _phase = GetTransform().LocalPosition.x * 0.01f;
}

void StandInFigure::Update() {
    const float t = engine::Time::GameTime() + _phase;
    auto& transform = GetTransform();
    if (Dancing) {
        // The hop runs at twice the sway's rate and abs folds it upwards, so the figure is back at
        // rest height whenever it is upright or at full tilt.
        transform.LocalPosition = _home + engine::Vector3{0, 18 * std::abs(std::sin(t * 5.4f)), 0};
        transform.LocalRotation = 8 * std::sin(t * 2.7f);
    } else {
        transform.LocalPosition = _home;
        transform.LocalRotation = 0;
        transform.LocalScale = {1, 1 + 0.012f * std::sin(t * 2), 1};
    }
}

}  // namespace thornvale
