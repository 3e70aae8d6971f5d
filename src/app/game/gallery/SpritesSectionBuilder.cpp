/*
 * Builds a gallery section of three birds, three overlapping cards and a particle fountain, with a
 * caption below each group or bird. Pictures and particles live under the world stage, captions in
 * the section, and shared coordinates keep them together. Small local tables hold what differs
 * between the objects, so a new look is one more row.
 */
#include "app/game/gallery/SpritesSectionBuilder.h"

#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GalleryPictures.h"
#include "app/game/gallery/GallerySection.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace thornvale::gallery {

using engine::Color;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
namespace colors = palette;

void SpritesSectionBuilder::Build(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Sprites and FX", 3, 0);
    auto& stage = WorldStage(scene, section, "Sprites");

    // The three birds share this picture; the object's scale and the renderer's colour make the
    // difference.
    const auto bird = Bird();
    const struct {
        const char* Caption;
        float X;
        float ScaleX;
        Color Tint;
    } birds[] = {{"normal", -1.05f, 1, {1, 1, 1, 1}},
                 {"mirrored", 0, -1, {1, 1, 1, 1}},
                 {"tinted", 1.05f, 1, Color{1, 0.5f, 0.55f, 0.85f}}};
    for (const auto& look : birds) {
        auto& object = Child(scene, stage, look.Caption, {look.X, 0.75f});
        // A ScaleX of -1 flips the picture left to right.
        object.GetTransform().LocalScale = {look.ScaleX, 1, 1};
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.Image = bird;
        renderer.Color = look.Tint;
        Caption(scene, section, look.Caption, {look.X, 0.2f});
    }

    // The cards are created left to right but sorted 2, 0, 1, so their overlap follows
    // SortingOrder and not creation. The caption below repeats these numbers and must change with
    // them.
    const auto checker = Checkerboard();
    const struct {
        Vector2 At;
        int Order;
        Color Tint;
    } cards[] = {
        {{-1.4f, -0.6f}, 2, colors::Warm}, {{-1.05f, -0.75f}, 0, colors::Accent}, {{-0.7f, -0.9f}, 1, colors::Heading}};
    for (const auto& card : cards) {
        auto& renderer = Child(scene, stage, "Card", card.At).AddComponent<engine::SpriteRenderer>();
        renderer.Image = checker;
        renderer.Color = card.Tint;
        renderer.SortingOrder = card.Order;
    }
    Caption(scene, section, "sorting 2 · 0 · 1", {-1.05f, -1.45f});

    // At 40 particles a second, each living 1.1 seconds, about 44 are alive at once, well under
    // the cap of 80.
    auto& fountain = Child(scene, stage, "Particles", {0.95f, -1.15f}).AddComponent<engine::ParticleSystem>();
    fountain.Rate = 40;
    fountain.Lifetime = 1.1f;
    fountain.Speed = 1.5f;
    fountain.SpreadDegrees = 50;
    fountain.Gravity = {0, -1.2f};
    fountain.StartSize = 0.16f;
    fountain.EndSize = 0.04f;
    fountain.StartColor = Color::FromBytes(255, 200, 90);
    // The end colour has alpha 0, so particles fade out while they shrink.
    fountain.EndColor = Color{1, 0.3f, 0.15f, 0};
    fountain.MaxParticles = 80;
    Caption(scene, section, "particles", {0.95f, -1.45f});
}

}  // namespace thornvale::gallery
