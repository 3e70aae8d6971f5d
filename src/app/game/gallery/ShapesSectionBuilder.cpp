/*
 * Builds a gallery section with filled shapes in an upper row and a turning star, a curve and bare
 * outlines in a lower one. The shapes go into ShapeRenderers under the section's world stage,
 * while the captions are added to the section itself. The two are tied only by matching
 * coordinates, so a shape that moves needs its caption moved with it.
 */
#include "app/game/gallery/ShapesSectionBuilder.h"

#include <vector>

#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GalleryPictures.h"
#include "app/game/gallery/GallerySection.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Shapes.h"
#include "game/common/tweens/Rotation.h"

namespace thornvale::gallery {

using engine::Color;
using engine::Scene;
using engine::Shape;
using engine::Transform;
using engine::Vector2;
namespace colors = palette;

void ShapesSectionBuilder::Build(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Shapes", 2, 0);
    auto& stage = WorldStage(scene, section, "Shapes");
    const Color outline = Color::FromBytes(20, 24, 34);

    auto& top = Child(scene, stage, "Filled", {}).AddComponent<engine::ShapeRenderer>();
    top.Shapes.push_back(Shape::Circle({-1.05f, 0.8f}, 0.4f, colors::Warm).WithOutline({1, 1, 1, 1}, 0.04f));
    top.Shapes.push_back(Shape::Ellipse({0, 0.8f}, {1.0f, 0.6f}, colors::Accent));
    top.Shapes.push_back(
        Shape::RoundedRect({1.05f, 0.8f}, {0.9f, 0.66f}, 0.18f, colors::Heading).WithOutline(outline, 0.04f));

    // The star has an object of its own, placed where it stands, so that the Rotation below turns
    // it alone; the other shapes share renderers and carry their places in their points.
    auto& star = Child(scene, stage, "Star", {-1.05f, -0.75f});
    star.AddComponent<engine::ShapeRenderer>().Shapes.push_back(
        Shape::Polygon(Star(5, 0.46f, 0.2f), Color::FromBytes(250, 226, 110))
            .WithOutline(Color::FromBytes(160, 100, 20), 0.035f));
    star.AddComponent<thornvale::Rotation>().Speed = 45;

    auto& lines = Child(scene, stage, "Lines", {}).AddComponent<engine::ShapeRenderer>();
    // The curve's start is put in the list first, since the call below passes only two control
    // points and the end.
    std::vector<Vector2> wave{{-0.45f, -0.95f}};
    engine::Shapes::AppendCubic(wave, {-0.15f, -0.1f}, {0.15f, -1.4f}, {0.45f, -0.55f}, 24);
    lines.Shapes.push_back(Shape::Path(wave, colors::Ink, 0.06f));
    lines.Shapes.push_back(Shape::Circle({1.05f, -0.75f}, 0.4f, {}).WithoutFill().WithOutline(colors::Accent, 0.05f));
    lines.Shapes.push_back(Shape::Polygon({{1.05f, -0.5f}, {1.3f, -0.95f}, {0.8f, -0.95f}}, {})
                               .WithoutFill()
                               .WithOutline(colors::Heading, 0.035f));

    // Each caption takes the x of its shape and sits 0.6 below the upper row's centres (0.8 to
    // 0.2) or 0.65 below the lower row's (-0.75 to -1.4).
    const struct {
        const char* Text;
        Vector2 At;
    } captions[] = {{"circle", {-1.05f, 0.2f}},   {"ellipse", {0, 0.2f}}, {"rounded rect", {1.05f, 0.2f}},
                    {"polygon", {-1.05f, -1.4f}}, {"path", {0, -1.4f}},   {"outlines", {1.05f, -1.4f}}};
    for (const auto& caption : captions) Caption(scene, section, caption.Text, caption.At);
}

}  // namespace thornvale::gallery
