/*
 * Builds a section in two halves that share no parent: an interface element anchored on the
 * canvas, and root objects in the world that FollowElement keeps aligned with it. World exhibits
 * go under the stage, while their captions stay in the interface and are placed by converting
 * world units to reference pixels. The button and toggle makers add their parts to an element the
 * caller has already created and positioned.
 */
#include "app/game/gallery/GallerySection.h"

#include "app/game/gallery/FollowElement.h"
#include "app/game/gallery/GalleryLayout.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Shapes.h"

namespace thornvale::gallery {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Shape;
using engine::TextAlignment;
using engine::Transform;
using engine::Vector2;
namespace colors = palette;

GameObject& Section(Scene& scene, Transform& canvas, const std::string& title, int column, int row, int rows) {
    auto& section = Element(scene, title, canvas);
    auto& rect = *section.GetComponent<engine::RectTransform>();
    // Bottom and top are fractions of the canvas height. Row 0 alone spans 0.465 to 0.91, row 1
    // spans 0.01 to 0.455, and row 0 with two rows runs from 0.01 to 0.91 and takes in the gap
    // between them.
    const float bottom = row == 1 || rows == 2 ? 0.01f : 0.465f;
    const float top = row == 0 ? 0.91f : 0.455f;
    rect.AnchorMin = {float(column) / 4, bottom};
    rect.AnchorMax = {float(column + 1) / 4, top};
    // Each column gives up 16 of its quarter of the width, which leaves a gap of 16 between
    // neighbours.
    rect.SizeDelta = {-16, 0};

    auto& heading = Element(scene, "Heading", section.GetTransform());
    TopRow(heading, 12, 40);
    Label(scene, heading.GetTransform(), title, 28, TextAlignment::Left, colors::Heading).Bold = true;

    auto& backdrop = scene.CreateObject("Backdrop " + title);
    auto& shapes = backdrop.AddComponent<engine::ShapeRenderer>();
    // The 1 x 1 size is a placeholder. With Fit set below, FollowElement resizes the first shape
    // to the section every frame, so the backdrop has to stay first in the list.
    shapes.Shapes.push_back(
        Shape::RoundedRect({}, {1, 1}, 0.14f, colors::Panel).WithOutline(colors::PanelEdge, 0.025f));
    shapes.SortingOrder = -100;
    auto& follow = backdrop.AddComponent<FollowElement>();
    follow.Element = rect;
    follow.Fit = true;
    return section;
}

GameObject& WorldStage(Scene& scene, GameObject& section, const std::string& name) {
    auto& stage = scene.CreateObject(name);
    auto& follow = stage.AddComponent<FollowElement>();
    follow.Element = *section.GetComponent<engine::RectTransform>();
    follow.Offset = {0, -WorldDrop};
    return stage;
}

void Caption(Scene& scene, GameObject& section, const std::string& text, Vector2 at) {
    auto& caption = Element(scene, "Caption", section.GetTransform());
    // One world unit counts as 100 reference pixels here, and WorldDrop matches the stage's own
    // offset: `at` {1, -1} puts the caption at {100, -130} from the section's centre.
    Centred(caption, {at.x * 100, (at.y - WorldDrop) * 100}, {160, 30});
    Label(scene, caption.GetTransform(), text, 19, TextAlignment::Center, colors::Muted);
}

GameObject& Child(Scene& scene, GameObject& parent, const std::string& name, Vector2 position) {
    auto& object = scene.CreateObject(name, &parent.GetTransform());
    object.GetTransform().LocalPosition = {position.x, position.y, 0};
    return object;
}

engine::Button& MakeButton(Scene& scene, GameObject& object, const std::string& text, Color color) {
    Fill(object, color);
    auto& button = object.AddComponent<engine::Button>();
    Label(scene, object.GetTransform(), text, 26, TextAlignment::Center, Color{1, 1, 1, 1}).Bold = true;
    return button;
}

engine::Toggle& MakeToggle(Scene& scene, GameObject& object, const std::string& text) {
    // Invisible, but it gives the row a graphic over its full area, so a tap on the caption or the
    // empty part counts as well as one on the box.
    Fill(object, {1, 1, 1, 0});
    auto& box = Element(scene, "Box", object.GetTransform());
    auto& boxRect = *box.GetComponent<engine::RectTransform>();
    boxRect.SetAnchored({0, 0.5f}, {32, 32});
    boxRect.Pivot = {0, 0.5f};
    auto& boxImage = Fill(box, colors::PanelEdge);
    auto& mark = Element(scene, "Checkmark", box.GetTransform());
    mark.GetComponent<engine::RectTransform>()->Stretch(7, 7, 7, 7);
    auto& markImage = Fill(mark, colors::Heading);
    markImage.RaycastTarget = false;
    auto& caption = Element(scene, "Caption", object.GetTransform());
    // The left inset of 40 clears the 32 wide box and leaves 8 between box and text.
    caption.GetComponent<engine::RectTransform>()->Stretch(40, 0, 0, 0);
    Label(scene, caption.GetTransform(), text, 20);

    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.TargetGraphic = boxImage;
    toggle.Checkmark = markImage;
    return toggle;
}

}  // namespace thornvale::gallery
