/*
 * Assembles the popup and the drop as small object trees and hands back the root. In both, the
 * behaviour component sits on the root and the visible parts hang below it; the behaviour gets
 * handles to those parts, so it need not search for them by name. Nothing here plays or throws
 * anything: these methods set values and leave the motion to the components.
 */
#include "game/battle/PopupAndDropTemplates.h"

#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/DropItem.h"
#include "game/battle/FxFlare.h"
#include "game/battle/UnitPopup.h"
#include "game/common/tweens/ScaleSpring.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

using engine::Color;

constexpr engine::Vector2 PopupArea{320, 70};
constexpr int PopupFontSize = 36;

}  // namespace

// The canvas has its own scale on a child object, so scaling the root multiplies with that scale
// instead of overwriting it.
engine::GameObject& PopupAndDropTemplates::MakePopup(engine::Scene& scene, engine::Transform* parent) {
    auto& object = scene.CreateObject("Popup", parent);
    auto& popup = object.AddComponent<UnitPopup>();
    popup.Offset = 110;
    popup.Duration = 1.1f;
    // Quick to rise, slowing at the top; the fade reaches nothing at two thirds of the curve.
    popup.AnimationCurvePosition = engine::AnimationCurve({{0, 0, 2.2f, 2.2f}, {1, 1, 0, 0}});
    popup.AnimationCurveAlpha = engine::AnimationCurve({{0, 0, 0, 0}, {1, 2.0f / 3, 1.2f, 1.2f}});
    popup.AnimationCurveScale = engine::AnimationCurve({{0, 0, 0, 0}, {1, 0.35f, 0.6f, 0.6f}});
    popup.ColorDamage = Color::FromBytes(255, 92, 72);
    popup.ColorCritical = Color::FromBytes(255, 206, 64);
    popup.ColorMiss = Color::FromBytes(226, 226, 236);
    popup.ColorRestore = Color::FromBytes(110, 232, 110);
    popup.ColorPoison = Color::FromBytes(170, 226, 60);
    popup.ColorExp = Color::FromBytes(120, 196, 255);

    auto& canvasObject = scene.CreateObject("PopupCanvas", &object.GetTransform());
    auto& canvas = canvasObject.AddComponent<engine::Canvas>();
    canvas.RenderMode = engine::CanvasRenderMode::World;
    canvasObject.GetTransform().LocalScale = {engine::Canvas::ReferencePixelsPerUnit,
                                              engine::Canvas::ReferencePixelsPerUnit, 1};
    canvasObject.AddComponent<engine::RectTransform>().SizeDelta = PopupArea;
    // The label takes the same area as the canvas, so changing PopupArea resizes both together.
    auto& text = Style::Label(canvasObject.GetTransform(), "Text", "", PopupFontSize, {0.5f, 0.5f}, PopupArea);
    text.Bold = true;
    text.OutlineWidth = 3;
    text.ShadowOffset = {0, -4};
    popup.Text = text;
    // It pops in: a spring from a little over its size, settling quickly.
    auto& spring = object.AddComponent<ScaleSpring>();
    spring.From = 1;
    spring.To = 1.45f;
    spring.Dumping = 6;
    // Switched off in the template, so the spring does not run until something enables it.
    spring.SetEnabled(false);
    return object;
}

engine::GameObject& PopupAndDropTemplates::MakeDrop(engine::Scene& scene, engine::Transform* parent) {
    auto& object = scene.CreateObject("Drop", parent);
    auto& drop = object.AddComponent<DropItem>();
    drop.Force = {120, 420};

    // A soft light under the item, so a drop reads on any ground.
    auto& glow = scene.CreateObject("Glow", &object.GetTransform());
    glow.GetTransform().LocalScale = {70, 70, 1};
    auto& light = glow.AddComponent<engine::SpriteRenderer>();
    // Without the atlas the glow object and its renderer are still made, just with no image set,
    // so drop.Glow refers to a renderer either way.
    if (auto atlas = engine::SpriteAtlas::Load("Effects")) light.Image = atlas->Find("Impacts/Flash");
    light.Color = {1, 0.95f, 0.7f, 0.8f};
    drop.Glow = light;

    auto& picture = scene.CreateObject("Picture", &object.GetTransform());
    // The ink is a child of this object and takes on the scale of 60 as well. The token hangs from
    // the root instead, so its radius of 16 is in the root's units.
    picture.GetTransform().LocalScale = {60, 60, 1};
    drop.Image = picture.AddComponent<engine::SpriteRenderer>();
    // The outline turns with the picture.
    drop.Ink = scene.CreateObject("Ink", &picture.GetTransform()).AddComponent<engine::SpriteRenderer>();
    // A token stands where the item has no picture.
    auto& token = scene.CreateObject("Token", &object.GetTransform());
    auto& shapes = token.AddComponent<engine::ShapeRenderer>();
    // The highlight stays inside the coin: its centre is about 7.1 from the middle and its radius
    // is 5, so it reaches about 12.1 of the 16.
    shapes.Shapes = {engine::Shape::Circle({0, 0}, 16, Style::Gold).WithOutline(Style::GoldShade, 3),
                     engine::Shape::Circle({-5, 5}, 5, Color{1, 1, 1, 0.7f})};
    drop.Placeholder = shapes;
    // Sizes and forces here run to tens and hundreds of units, so gravity is scaled up to match;
    // at 1 the drop would seem to float.
    object.AddComponent<engine::Rigidbody2D>().GravityScale = 100;
    object.AddComponent<engine::CapsuleCollider2D>().Size = {60, 60};
    return object;
}

}  // namespace thornvale
