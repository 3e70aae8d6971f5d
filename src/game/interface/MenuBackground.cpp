/*
 * Paints a dusk landscape from vector shapes, back to front. BuildMenuBackground creates one
 * renderer per depth under the cached "Backdrop" object, and the helpers append shapes to it, so
 * within a layer the order of the calls is the order of painting. Hills and Forest both take their
 * heights from RidgeAt and must be given the same ridge numbers for the trees to stand on the
 * slope. The fireflies are created outside the backdrop because they move every frame.
 */
#include "game/interface/MenuBackground.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/CachedLayer.h"
#include "engine/render/ShapeRenderer.h"
#include "game/QualityManager.h"
#include "game/common/Scatter.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vector2;

// Half the width painted: a 21:9 screen shows 11.7 units either side of the centre.
constexpr float MenuHalfWidth = 14;
// The sky bands and the hills are all closed along Bottom, so a nearer shape leaves no gap beneath
// it.
constexpr float Bottom = -5.5f;
constexpr float Top = 5.5f;

// Bobs and glows softly: a firefly.
class Firefly : public engine::Component {
public:
    // Shifts this firefly's clock, so that the swarm does not bob and glow in step.
    float Phase = 0;

protected:
    // The bobbing is an offset from this place, so the object has to be positioned before Start
    // runs.
    void Start() override { _home = GetTransform().LocalPosition; }
    void Update() override {
        // Real time keeps the motion independent of the game's time scale.
        const float t = engine::Time::RealTime() + Phase;
        // The position is computed afresh from _home rather than added up, so it cannot drift: it
        // stays within 0.35 sideways and 0.2 up or down.
        GetTransform().LocalPosition =
            _home + engine::Vector3{0.35f * std::sin(t * 0.7f), 0.2f * std::sin(t * 1.3f), 0};
        auto* shape = GetGameObject().GetComponent<engine::ShapeRenderer>();
        // The opacity swings between 0.1 and 1, so a firefly dims but does not vanish.
        shape->Color.a = 0.55f + 0.45f * std::sin(t * 2.1f);
    }

private:
    engine::Vector3 _home;
};

engine::ShapeRenderer& MenuLayer(engine::Scene& scene, engine::Transform& backdrop, const char* name, int order) {
    auto& shapes = scene.CreateObject(name, &backdrop).AddComponent<engine::ShapeRenderer>();
    shapes.SortingOrder = order;
    return shapes;
}

// Pushes opaque shapes down to Bottom, so it must run before anything else is added to the sky
// layer.
void MenuSky(engine::ShapeRenderer& layer) {
    // Night overhead, a violet middle and a warm glow along the horizon.
    const Color stops[] = {Color::FromBytes(18, 14, 40), Color::FromBytes(44, 30, 82), Color::FromBytes(104, 54, 112),
                           Color::FromBytes(196, 98, 110), Color::FromBytes(244, 164, 112)};
    constexpr int Bands = 48;
    const float horizon = -1.2f;
    for (int i = 0; i < Bands; ++i) {
        const float y = Top - (Top - horizon) * float(i) / Bands;
        // Maps the band's middle onto the four spans between the five stops. Band 30 gives 30.5 /
        // 48 * 4 = 2.54, so it mixes stops 2 and 3 at 0.54.
        const float t = (float(i) + 0.5f) / Bands * 4;
        // The cap keeps stop + 1 inside the array; the last band reaches 3.96.
        const int stop = std::min(3, static_cast<int>(t));
        const Color color = Color::Lerp(stops[stop], stops[stop + 1], t - float(stop));
        // Each band reaches down to the bottom and the next one paints over it: shapes fade out
        // along their edges, so bands that only met would leave seams.
        layer.Shapes.push_back(Shape::Polygon(
            {{-MenuHalfWidth, y}, {MenuHalfWidth, y}, {MenuHalfWidth, Bottom}, {-MenuHalfWidth, Bottom}}, color));
    }
    layer.Shapes.push_back(Shape::Polygon(
        {{-MenuHalfWidth, horizon}, {MenuHalfWidth, horizon}, {MenuHalfWidth, Bottom}, {-MenuHalfWidth, Bottom}},
        stops[4]));
}

void Stars(engine::ShapeRenderer& layer) {
    Scatter scatter(7);
    for (int i = 0; i < 90; ++i) {
        const Vector2 at{scatter.Next(-MenuHalfWidth, MenuHalfWidth), scatter.Next(1.0f, Top)};
        const float size = scatter.Next(0.012f, 0.045f);
        // Stars thin out towards the glow: at y = 2.5 the fade is 0.5, from y = 4 up it is 1, and
        // near y = 1 it is held at 0.15.
        const float fade = std::clamp((at.y - 1.0f) / 3.0f, 0.15f, 1.0f);
        layer.Shapes.push_back(Shape::Circle(at, size, {1, 0.96f, 0.86f, fade * scatter.Next(0.5f, 1.0f)}));
    }
}

// The rings are all painted before the disc and overlap, so the glow is strongest next to it. With
// a radius of 0.85 they run from 2.69 down to 0.93.
void Moon(engine::ShapeRenderer& layer, Vector2 centre, float radius) {
    // Many faint rings: a soft glow without visible steps.
    for (int ring = 24; ring >= 1; --ring)
        layer.Shapes.push_back(Shape::Circle(centre, radius * (1 + 0.09f * float(ring)), {1, 0.88f, 0.7f, 0.018f}));
    layer.Shapes.push_back(Shape::Circle(centre, radius, Color::FromBytes(255, 240, 206)));
    const Color crater = Color::FromBytes(234, 212, 176);
    // The crater offsets are in scene units and do not scale with the radius; a much smaller moon
    // would need smaller ones.
    layer.Shapes.push_back(Shape::Circle(centre + Vector2{-0.35f, 0.25f}, radius * 0.22f, crater));
    layer.Shapes.push_back(Shape::Circle(centre + Vector2{0.3f, -0.3f}, radius * 0.16f, crater));
    layer.Shapes.push_back(Shape::Circle(centre + Vector2{0.2f, 0.42f}, radius * 0.1f, crater));
}

// The ridge height of Hills at x.
float RidgeAt(float x, float base, float height, float waves, float phase) {
    // The two weights add up to 1, so the ridge stays within `height` of `base`. The second wave's
    // uneven factor keeps the line from looking like a plain sine.
    return base + height * (0.6f * std::sin(x * waves + phase) + 0.4f * std::sin(x * waves * 2.3f + phase * 1.7f));
}

// A ridge line from the left edge to the right, closed along the bottom.
void Hills(engine::ShapeRenderer& layer, float base, float height, float waves, float phase, Color color) {
    std::vector<Vector2> points;
    // The extra 0.01 absorbs the rounding of the repeated 0.2 steps; without it the point at the
    // right edge could be missed and the ridge would end in a slant.
    for (float x = -MenuHalfWidth; x <= MenuHalfWidth + 0.01f; x += 0.2f)
        points.push_back({x, RidgeAt(x, base, height, waves, phase)});
    points.push_back({MenuHalfWidth, Bottom});
    points.push_back({-MenuHalfWidth, Bottom});
    layer.Shapes.push_back(Shape::Polygon(std::move(points), color));
}

// A pine of three jagged tiers on a short trunk, its foot at `foot`.
void Pine(engine::ShapeRenderer& layer, Vector2 foot, float height, Color color) {
    const float width = height * 0.42f;
    const float trunk = height * 0.12f;
    // Only the right half is worked out, from the tip down to the foot; the left half mirrors it.
    std::vector<Vector2> right;
    right.push_back({0, height});
    constexpr int Tiers = 3;
    for (int i = 0; i < Tiers; ++i) {
        // For a height of 1 the tiers end at 0.71, 0.41 and 0.12, the last exactly at the top of
        // the trunk, with half-widths of 0.07, 0.14 and 0.21.
        const float low = height - (height - trunk) * float(i + 1) / Tiers;
        const float spread = width * 0.5f * float(i + 1) / Tiers;
        right.push_back({spread, low});
        // The notch cuts back in and slightly up before the next tier; the lowest tier goes
        // straight to the trunk instead.
        if (i + 1 < Tiers) right.push_back({spread * 0.45f, low + height * 0.04f});
    }
    right.push_back({width * 0.06f, trunk});
    right.push_back({width * 0.06f, 0});
    std::vector<Vector2> outline;
    for (const auto& p : right) outline.push_back(foot + p);
    // Walking back up from the foot keeps the outline one continuous loop. The tip lies on the
    // axis and is skipped, so it is not added twice.
    for (auto it = right.rbegin(); it != right.rend(); ++it)
        if (it->x != 0) outline.push_back(foot + Vector2{-it->x, it->y});
    layer.Shapes.push_back(Shape::Polygon(std::move(outline), color));
}

void Forest(engine::ShapeRenderer& layer, float base, float height, float waves, float phase, float treeHeight,
            float spacing, Color color, std::uint32_t seed, float clearing) {
    Scatter scatter(seed);
    // The step varies around the spacing: with 0.55, neighbours are tried 0.33 to 0.77 apart.
    for (float x = -MenuHalfWidth; x <= MenuHalfWidth; x += spacing * scatter.Next(0.6f, 1.4f)) {
        // A clearing in the middle keeps the menu readable.
        if (std::abs(x) < clearing) continue;
        const float h = treeHeight * scatter.Next(0.7f, 1.25f);
        // The foot sinks 0.1 into the hill, so no trunk hovers where the ridge slopes.
        Pine(layer, {x, RidgeAt(x, base, height, waves, phase) - 0.1f}, h, color);
    }
}

void Mist(engine::ShapeRenderer& layer, float y, std::uint32_t seed) {
    Scatter scatter(seed);
    for (int i = 0; i < 9; ++i)
        layer.Shapes.push_back(
            Shape::Ellipse({scatter.Next(-MenuHalfWidth, MenuHalfWidth), y + scatter.Next(-0.2f, 0.2f)},
                           {scatter.Next(4, 8), scatter.Next(0.5f, 0.9f)}, {1, 0.9f, 0.95f, 0.06f}));
}

void Fireflies(engine::Scene& scene) {
    Scatter scatter(31);
    for (int i = 0; i < 14; ++i) {
        auto& object = scene.CreateObject("Firefly");
        // Set before the Firefly component is added, which takes this place as its home.
        object.GetTransform().LocalPosition = {scatter.Next(-11, 11), scatter.Next(-4.6f, -2.4f), 0};
        auto& glow = object.AddComponent<engine::ShapeRenderer>();
        // In front of the nearest hills, which are at -70.
        glow.SortingOrder = -40;
        glow.Shapes.push_back(Shape::Circle({0, 0}, 0.16f, {1, 0.9f, 0.45f, 0.12f}));
        glow.Shapes.push_back(Shape::Circle({0, 0}, 0.05f, {1, 0.95f, 0.65f, 1}));
        object.AddComponent<Firefly>().Phase = scatter.Next(0, 2 * std::numbers::pi_v<float>);
        // Decoration: the "Performance" quality goes without.
        if (QualityManager::Instance) QualityManager::Instance->FxParticles.push_back(object);
    }
}

}  // namespace

void BuildMenuBackground(engine::Scene& scene) {
    // Everything but the fireflies stands still: drawn once, it costs a quad a frame.
    auto& backdropObject = scene.CreateObject("Backdrop");
    backdropObject.AddComponent<engine::CachedLayer>().SortingOrder = -100;
    auto& backdrop = backdropObject.GetTransform();

    auto& sky = MenuLayer(scene, backdrop, "Sky", -100);
    MenuSky(sky);
    // The stars go on after the gradient, which would hide them, and before the moon, whose disc
    // covers those behind it.
    Stars(sky);
    Moon(sky, {5.15f, 3.3f}, 0.85f);

    auto& far = MenuLayer(scene, backdrop, "Far Hills", -90);
    Hills(far, -1.0f, 0.45f, 0.35f, 0.4f, Color::FromBytes(118, 70, 120));
    // The four ridge numbers repeat those of Hills above; change both together. A clearing of 0
    // leaves no tree out.
    Forest(far, -1.0f, 0.45f, 0.35f, 0.4f, 0.7f, 0.35f, Color::FromBytes(96, 56, 104), 3, 0);
    Mist(far, -1.2f, 5);

    auto& middle = MenuLayer(scene, backdrop, "Middle Hills", -80);
    Hills(middle, -2.2f, 0.6f, 0.28f, 2.1f, Color::FromBytes(66, 40, 88));
    Forest(middle, -2.2f, 0.6f, 0.28f, 2.1f, 1.3f, 0.55f, Color::FromBytes(52, 30, 72), 11, 2.6f);
    Mist(middle, -2.6f, 13);

    auto& near = MenuLayer(scene, backdrop, "Near Hills", -70);
    Hills(near, -3.7f, 0.45f, 0.22f, 4.0f, Color::FromBytes(34, 20, 50));
    // The nearer the range, the taller its trees and the wider its clearing: 0, then 2.6, then 5.2
    // either side of the centre.
    Forest(near, -3.7f, 0.45f, 0.22f, 4.0f, 3.0f, 0.9f, Color::FromBytes(22, 13, 36), 17, 5.2f);

    Fireflies(scene);
}

}  // namespace thornvale
