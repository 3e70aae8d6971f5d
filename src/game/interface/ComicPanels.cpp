/*
 * Draws the four comic panels as lists of flat shapes, with no image files. Small helpers append
 * skies, hills, trees, houses and figures to the list, and one function for each panel calls them
 * from the far background to the foreground. The order of calls is the depth order, as later
 * shapes cover earlier ones, so moving a call changes what is hidden. ComicPanels::Draw picks the
 * panel and hands its function the emptied list. Random-looking details come from seeded Scatter
 * objects.
 */
#include "game/interface/ComicPanels.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "game/common/Scatter.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vector2;

// W and H are half the panel's size: the origin is the centre, x runs from -W to W and y from -H
// up to H. Many positions below are plain numbers fitted to this frame, so a change of Size means
// checking each scene.
constexpr float W = ComicPanels::Size.x * 0.5f;
constexpr float H = ComicPanels::Size.y * 0.5f;
const Color Ink = Color::FromBytes(24, 16, 30);

using Shapes = std::vector<Shape>;

// The arguments go left, bottom, right, top, so the vertical pair is low before high.
Shape Rect(float left, float bottom, float right, float top, Color color) {
    return Shape::Polygon({{left, top}, {right, top}, {right, bottom}, {left, bottom}}, color);
}

// Bands from `top` down to `bottom`, each reaching to the bottom so that no seam shows.
void Sky(Shapes& art, Color high, Color low, float bottom = -H) {
    constexpr int Bands = 24;
    for (int i = 0; i < Bands; ++i) {
        // Tops step down evenly from H: band 0 covers the whole sky, band 12 starts halfway down,
        // and each band paints over the lower part of the one before.
        const float y = H - (H - bottom) * float(i) / Bands;
        // The colour is taken at the middle of the band, so the blend runs from about 0.02 to 0.98
        // and never quite reaches either given colour.
        art.push_back(Rect(-W, bottom, W, y, Color::Lerp(high, low, (float(i) + 0.5f) / Bands)));
    }
}

// The weights 0.6 and 0.4 add up to 1, so the result stays within `height` of `base`: base 20 and
// height 26 give values from -6 to 46. Hills draws this curve, and Shadow calls it again to stand
// figures on it.
float Ridge(float x, float base, float height, float waves, float phase) {
    return base + height * (0.6f * std::sin(x * waves + phase) + 0.4f * std::sin(x * waves * 2.3f + phase * 1.7f));
}

// Samples the ridge every 6 units from left to right, then closes the outline along the bottom
// edge. The hill therefore fills everything below its ridge and hides what was drawn there. Peaks
// are cut off at H to stay in the frame.
void Hills(Shapes& art, float base, float height, float waves, float phase, Color color) {
    std::vector<Vector2> points;
    // The extra 0.1 keeps a last sample that rounding puts just past W.
    for (float x = -W; x <= W + 0.1f; x += 6) points.push_back({x, std::min(H, Ridge(x, base, height, waves, phase))});
    points.push_back({W, -H});
    points.push_back({-W, -H});
    art.push_back(Shape::Polygon(std::move(points), color));
}

// Ten faint discs, from 2.2 times the radius down to 1.12, are stacked under a solid core. Where
// all ten overlap, ordinary alpha blending of 0.06 each adds up to about 0.46, so the halo fades
// outwards in steps. The alpha of `halo` is not used.
void Glow(Shapes& art, Vector2 at, float radius, Color core, Color halo) {
    for (int ring = 10; ring >= 1; --ring)
        art.push_back(Shape::Circle(at, radius * (1 + 0.12f * float(ring)), {halo.r, halo.g, halo.b, 0.06f}));
    art.push_back(Shape::Circle(at, radius, core));
}

// `foot` is the middle of the trunk's base. The three tiers start at 0.12, 0.38 and 0.64 of the
// height and each rises 0.42 of it, so they overlap and the tip ends at 1.06: a pine of 200
// reaches 212.
void Pine(Shapes& art, Vector2 foot, float height, Color color) {
    const float width = height * 0.42f;
    art.push_back(Rect(foot.x - height * 0.04f, foot.y, foot.x + height * 0.04f, foot.y + height * 0.2f, color));
    for (int tier = 0; tier < 3; ++tier) {
        const float base = foot.y + height * (0.12f + 0.26f * float(tier));
        const float half = width * (1 - 0.25f * float(tier)) * 0.5f;
        art.push_back(
            Shape::Polygon({{foot.x - half, base}, {foot.x + half, base}, {foot.x, base + height * 0.42f}}, color));
    }
}

void AppleTree(Shapes& art, Vector2 foot, float size) {
    art.push_back(Rect(foot.x - size * 0.08f, foot.y, foot.x + size * 0.08f, foot.y + size * 0.6f,
                       Color::FromBytes(110, 70, 40)));
    const Color leaves = Color::FromBytes(70, 150, 70);
    // The crown's lower edge is at 0.35 of the size and the trunk ends at 0.6, so the crown, drawn
    // later, hides the trunk's top.
    const Vector2 crown{foot.x, foot.y + size * 0.85f};
    art.push_back(Shape::Circle(crown, size * 0.5f, leaves).WithOutline(Ink, 2));
    art.push_back(
        Shape::Circle(crown + Vector2{-size * 0.15f, size * 0.12f}, size * 0.2f, Color::FromBytes(96, 176, 86)));
    Scatter scatter(static_cast<std::uint32_t>(foot.x * 13 + 1000));
    // The farthest offset, 0.35 by 0.3, is about 0.46 of the size from the centre, so apples are
    // centred inside the crown's radius of 0.5.
    for (int i = 0; i < 5; ++i)
        art.push_back(
            Shape::Circle(crown + Vector2{scatter.Next(-0.35f, 0.35f) * size, scatter.Next(-0.3f, 0.3f) * size},
                          size * 0.07f, Color::FromBytes(214, 40, 40)));
}

// Everything scales with `width`, and `foot` is the middle of the ground line. The roof reaches
// 0.12 of the width past each wall and its tip is 1.2 widths up: a house 46 wide is about 55 tall.
void House(Shapes& art, Vector2 foot, float width, Color wall, Color roof) {
    const float height = width * 0.7f;
    art.push_back(
        Rect(foot.x - width * 0.5f, foot.y, foot.x + width * 0.5f, foot.y + height, wall).WithOutline(Ink, 2));
    art.push_back(Shape::Polygon({{foot.x - width * 0.62f, foot.y + height},
                                  {foot.x + width * 0.62f, foot.y + height},
                                  {foot.x, foot.y + height + width * 0.5f}},
                                 roof)
                      .WithOutline(Ink, 2));
    art.push_back(Rect(foot.x - width * 0.1f, foot.y, foot.x + width * 0.1f, foot.y + height * 0.5f,
                       Color::FromBytes(90, 56, 34)));
    art.push_back(Rect(foot.x + width * 0.2f, foot.y + height * 0.45f, foot.x + width * 0.38f, foot.y + height * 0.7f,
                       Color::FromBytes(255, 222, 130)));
}

// A figure from the knees up: body, head and, for a guard, a pointed helmet.
void Figure(Shapes& art, Vector2 foot, float height, Color body, Color head, bool helmet) {
    // Proportions are counted in tenths of the height. The body ends at 6.5 and the head starts at
    // 6.4, so no gap shows at the neck. The helmet's tip is at 10.6, which makes a guard of 64
    // nearly 68 tall.
    const float unit = height / 10;
    art.push_back(Shape::Polygon({{foot.x - unit * 1.8f, foot.y},
                                  {foot.x + unit * 1.8f, foot.y},
                                  {foot.x + unit * 1.4f, foot.y + unit * 6.5f},
                                  {foot.x - unit * 1.4f, foot.y + unit * 6.5f}},
                                 body)
                      .WithOutline(Ink, 2));
    art.push_back(Shape::Circle({foot.x, foot.y + unit * 8}, unit * 1.6f, head).WithOutline(Ink, 2));
    if (helmet) {
        art.push_back(Shape::Polygon({{foot.x - unit * 1.9f, foot.y + unit * 8.2f},
                                      {foot.x + unit * 1.9f, foot.y + unit * 8.2f},
                                      {foot.x, foot.y + unit * 10.6f}},
                                     Color::FromBytes(170, 176, 190))
                          .WithOutline(Ink, 2));
    }
}

// 0: the valley at peace.
void Valley(Shapes& art) {
    Sky(art, Color::FromBytes(120, 190, 240), Color::FromBytes(250, 226, 170));
    Glow(art, {-190, 95}, 34, Color::FromBytes(255, 246, 196), Color::FromBytes(255, 236, 150));
    for (const float x : {-60.0f, 60.0f, 150.0f}) {
        art.push_back(Shape::Ellipse({x, 120 - x * 0.1f}, {70, 22}, {1, 1, 1, 0.85f}));
        art.push_back(Shape::Ellipse({x + 22, 130 - x * 0.1f}, {44, 22}, {1, 1, 1, 0.85f}));
    }
    // The bases of the three hill lines fall from 10 to -30 to -95 as they come nearer. Since each
    // is filled down to the bottom edge, drawing them in another order would bury the nearer ones.
    Hills(art, 10, 22, 0.012f, 0.4f, Color::FromBytes(126, 180, 100));
    // Fields in stripes on the middle hill.
    Hills(art, -30, 16, 0.016f, 2.1f, Color::FromBytes(200, 190, 90));
    for (int stripe = 0; stripe < 6; ++stripe) {
        const float x = -W + 40 + 95.0f * float(stripe);
        art.push_back(Shape::Path({{x, -60}, {x + 60, -30}}, Color::FromBytes(170, 150, 60), 3));
    }
    Hills(art, -95, 14, 0.01f, 4.0f, Color::FromBytes(90, 156, 76));
    House(art, {40, -34}, 46, Color::FromBytes(240, 224, 196), Color::FromBytes(196, 70, 56));
    House(art, {110, -40}, 38, Color::FromBytes(236, 214, 180), Color::FromBytes(170, 60, 50));
    House(art, {175, -30}, 42, Color::FromBytes(244, 230, 204), Color::FromBytes(204, 96, 60));
    // The foot rises with the distance from the centre: x = -250 gives -107.5 and x = -110 gives
    // -114.5.
    for (const float x : {-250.0f, -180.0f, -110.0f, 240.0f}) AppleTree(art, {x, -120 + std::abs(x) * 0.05f}, 58);
    // A winding road to the village.
    art.push_back(Shape::Path({{-20, -H}, {10, -120}, {-10, -80}, {30, -45}}, Color::FromBytes(214, 190, 140), 12));
}

// 1: the shadow on the woods.
void Shadow(Shapes& art) {
    Sky(art, Color::FromBytes(22, 12, 36), Color::FromBytes(96, 30, 54));
    Glow(art, {170, 90}, 36, Color::FromBytes(230, 90, 70), Color::FromBytes(200, 40, 40));
    // The fixed seed gives the same picture on each draw. The stars and the pines below share this
    // sequence, so changing the number of stars also moves the pines.
    Scatter scatter(11);
    for (int i = 0; i < 30; ++i)
        art.push_back(Shape::Circle({scatter.Next(-W + 4, W - 4), scatter.Next(40, H - 4)}, scatter.Next(0.8f, 1.8f),
                                    {1, 0.9f, 0.9f, scatter.Next(0.3f, 0.8f)}));
    // The goblins below repeat these four ridge numbers; change both together, or they float above
    // the hill or sink into it.
    Hills(art, 20, 26, 0.011f, 1.2f, Color::FromBytes(44, 22, 48));
    // Goblins with spears on the ridge, against the moon.
    for (const float x : {120.0f, 165.0f, 215.0f}) {
        // The 4 units taken off set the figures slightly into the ridge, so its slope leaves no
        // gap under them.
        const float y = std::min(H, Ridge(x, 20, 26, 0.011f, 1.2f)) - 4;
        art.push_back(Shape::Ellipse({x, y + 16}, {20, 30}, Ink));
        art.push_back(Shape::Circle({x, y + 38}, 9, Ink));
        art.push_back(Shape::Polygon({{x - 12, y + 40}, {x - 22, y + 50}, {x - 8, y + 44}}, Ink));
        art.push_back(Shape::Polygon({{x + 12, y + 40}, {x + 22, y + 50}, {x + 8, y + 44}}, Ink));
        art.push_back(Shape::Path({{x + 14, y}, {x + 22, y + 70}}, Ink, 3));
        art.push_back(Shape::Polygon({{x + 19, y + 68}, {x + 26, y + 70}, {x + 23, y + 82}}, Ink));
    }
    for (int i = 0; i < 14; ++i) {
        // Kept inside the frame: a pine is as wide as 0.42 of its height.
        const float x = -W + 50 + (2 * W - 100) / 13 * float(i) + scatter.Next(-6, 6);
        Pine(art, {x, -H}, scatter.Next(150, 220), Color::FromBytes(14, 8, 20));
    }
    // Wolves' eyes in the dark between the trunks.
    for (const Vector2 at : {Vector2{-200, -90}, Vector2{-60, -120}, Vector2{40, -70}, Vector2{190, -110}}) {
        // Drawn after the pines, which would otherwise cover the eyes.
        art.push_back(Shape::Ellipse(at, {9, 5}, Color::FromBytes(255, 220, 60)));
        art.push_back(Shape::Ellipse(at + Vector2{16, 1}, {9, 5}, Color::FromBytes(255, 220, 60)));
    }
    // A black boar's tusked snout at the edge of the wood.
    art.push_back(Shape::Ellipse({-150, -140}, {120, 56}, Color::FromBytes(30, 20, 28))
                      .WithOutline(Color::FromBytes(90, 40, 60), 2));
    art.push_back(Shape::Polygon({{-208, -138}, {-226, -124}, {-212, -146}}, Color::FromBytes(240, 230, 210)));
    art.push_back(Shape::Ellipse({-196, -128}, {8, 5}, Color::FromBytes(255, 80, 60)));
}

// 2: the guarded town and the forest's edge.
void Wall(Shapes& art) {
    Sky(art, Color::FromBytes(70, 90, 140), Color::FromBytes(210, 150, 120));
    // The dark forest beyond, on the right.
    for (int i = 0; i < 7; ++i)
        Pine(art, {40 + 38.0f * float(i), -20}, 120 + 12.0f * float(i % 3), Color::FromBytes(30, 40, 40));
    // The ground's upper edge, -20, is the line on which the pines stand.
    art.push_back(Rect(-W, -H, W, -20, Color::FromBytes(96, 120, 70)));
    // The town wall with its battlements, on the left.
    const Color stone = Color::FromBytes(150, 146, 150);
    const Color seam = Color::FromBytes(110, 104, 112);
    art.push_back(Rect(-W, -H, -20, 40, stone).WithOutline(Ink, 3));
    // Each block is 22 wide on a step of 36, which leaves openings of 14. They start at 40, the
    // top of the wall.
    for (float x = -W; x < -30; x += 36) art.push_back(Rect(x, 40, x + 22, 62, stone).WithOutline(Ink, 2));
    for (float y = -H + 24; y < 40; y += 26) art.push_back(Shape::Path({{-W, y}, {-20, y}}, seam, 2));
    // A round tower and its banner.
    art.push_back(Rect(-120, -H, -40, 100, Color::FromBytes(162, 158, 162)).WithOutline(Ink, 3));
    // The roof, pole, flag and window are all placed around the tower's centre line, x = -80, and
    // the pole starts at the roof's tip, y = 150. Moving the tower means moving each of them.
    art.push_back(
        Shape::Polygon({{-130, 100}, {-30, 100}, {-80, 150}}, Color::FromBytes(120, 50, 70)).WithOutline(Ink, 2));
    art.push_back(Shape::Path({{-80, 150}, {-80, H - 4}}, Ink, 3));
    art.push_back(Shape::Polygon({{-80, H - 6}, {-44, H - 16}, {-80, H - 26}}, Color::FromBytes(236, 178, 72)));
    art.push_back(Shape::Ellipse({-80, 40}, {24, 34}, Color::FromBytes(255, 210, 120)).WithOutline(Ink, 2));
    // Guards on the wall, looking out.
    for (const float x : {-250.0f, -190.0f}) {
        // The feet are at 40, the top of the wall. At this height the body is about 11.5 wide to
        // each side, so the spear at x + 14 stands just clear of it.
        Figure(art, {x, 40}, 64, Color::FromBytes(70, 80, 130), Color::FromBytes(240, 196, 150), true);
        art.push_back(Shape::Path({{x + 14, 40}, {x + 14, 120}}, Ink, 3));
        art.push_back(Shape::Polygon({{x + 10, 118}, {x + 18, 118}, {x + 14, 132}}, Color::FromBytes(200, 206, 220)));
    }
    // The road out ends at the forest's edge.
    art.push_back(Shape::Polygon({{-20, -H}, {80, -H}, {60, -20}, {30, -20}}, Color::FromBytes(196, 170, 120)));
}

// 3: the newcomer on the training field.
void Newcomer(Shapes& art) {
    Sky(art, Color::FromBytes(250, 170, 110), Color::FromBytes(255, 232, 170));
    for (int ray = 0; ray < 9; ++ray) {
        // Nine rays fan out from 0.25 to 2.81 radians, nearly the whole upper half circle, around
        // the sun's centre at {0, -40}.
        const float angle = 0.25f + 0.32f * float(ray);
        const Vector2 tip{180 * std::cos(angle), -40 + 180 * std::sin(angle)};
        // A quarter turn of the tip vector, scaled to 0.07, gives half the ray's end width. The
        // middle ray has its tip near {7, 140}, so its side is about {-10, 0.5} and the ray ends
        // some 20 units wide.
        const Vector2 side{-tip.y * 0.07f, tip.x * 0.07f};
        art.push_back(Shape::Polygon({{0, -40}, tip + side, tip - side}, {1, 1, 0.85f, 0.35f}));
    }
    // Comes after the rays to cover the point where they meet, and before the hills, which hide
    // the sun's lower edge.
    Glow(art, {0, -40}, 48, Color::FromBytes(255, 248, 210), Color::FromBytes(255, 220, 140));
    Hills(art, -60, 14, 0.014f, 0.8f, Color::FromBytes(120, 150, 80));
    art.push_back(Rect(-W, -H, W, -90, Color::FromBytes(150, 170, 80)));
    // A fence along the field.
    for (float x = -W + 10; x < W; x += 40) art.push_back(Rect(x, -110, x + 6, -76, Color::FromBytes(120, 80, 50)));
    art.push_back(Shape::Path({{-W, -86}, {W, -86}}, Color::FromBytes(120, 80, 50), 4));
    // The scarecrow waiting for its beating.
    const Vector2 crow{170, -150};
    // All parts are offsets from `crow`, the foot of the pole, so the scarecrow moves as one. The
    // pole and the arms come first because the tunic, from 30 to 92, must cover their crossing at
    // 86.
    art.push_back(Shape::Path({crow, crow + Vector2{0, 120}}, Color::FromBytes(110, 70, 40), 6));
    art.push_back(Shape::Path({crow + Vector2{-46, 86}, crow + Vector2{46, 86}}, Color::FromBytes(110, 70, 40), 5));
    art.push_back(Shape::Polygon({crow + Vector2{-26, 30}, crow + Vector2{26, 30}, crow + Vector2{20, 92},
                                  crow + Vector2{-20, 92}},
                                 Color::FromBytes(180, 110, 70))
                      .WithOutline(Ink, 2));
    art.push_back(Shape::Circle(crow + Vector2{0, 110}, 17, Color::FromBytes(230, 200, 120)).WithOutline(Ink, 2));
    art.push_back(Shape::Polygon({crow + Vector2{-26, 120}, crow + Vector2{26, 120}, crow + Vector2{0, 146}},
                                 Color::FromBytes(120, 80, 40)));
    // The newcomer: patched tunic, a round shield and a sword held high.
    const Vector2 hero{-130, -160};
    // The hat, patch, shield, arm and sword below are fixed offsets fitted to this height of 120,
    // where the head's centre is 96 above the foot. Another height needs new offsets, while moving
    // `hero` carries everything along.
    Figure(art, hero, 120, Color::FromBytes(84, 120, 70), Color::FromBytes(240, 200, 156), false);
    art.push_back(Shape::Ellipse(hero + Vector2{0, 104}, {36, 14}, Color::FromBytes(150, 92, 40)));
    art.push_back(Rect(hero.x - 6, hero.y + 40, hero.x + 8, hero.y + 54, Color::FromBytes(150, 120, 80)));
    art.push_back(Shape::Circle(hero + Vector2{-26, 40}, 24, Color::FromBytes(150, 100, 56)).WithOutline(Ink, 3));
    art.push_back(Shape::Circle(hero + Vector2{-26, 40}, 6, Color::FromBytes(220, 200, 150)));
    // The arm ends at {40, 110}, where the blade begins, so the hand and the sword have to move
    // together.
    art.push_back(Shape::Path({hero + Vector2{18, 64}, hero + Vector2{40, 110}}, Color::FromBytes(240, 196, 150), 8));
    art.push_back(Shape::Polygon({hero + Vector2{36, 106}, hero + Vector2{46, 104}, hero + Vector2{66, 176},
                                  hero + Vector2{58, 180}},
                                 Color::FromBytes(226, 230, 240))
                      .WithOutline(Ink, 2));
    // The crossguard comes last so that it lies over both the hand and the foot of the blade.
    art.push_back(Shape::Path({hero + Vector2{30, 112}, hero + Vector2{54, 100}}, Color::FromBytes(180, 140, 60), 6));
}

}  // namespace

// Replaces whatever `art` held: the tint goes back to white and the old shapes are dropped, so one
// VectorArt can show the panels in turn. Any number other than 0, 1 or 2, negative ones included,
// draws the last panel.
void ComicPanels::Draw(VectorArt& art, int panel) {
    art.Color = {1, 1, 1, 1};
    art.Shapes.clear();
    switch (panel) {
        case 0: Valley(art.Shapes); break;
        case 1: Shadow(art.Shapes); break;
        case 2: Wall(art.Shapes); break;
        default: Newcomer(art.Shapes); break;
    }
}

}  // namespace thornvale
