/*
 * Composes a simple portrait from flat shapes, using the humanoid's skin, hair and eye colours,
 * its mouth and whether it wears a helmet. Initialize rebuilds the whole list from back to front,
 * so later shapes cover earlier ones. Sizes derive from Side, and the head is laid out around the
 * origin before a last pass lifts it into place.
 */
#include "game/interface/elements/StandInAvatar.h"

#include <utility>

namespace thornvale {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vector2;

Color Of(engine::Color32 c) { return {float(c.r) / 255, float(c.g) / 255, float(c.b) / 255, float(c.a) / 255}; }

const Color Ink = Color::FromBytes(24, 16, 30);

bool WearsHelmet(const HumanoidParams& humanoid) {
    try {
        return humanoid.FindEquipped(ItemType::Helmet) != nullptr;
    } catch (const std::exception&) {
        // A stand-in draws what it can: an unknown item is no helmet.
        return false;
    }
}

}  // namespace

void StandInAvatar::Initialize(HumanoidParamsPtr humanoid) {
    Shown = std::move(humanoid);
    // Cleared before the null test, so a null humanoid leaves an empty picture rather than the
    // previous one.
    Shapes.clear();
    if (!Shown) return;
    const auto look = Shown->Appearance();
    const engine::Color skin = Of(look.BodyColor);
    const engine::Color hair = Of(look.HairColor);
    // Everything stays inside the portrait's square: the head a little above its middle.
    const float r = Side * 0.27f;
    const Vector2 face{0, Side * 0.06f};
    // Shoulders, neck, ears and the face.
    Shapes.push_back(Shape::RoundedRect({0, -Side * 0.4f}, {Side * 0.8f, Side * 0.2f}, Side * 0.1f,
                                        engine::Color::FromBytes(84, 66, 132))
                         .WithOutline(Ink, 3));
    // The neck takes face.y into account itself, because the final shift leaves it out.
    Shapes.push_back(Shape::RoundedRect({0, face.y - r * 0.95f}, {r * 0.6f, r * 0.7f}, 8, skin).WithOutline(Ink, 2));
    for (const float side : {-1.0f, 1.0f})
        Shapes.push_back(Shape::Ellipse({side * r * 0.98f, 0}, {r * 0.34f, r * 0.5f}, skin).WithOutline(Ink, 2));
    // Drawn after the neck and ears, so the face covers their inner parts.
    Shapes.push_back(Shape::Circle({0, 0}, r, skin).WithOutline(Ink, 3));
    if (WearsHelmet(*Shown)) {
        Shapes.push_back(Shape::Polygon({{-r * 1.1f, r * 0.2f},
                                         {r * 1.1f, r * 0.2f},
                                         {r * 0.8f, r * 1.0f},
                                         {0, r * 1.3f},
                                         {-r * 0.8f, r * 1.0f}},
                                        engine::Color::FromBytes(178, 184, 198))
                             .WithOutline(Ink, 3));
    } else {
        // The last two points form the fringe: they sit near half the radius, above the side ends
        // at 0.05, and leave the face free.
        Shapes.push_back(Shape::Polygon({{-r * 1.05f, r * 0.05f},
                                         {-r * 0.9f, r * 0.8f},
                                         {-r * 0.3f, r * 1.15f},
                                         {r * 0.5f, r * 1.1f},
                                         {r * 1.05f, r * 0.6f},
                                         {r * 1.05f, r * 0.05f},
                                         {r * 0.6f, r * 0.55f},
                                         {-r * 0.5f, r * 0.5f}},
                                        hair)
                             .WithOutline(Ink, 2));
    }
    const engine::Color eyes = Of(look.EyesColor);
    for (const float side : {-1.0f, 1.0f}) {
        Shapes.push_back(
            Shape::Ellipse({side * r * 0.38f, r * 0.05f}, {r * 0.3f, r * 0.34f}, {1, 1, 1, 1}).WithOutline(Ink, 2));
        // The pupil sits at 0.36 of the radius against 0.38 for the white, so it lies slightly
        // inwards.
        Shapes.push_back(Shape::Circle({side * r * 0.36f, r * 0.02f}, r * 0.1f, eyes));
        Shapes.push_back(Shape::Path({{side * r * 0.55f, r * 0.32f}, {side * r * 0.2f, r * 0.36f}}, hair, 4));
    }
    // Any other mouth keeps a shallow curve, its middle at -0.5 instead of -0.6 with the corners
    // at -0.45.
    const bool smiles = look.Mouth == "Smile";
    Shapes.push_back(
        Shape::Path({{-r * 0.25f, -r * 0.45f}, {0, smiles ? -r * 0.6f : -r * 0.5f}, {r * 0.25f, -r * 0.45f}}, Ink, 3));
    // The head's parts were drawn around the origin; the shoulders and neck stand where they are.
    for (std::size_t part = 2; part < Shapes.size(); ++part) {
        // Indices 0 and 1 are the shoulders and neck; a new body shape added before the ears would
        // need a higher start index.
        auto& shape = Shapes[part];
        shape.Center = shape.Center + face;
        // Centre and points both move, since circles are placed by a centre and polygons and paths
        // by their points.
        for (auto& point : shape.Points) point = point + face;
    }
}

}  // namespace thornvale
