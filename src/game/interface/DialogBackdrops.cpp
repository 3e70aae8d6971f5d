/*
 * Paints two wide scenes by appending shapes from back to front, so a later shape covers the
 * earlier ones. A scene starts with the sky, adds hills, and then lays ground and road over the
 * lower part; these all reach the same left and right edges. The order of the calls decides what
 * hides what: the forest's trees go in before the ground, the field's fence after it.
 */
#include "game/interface/DialogBackdrops.h"

#include <cmath>
#include <vector>

namespace thornvale {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vector2;

constexpr float BackdropHalfWidth = 1120;
constexpr float BackdropHalfHeight = 500;

Shape BackdropRect(float left, float bottom, float right, float top, Color color) {
    return Shape::Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, color);
}

// Each band runs from its own top down to the bottom edge, and the next covers all but a strip of
// it, so no gap can show between them. The tops fall by 1000 / 32 = 31.25, from 500 to -468.75,
// and the colour is taken at the middle of each strip.
void BackdropSky(std::vector<Shape>& art, Color high, Color low) {
    constexpr int Bands = 32;
    for (int i = 0; i < Bands; ++i)
        art.push_back(BackdropRect(-BackdropHalfWidth, -BackdropHalfHeight, BackdropHalfWidth,
                                   BackdropHalfHeight - 2 * BackdropHalfHeight * float(i) / Bands,
                                   Color::Lerp(high, low, (float(i) + 0.5f) / Bands)));
}

// The sine weights add up to 1, so the crest stays within height of base: 40 and 50 give -10 to
// 90. Two corners at the bottom edge close the outline.
void BackdropHills(std::vector<Shape>& art, float base, float height, float waves, float phase, Color color) {
    std::vector<Vector2> points;
    for (float x = -BackdropHalfWidth; x <= BackdropHalfWidth + 1; x += 20)
        points.push_back({x, base + height * (0.6f * std::sin(x * waves + phase) + 0.4f * std::sin(x * waves * 2.3f))});
    points.push_back({BackdropHalfWidth, -BackdropHalfHeight});
    points.push_back({-BackdropHalfWidth, -BackdropHalfHeight});
    art.push_back(Shape::Polygon(std::move(points), color));
}

// The three tiers start at 0.12, 0.38 and 0.64 of the height and each rises by 0.42, so they
// overlap and the tip stands at 1.06 times height.
void BackdropPine(std::vector<Shape>& art, Vector2 foot, float height, Color color) {
    const float width = height * 0.42f;
    art.push_back(
        BackdropRect(foot.x - height * 0.04f, foot.y, foot.x + height * 0.04f, foot.y + height * 0.2f, color));
    for (int tier = 0; tier < 3; ++tier) {
        const float base = foot.y + height * (0.12f + 0.26f * float(tier));
        const float half = width * (1 - 0.25f * float(tier)) * 0.5f;
        art.push_back(
            Shape::Polygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, base + height * 0.42f}}, color));
    }
}

void Road(std::vector<Shape>& art, Color ground, Color road) {
    art.push_back(
        BackdropRect(-BackdropHalfWidth, -BackdropHalfHeight, BackdropHalfWidth, DialogBackdrops::RoadY + 40, ground));
    art.push_back(BackdropRect(-BackdropHalfWidth, DialogBackdrops::RoadY - 60, BackdropHalfWidth,
                               DialogBackdrops::RoadY + 14, road));
    art.push_back(Shape::Path(
        {{-BackdropHalfWidth, DialogBackdrops::RoadY + 14}, {BackdropHalfWidth, DialogBackdrops::RoadY + 14}},
        Color{0, 0, 0, 0.18f}, 4));
}

}  // namespace

void DialogBackdrops::Forest(VectorArt& art) {
    auto& shapes = art.Shapes;
    BackdropSky(shapes, Color::FromBytes(40, 34, 80), Color::FromBytes(230, 140, 110));
    BackdropHills(shapes, 40, 50, 0.004f, 0.5f, Color::FromBytes(70, 60, 100));
    for (int i = 0; i < 30; ++i)
        BackdropPine(shapes, {-BackdropHalfWidth + 40 + 76.0f * float(i), 0}, 230 + 60 * std::sin(float(i) * 1.7f),
                     Color::FromBytes(40, 56, 70));
    for (int i = 0; i < 18; ++i)
        BackdropPine(shapes, {-BackdropHalfWidth + 60 + 128.0f * float(i), RoadY + 30},
                     360 + 80 * std::sin(float(i) * 2.3f), Color::FromBytes(24, 40, 44));
    // Drawn last: the ground's top at -130 hides the feet of the near pines, which stand at -140.
    Road(shapes, Color::FromBytes(50, 80, 50), Color::FromBytes(120, 92, 64));
}

void DialogBackdrops::Field(VectorArt& art) {
    auto& shapes = art.Shapes;
    BackdropSky(shapes, Color::FromBytes(110, 180, 240), Color::FromBytes(240, 236, 200));
    shapes.push_back(Shape::Circle({420, 300}, 70, Color::FromBytes(255, 248, 210)));
    for (const float x : {-700.0f, -200.0f, 650.0f}) {
        shapes.push_back(Shape::Ellipse({x, 330}, {200, 60}, {1, 1, 1, 0.9f}));
        shapes.push_back(Shape::Ellipse({x + 50, 360}, {120, 60}, {1, 1, 1, 0.9f}));
    }
    BackdropHills(shapes, 0, 40, 0.005f, 1.3f, Color::FromBytes(130, 176, 100));
    Road(shapes, Color::FromBytes(140, 176, 84), Color::FromBytes(200, 174, 120));
    // The posts stand from -140 to -60 and go in after the road, because the ground reaches -130
    // and would cover their feet.
    for (float x = -BackdropHalfWidth; x < BackdropHalfWidth; x += 120)
        shapes.push_back(BackdropRect(x, RoadY + 30, x + 14, RoadY + 110, Color::FromBytes(120, 80, 50)));
    shapes.push_back(Shape::Path({{-BackdropHalfWidth, RoadY + 90}, {BackdropHalfWidth, RoadY + 90}},
                                 Color::FromBytes(120, 80, 50), 8));
}

}  // namespace thornvale
