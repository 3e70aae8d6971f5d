/*
 * Fills the given scene with one camera, some vector shapes, two sprites and a canvas title, and
 * keeps nothing of its own afterwards: what changes later lives in the transforms of the objects.
 * Two small components supply the motion. One turns the star a little in each update; the other
 * reads the frame's pointer events and, through the main camera, puts the marker where a press
 * landed. The checkerboard picture is drawn into memory first and then shared by both sprite
 * objects.
 */
#include "app/game/GalleryScene.h"

#include <cmath>
#include <numbers>

#include "engine/core/GameObject.h"
#include "engine/core/Input.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vector2;

// Spins its object, so a run of frames visibly moves.
class Spinner : public engine::Component {
public:
    // A full turn takes 8 seconds at 45. The five-pointed star already looks the same after 72
    // degrees, or 1.6 seconds.
    float DegreesPerSecond = 45;

protected:
    // Scaling by the frame's time keeps the speed apart from the frame rate: a 0.02 s frame adds
    // 0.9 degrees.
    void Update() override { GetTransform().LocalRotation += DegreesPerSecond * engine::Time::DeltaTime(); }
};

// Moves its object to where the primary pointer goes down.
class PointerMarker : public engine::Component {
protected:
    // The world point goes straight into LocalPosition, which is right only while the object has
    // no scaled or moved parent. Of several presses in one frame the last wins, and without a main
    // camera the frame's presses are dropped.
    void Update() override {
        auto* camera = engine::Camera::Main();
        if (!camera) return;
        for (const auto& event : engine::Input::PointerEvents())
            if (event.PointerId == 0 && event.Phase == engine::PointerPhase::Down)
                GetTransform().LocalPosition = camera->ScreenToWorld(event.Position);
    }
};

// A 64x64 checkerboard, made in memory so the scene needs no picture files.
std::shared_ptr<const engine::Sprite> Checkerboard() {
    // With no render device there is nothing to hold a texture. The caller then gets null and
    // still builds its sprite objects, with an empty Image.
    if (!engine::RenderDevice::Current) return nullptr;
    engine::Bitmap pixels(64, 64);
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            // Squares are 16 pixels wide, four to a side. Pixel (20, 5) gives 1 + 0, odd, so dark;
            // pixel (20, 20) gives 1 + 1, even, so light.
            const bool light = ((x / 16) + (y / 16)) % 2 == 0;
            std::uint8_t* p = pixels.At(x, y);
            p[0] = light ? 240 : 60;
            p[1] = light ? 200 : 90;
            p[2] = light ? 80 : 160;
            p[3] = 255;
        }
    return engine::TextureCache::MakeSprite(engine::RenderDevice::Current->CreateTexture(pixels), {0, 0, 64, 64}, 64,
                                            {0.5f, 0.5f}, "Checkerboard");
}

// Returns two corners per point, outer and inner by turns, starting straight up and going round
// the origin. For 5 points the step is 36 degrees: corner 0 lies at 90 degrees on the outer
// radius, corner 1 at 126 on the inner one. Being centred on the origin, the star spins in place.
std::vector<Vector2> Star(int points, float outer, float inner) {
    std::vector<Vector2> star;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = std::numbers::pi_v<float> * (0.5f + float(i) / float(points));
        const float radius = i % 2 == 0 ? outer : inner;
        star.push_back({radius * std::cos(angle), radius * std::sin(angle)});
    }
    return star;
}

}  // namespace

void BuildGallery(engine::Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.BackgroundColor = Color::FromBytes(28, 34, 46);

    auto& ground = scene.CreateObject("Ground").AddComponent<engine::ShapeRenderer>();
    ground.Shapes.push_back(Shape::RoundedRect({0, -3.8f}, {16, 1.6f}, 0.4f, Color::FromBytes(58, 96, 64)));
    // Far below the marker's 10, so the ground stays behind it wherever a press moves it.
    ground.SortingOrder = -10;

    auto& shapes = scene.CreateObject("Shapes").AddComponent<engine::ShapeRenderer>();
    shapes.Shapes.push_back(Shape::Circle({-5, 1.5f}, 1.2f, Color::FromBytes(220, 80, 70)).WithOutline({1, 1, 1, 1}, 0.06f));
    shapes.Shapes.push_back(Shape::Ellipse({-2, 1.5f}, {2.4f, 1.4f}, Color::FromBytes(90, 160, 230)));
    shapes.Shapes.push_back(
        Shape::RoundedRect({1.5f, 1.5f}, {2.6f, 1.8f}, 0.35f, Color::FromBytes(240, 200, 90)).WithOutline({0, 0, 0, 1}, 0.05f));
    shapes.Shapes.push_back(Shape::Path({{-6, -1.5f}, {-4.5f, -0.5f}, {-3, -1.8f}, {-1.5f, -0.7f}}, {1, 1, 1, 0.9f}, 0.08f));

    // The star has an object to itself because Spinner turns the whole transform; among the other
    // shapes it would swing them round too.
    auto& star = scene.CreateObject("Star");
    star.GetTransform().LocalPosition = {5, 1.5f, 0};
    auto& starShape = star.AddComponent<engine::ShapeRenderer>();
    starShape.Shapes.push_back(Shape::Polygon(Star(5, 1.3f, 0.55f), Color::FromBytes(250, 230, 120)).WithOutline({0.6f, 0.4f, 0.1f, 1}, 0.05f));
    star.AddComponent<Spinner>();

    auto sprite = Checkerboard();
    for (float side : {-1.0f, 1.0f}) {
        auto& box = scene.CreateObject("Sprite");
        box.GetTransform().LocalPosition = {side * 1.5f, -1.6f, 0};
        // The left box gets a negative x scale, which mirrors it. With four squares to a side,
        // mirroring swaps light and dark, so the two boxes differ although they share one sprite.
        box.GetTransform().LocalScale = {side * 1.2f, 1.2f, 1};
        auto& renderer = box.AddComponent<engine::SpriteRenderer>();
        renderer.Image = sprite;
        renderer.Color = side < 0 ? Color{1, 1, 1, 1} : Color{1, 1, 1, 0.6f};
    }

    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    auto& title = scene.CreateObject("Title", &canvas.GetTransform());
    title.AddComponent<engine::RectTransform>().SetAnchored({0.5f, 0.92f}, {1400, 90});
    auto& label = title.AddComponent<engine::Text>();
    label.SetText("Thornvale <color=#F0C850>Gallery</color> · <color=#8FD3FF>Галерея</color>");
    label.FontSize = 56;
    label.Bold = true;
    label.ShadowOffset = {3, -3};

    auto& marker = scene.CreateObject("Marker");
    marker.GetTransform().LocalPosition = {4.5f, -1.5f, 0};
    auto& markerShape = marker.AddComponent<engine::ShapeRenderer>();
    // The circle is centred on the object's origin, so moving the object puts its middle exactly
    // on the pressed point.
    markerShape.Shapes.push_back(Shape::Circle({0, 0}, 0.35f, {1, 1, 1, 0.85f}).WithOutline(Color::FromBytes(40, 200, 255), 0.08f));
    markerShape.SortingOrder = 10;
    marker.AddComponent<PointerMarker>();
}

}  // namespace thornvale
