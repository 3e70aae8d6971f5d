/*
 * Draws the guide's illustrations from plain shapes and finds them by text key. Picture picks the
 * function for a key, and that function fills a new list and returns it, so calls share nothing
 * but the constant colours. Within a list the order is from back to front: highlights and marks
 * are added after the bodies they lie on. Coordinates have y upwards and 0, 0 in the middle.
 */
#include "game/interface/GuidePictures.h"

#include <cmath>
#include <numbers>

namespace thornvale {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vector2;
using Shapes = std::vector<Shape>;

const Color Ink = Color::FromBytes(24, 16, 30);
const Color Cream = Color::FromBytes(255, 243, 214);
const Color Gold = Color::FromBytes(236, 178, 72);
const Color Plum = Color::FromBytes(84, 66, 132);
const Color Steel = Color::FromBytes(200, 206, 220);
const Color Wood = Color::FromBytes(150, 96, 50);

// Approximates the circle with 48 points, 7.5 degrees apart. The last lies at 352.5 degrees, so
// Closed is needed to draw the final stretch back to the first.
void Ring(Shapes& art, Vector2 at, float radius, Color color, float width) {
    std::vector<Vector2> points;
    for (int i = 0; i < 48; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * float(i) / 48;
        points.push_back(at + Vector2{radius * std::cos(a), radius * std::sin(a)});
    }
    Shape ring = Shape::Path(std::move(points), color, width);
    ring.Closed = true;
    art.push_back(ring);
}

Shapes Attack() {
    Shapes art;
    // A phone held sideways, the right half lit, a finger's tap on it and a slash on the enemy.
    art.push_back(Shape::RoundedRect({0, 0}, {360, 200}, 30, Ink).WithOutline(Steel, 4));
    art.push_back(Shape::RoundedRect({-85, 0}, {160, 170}, 12, Color::FromBytes(40, 60, 50)));
    art.push_back(Shape::RoundedRect({85, 0}, {160, 170}, 12, Color::FromBytes(90, 130, 80)));
    Ring(art, {85, -10}, 30, Gold, 5);
    Ring(art, {85, -10}, 52, {Gold.r, Gold.g, Gold.b, 0.5f}, 3);
    art.push_back(Shape::Path({{40, 70}, {130, 20}}, Cream, 7));
    art.push_back(Shape::Ellipse({100, -150}, {70, 90}, Color::FromBytes(240, 200, 156)).WithOutline(Ink, 3));
    // The finger's top, -80 + 40 = -40, touches the lowest point of the inner ring, -10 - 30.
    art.push_back(Shape::RoundedRect({100, -80}, {30, 80}, 14, Color::FromBytes(240, 200, 156)).WithOutline(Ink, 3));
    return art;
}

Shapes Defence() {
    Shapes art;
    art.push_back(
        Shape::Polygon({{-120, 140}, {120, 140}, {120, 10}, {0, -160}, {-120, 10}}, Color::FromBytes(90, 110, 170))
            .WithOutline(Ink, 6));
    // The band's foot follows the shield's point but stays inside it: at x = 20 it ends at -120,
    // where the shield's edge is at about -132.
    art.push_back(Shape::Polygon({{-20, 140}, {20, 140}, {20, -120}, {0, -150}, {-20, -120}}, Gold));
    art.push_back(Shape::Path({{-120, 40}, {120, 40}}, Gold, 30));
    // A blow glancing off.
    for (const float y : {-40.0f, 0.0f, 40.0f}) art.push_back(Shape::Path({{140, y + 60}, {180, y + 80}}, Cream, 6));
    return art;
}

// The five glow discs have radii from 90 down to 18 and an opacity of 0.05 each; where all five
// overlap in the middle they add up to about 0.23.
Shapes Charge() {
    Shapes art;
    // A drawn bow with its arrow, glowing at the charge's flash.
    for (int ring = 5; ring >= 1; --ring)
        art.push_back(Shape::Circle({120, 0}, 18.0f * float(ring), {1, 0.9f, 0.5f, 0.05f}));
    art.push_back(Shape::Path({{-40, 170}, {40, 90}, {60, 0}, {40, -90}, {-40, -170}}, Wood, 14));
    // The string's middle point, -110, 0, is also where the arrow's shaft starts, so the two must
    // move together.
    art.push_back(Shape::Path({{-40, 170}, {-110, 0}, {-40, -170}}, Cream, 3));
    art.push_back(Shape::Path({{-110, 0}, {170, 0}}, Wood, 7));
    art.push_back(Shape::Polygon({{170, 16}, {200, 0}, {170, -16}}, Steel).WithOutline(Ink, 2));
    art.push_back(Shape::Polygon({{-110, 0}, {-140, 16}, {-125, 0}, {-140, -16}}, Color::FromBytes(190, 72, 66)));
    return art;
}

Shapes Items() {
    Shapes art;
    art.push_back(Shape::Circle({-80, -20}, 80, Color::FromBytes(214, 40, 40)).WithOutline(Ink, 4));
    art.push_back(Shape::Circle({-105, 10}, 22, {1, 1, 1, 0.35f}));
    art.push_back(Shape::Path({{-80, 60}, {-70, 110}}, Wood, 8));
    art.push_back(Shape::Ellipse({-40, 95}, {60, 26}, Color::FromBytes(80, 160, 70)).WithOutline(Ink, 2));
    art.push_back(Shape::Circle({100, -60}, 70, Color::FromBytes(190, 60, 130)).WithOutline(Ink, 4));
    // The potion's parts overlap a little so that no gap shows: the flask ends at y = 10, the neck
    // runs from 5 to 75 and the cork from 73 to 95.
    art.push_back(Shape::RoundedRect({100, 40}, {46, 70}, 8, {0.85f, 0.9f, 1, 0.6f}).WithOutline(Ink, 3));
    art.push_back(Shape::RoundedRect({100, 84}, {58, 22}, 6, Wood).WithOutline(Ink, 2));
    art.push_back(Shape::Circle({78, -40}, 14, {1, 1, 1, 0.4f}));
    return art;
}

Shapes Skills() {
    Shapes art;
    const Vector2 nodes[] = {{0, -140}, {-110, -20}, {110, -20}, {-150, 120}, {-40, 120}, {150, 120}};
    // Pairs of indexes into nodes: node 0 is the root, 1 and 2 its branches, 3 to 5 the ends. The
    // links go in first so that the discs cover their ends.
    const int links[][2] = {{0, 1}, {0, 2}, {1, 3}, {1, 4}, {2, 5}};
    for (const auto& link : links) art.push_back(Shape::Path({nodes[link[0]], nodes[link[1]]}, Gold, 8));
    for (int i = 0; i < 6; ++i) {
        const bool learned = i < 3;
        art.push_back(Shape::Circle(nodes[i], 40, learned ? Gold : Plum).WithOutline(Ink, 4));
        art.push_back(
            Shape::Polygon({nodes[i] + Vector2{0, 22}, nodes[i] + Vector2{18, -14}, nodes[i] + Vector2{-18, -14}},
                           learned ? Ink : Color::FromBytes(150, 132, 200)));
    }
    return art;
}

Shapes Map() {
    Shapes art;
    art.push_back(Shape::Polygon({{-180, 150}, {180, 170}, {170, -160}, {-170, -150}}, Color::FromBytes(226, 200, 150))
                      .WithOutline(Wood, 6));
    for (const float x : {-120.0f, 80.0f, 130.0f})
        art.push_back(Shape::Polygon({{x - 25, 60}, {x + 25, 60}, {x, 120}}, Color::FromBytes(70, 120, 70)));
    const Vector2 stops[] = {{-120, -100}, {-30, -30}, {60, -80}, {110, 20}};
    for (int i = 0; i < 3; ++i) {
        const Vector2 from = stops[i], to = stops[i + 1];
        for (int dash = 0; dash < 4; ++dash) {
            // Fractions of the way between two stops: dashes start at 0, 0.25, 0.5 and 0.75 and
            // cover 0.14 each, so the last ends at 0.89, short of the next stop.
            const float a = float(dash) / 4, b = a + 0.14f;
            art.push_back(
                Shape::Path({from + (to - from) * a, from + (to - from) * b}, Color::FromBytes(150, 60, 50), 6));
        }
    }
    for (int i = 0; i < 4; ++i) art.push_back(Shape::Circle(stops[i], 16, i < 3 ? Gold : Plum).WithOutline(Ink, 3));
    // A cross 30 to 58 above the last stop's centre, clear of its disc of radius 16.
    art.push_back(
        Shape::Path({stops[3] + Vector2{-14, 30}, stops[3] + Vector2{14, 58}}, Color::FromBytes(190, 72, 66), 8));
    art.push_back(
        Shape::Path({stops[3] + Vector2{14, 30}, stops[3] + Vector2{-14, 58}}, Color::FromBytes(190, 72, 66), 8));
    return art;
}

}  // namespace

const std::vector<std::string>& GuidePictures::Keys() {
    static const std::vector<std::string> keys{"Guide.Attack", "Guide.Defence", "Guide.Charge",
                                               "Guide.Items",  "Guide.Skills",  "Guide.Map"};
    return keys;
}

std::vector<engine::Shape> GuidePictures::Picture(const std::string& key) {
    if (key == "Guide.Attack") return Attack();
    if (key == "Guide.Defence") return Defence();
    if (key == "Guide.Charge") return Charge();
    if (key == "Guide.Items") return Items();
    if (key == "Guide.Skills") return Skills();
    // Also the answer for an unknown key, so a new page needs a case of its own above.
    return Map();
}

}  // namespace thornvale
