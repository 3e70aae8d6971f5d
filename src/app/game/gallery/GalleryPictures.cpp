/*
 * Builds point outlines and paints them in layers into small sprites through Picture. Paint order
 * matters throughout: later shapes cover earlier ones, so bases come first and highlights or
 * borders last. Coordinates are pixels of the box size given to Picture, so changing that size
 * means rescaling the points too. Each call renders a new sprite, and the result is null when
 * Picture has no render device.
 */
#include "app/game/gallery/GalleryPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "app/game/gallery/GalleryLayout.h"
#include "engine/render/Shapes.h"

namespace thornvale::gallery {

using engine::Color;
using engine::Vector2;

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

}  // namespace

// The vertices alternate between the outer and inner radius, starting at +y from the centre. Five
// points give ten vertices, 36 degrees apart: i = 0 lies at 90 degrees on the outer radius, i = 1
// at 126 degrees on the inner one.
std::vector<Vector2> Star(int points, float outer, float inner, Vector2 centre) {
    std::vector<Vector2> star;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = Pi * (0.5f + float(i) / float(points));
        const float radius = i % 2 == 0 ? outer : inner;
        star.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return star;
}

// The segment count follows the larger radius, so a long, flat ellipse gets enough segments for
// its long axis.
std::vector<Vector2> Ellipse(Vector2 centre, Vector2 radii) {
    std::vector<Vector2> points;
    engine::Shapes::AppendEllipse(points, centre, radii, engine::Shapes::SegmentsFor(std::max(radii.x, radii.y)));
    return points;
}

// The lighter disc has radius 17 against 22, which leaves a 5 pixel rim of the darker gold around
// it.
std::shared_ptr<const engine::Sprite> Coin() {
    return Picture("Coin", 48, 48, [](engine::DrawList& list) {
        engine::Shapes::Fill(list, Ellipse({24, 24}, {22, 22}), Color::FromBytes(200, 140, 30));
        engine::Shapes::Fill(list, Ellipse({24, 24}, {17, 17}), Color::FromBytes(250, 200, 70));
        engine::Shapes::Fill(list, Star(5, 10, 4.5f, {24, 24}), Color::FromBytes(255, 240, 170));
    });
}

std::shared_ptr<const engine::Sprite> Gem() {
    return Picture("Gem", 48, 48, [](engine::DrawList& list) {
        const std::vector<Vector2> outline{{12, 8}, {36, 8}, {46, 20}, {24, 44}, {2, 20}};
        engine::Shapes::Fill(list, outline, Color::FromBytes(60, 170, 240));
        const std::vector<Vector2> facet{{12, 8}, {36, 8}, {30, 20}, {18, 20}};
        engine::Shapes::Fill(list, facet, Color::FromBytes(170, 225, 255));
        // Stroked after both fills, so the line stays whole where the facet shares the top edge
        // with the outline.
        engine::Shapes::Stroke(list, outline, true, 2, Color::FromBytes(20, 80, 140));
    });
}

std::shared_ptr<const engine::Sprite> SkillIcon() {
    return Picture("Skill", 128, 128, [](engine::DrawList& list) {
        std::vector<Vector2> tile;
        // 124 across in a 128 pixel picture leaves a 2 pixel margin on each side for the border
        // stroked at the end.
        engine::Shapes::AppendRoundedRect(tile, {64, 64}, {124, 124}, 18, 6);
        engine::Shapes::Fill(list, tile, Color::FromBytes(60, 30, 40));
        const std::vector<Vector2> flame{{64, 14},  {84, 44}, {100, 40}, {98, 78},
                                         {64, 112}, {30, 78}, {28, 40},  {44, 44}};
        engine::Shapes::Fill(list, flame, Color::FromBytes(240, 90, 40));
        engine::Shapes::Fill(list, Ellipse({64, 80}, {24, 24}), Color::FromBytes(255, 170, 60));
        engine::Shapes::Fill(list, Ellipse({64, 86}, {12, 12}), Color::FromBytes(255, 240, 170));
        engine::Shapes::Stroke(list, tile, true, 3, Color::FromBytes(250, 200, 90));
    });
}

std::shared_ptr<const engine::Sprite> Bird() {
    return Picture("Bird", 96, 72, [](engine::DrawList& list) {
        // The tail goes down first so that the body, which starts at x = 18, hides its inner
        // corner at x = 26.
        const std::vector<Vector2> tail{{6, 22}, {26, 34}, {8, 50}};
        engine::Shapes::Fill(list, tail, Color::FromBytes(60, 130, 200));
        engine::Shapes::Fill(list, Ellipse({44, 38}, {26, 24}), Color::FromBytes(90, 170, 235));
        engine::Shapes::Fill(list, Ellipse({40, 44}, {14, 9}), Color::FromBytes(60, 130, 200));
        const std::vector<Vector2> beak{{68, 30}, {90, 38}, {68, 44}};
        engine::Shapes::Fill(list, beak, Color::FromBytes(250, 190, 60));
        engine::Shapes::Fill(list, Ellipse({58, 30}, {6, 6}), Color{1, 1, 1, 1});
        // The pupil sits 2 pixels to the right of the white's centre, which makes the bird look
        // towards its beak.
        engine::Shapes::Fill(list, Ellipse({60, 30}, {3, 3}), Color::FromBytes(20, 24, 34));
    });
}

// Four cells of 16 pixels span the 64 pixel side. The even count keeps the pattern unbroken when
// the picture is repeated: a row starting white ends grey, and the next copy starts white again.
std::shared_ptr<const engine::Sprite> Checkerboard() {
    return Picture("Checkerboard", 64, 64, [](engine::DrawList& list) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const float left = float(x) * 16, top = float(y) * 16;
                const std::vector<Vector2> cell{{left, top}, {left + 16, top}, {left + 16, top + 16}, {left, top + 16}};
                engine::Shapes::Fill(list, cell, (x + y) % 2 == 0 ? Color{1, 1, 1, 1} : Color{0.55f, 0.55f, 0.6f, 1});
            }
    });
}

}  // namespace thornvale::gallery
