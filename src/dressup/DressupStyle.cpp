/*
 * Builds the themed pieces of the interface and looks up colours by role and theme. Box and Label
 * each attach a ThemeLink that names the graphic and its role; Panel, Button and Choice are put
 * together from those two, so their parts get links without further work. Slide adds the tween to
 * a panel that already exists, while Picture stacks art layers in a colour given by its caller,
 * outside the roles.
 */
#include "dressup/DressupStyle.h"

#include <algorithm>

#include "dressup/ThemeLink.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TweenPanel.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale::dressup {
namespace {

using engine::Color;

// Per role: blue, then pink.
constexpr Color Palette[][DressupStyle::ThemeCount] = {
    {Color::FromBytes(28, 52, 96), Color::FromBytes(96, 36, 72)},        // Backdrop
    {Color::FromBytes(232, 240, 252), Color::FromBytes(252, 234, 242)},  // Panel
    {Color::FromBytes(70, 120, 200), Color::FromBytes(214, 92, 150)},    // PanelEdge
    {Color::FromBytes(86, 140, 220), Color::FromBytes(226, 110, 166)},   // Button
    {Color::FromBytes(40, 80, 150), Color::FromBytes(160, 50, 110)},     // ButtonEdge
    {Color::FromBytes(255, 196, 60), Color::FromBytes(255, 220, 90)},    // Accent
    {Color::FromBytes(24, 36, 64), Color::FromBytes(72, 20, 48)},        // Text
    {Color::FromBytes(200, 216, 240), Color::FromBytes(244, 206, 224)},  // Cell
};

}  // namespace

// The role's enum value is the row in Palette, so both must keep the same order, and a new role
// needs its row at the same place. Theme 1 takes the pink column and any other number the blue
// one, which keeps the column in range.
Color DressupStyle::Colour(ThemeRole role, int theme) { return Palette[static_cast<int>(role)][theme == 1 ? 1 : 0]; }

Color DressupStyle::CameraBackground(int theme) { return Colour(ThemeRole::Backdrop, theme); }

engine::Image* DressupStyle::Picture(engine::Transform& parent, const engine::LayeredSprite& piece, Color tint,
                                     engine::Vector2 room, float mostEnlarged) {
    // One sprite sets the size for both layers, so the ink stays aligned with its base; the ink is
    // measured only when there is no base.
    const auto* shown = piece.Base ? piece.Base.get() : piece.Ink.get();
    if (!shown) return nullptr;
    const engine::Vector2 native = shown->WorldSize() * 100;
    // The tightest of the three limits wins. A native 50 by 100 in a room of 200 by 200 allows 4
    // and 2; with mostEnlarged at 1.5 it is drawn at 75 by 150.
    const float scale = std::min({room.x / native.x, room.y / native.y, mostEnlarged});
    engine::Image* first = nullptr;
    for (const auto& [layer, sprite] : {std::pair{"Picture", piece.Base}, std::pair{"Ink", piece.Ink}}) {
        if (!sprite) continue;
        auto& image = Style::Element(parent, layer, {0.5f, 0.5f}, native * scale).AddComponent<engine::Image>();
        image.Sprite = sprite;
        image.PreserveAspect = true;
        image.RaycastTarget = false;
        // White leaves the ink in its own colours; the tint is for the base.
        image.Color = sprite == piece.Base ? tint : Color{1, 1, 1, 1};
        if (!first) first = &image;
    }
    return first;
}

TweenPanel& DressupStyle::Slide(engine::GameObject& panel, TweenDirection direction) {
    // Inactive first: a panel tween counts a panel inactive at creation as hidden.
    panel.SetActive(false);
    panel.AddComponent<engine::CanvasGroup>();
    auto& tween = panel.AddComponent<TweenPanel>();
    tween.TweenDirection = direction;
    // Leaves 0 with a slope of 2 and reaches 1 with a slope of 0, so the panel starts fast and
    // settles gently.
    tween.AnimationCurve = engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    return tween;
}

// Sets no fill colour itself: the link records the graphic and its role for the theme to colour.
// Pass false for takesPointer when the box only decorates something beneath it that must get the
// pointer.
RoundedBox& DressupStyle::Box(engine::GameObject& object, ThemeRole role, bool takesPointer) {
    auto& box = object.AddComponent<RoundedBox>();
    box.CornerRadius = Radius;
    box.RaycastTarget = takesPointer;
    auto& link = object.AddComponent<ThemeLink>();
    link.Image = engine::Handle<engine::Graphic>(box);
    link.Role = role;
    return box;
}

engine::GameObject& DressupStyle::Panel(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                        engine::Vector2 size) {
    auto& object = Style::Element(parent, name, anchor, size);
    auto& edge = Style::Fill(object.GetTransform(), "Edge");
    // The face is inset by 6 and has a radius of 24, so an outer radius of 30 gives both corners
    // the same centre and the border an even width around them.
    Box(edge, ThemeRole::PanelEdge).CornerRadius = Radius + 6;
    auto& face = Style::Fill(object.GetTransform(), "Face");
    face.GetComponent<engine::RectTransform>()->Stretch(6, 6, 6, 6);
    Box(face, ThemeRole::Panel, false);
    return object;
}

engine::Text& DressupStyle::Label(engine::Transform& parent, const std::string& name, const std::string& key, int size,
                                  engine::Vector2 anchor, engine::Vector2 area) {
    auto& text = Style::Label(parent, name, key, size, anchor, area);
    text.ShadowOffset = {};
    auto& link = text.GetGameObject().AddComponent<ThemeLink>();
    link.Image = engine::Handle<engine::Graphic>(text);
    link.Role = ThemeRole::Text;
    return text;
}

engine::Button& DressupStyle::Button(engine::Transform& parent, const std::string& name, const std::string& key,
                                     engine::Vector2 anchor, engine::Vector2 size, bool accent, int textSize) {
    auto& object = Style::Element(parent, name, anchor, size);
    auto& button = object.AddComponent<engine::Button>();
    auto& face = Box(object, accent ? ThemeRole::Accent : ThemeRole::Button);
    face.Outline = Colour(ThemeRole::ButtonEdge, 0);
    face.OutlineWidth = 3;
    // Box has just added this link, so the lookup finds it. Box sets only the fill's role; the
    // outline needs its own.
    object.GetComponent<ThemeLink>()->OutlineRole = ThemeRole::ButtonEdge;
    button.TargetGraphic = face;
    // Leaves 6 free on each side: a button 200 wide gives its text 188.
    auto& label = Label(object.GetTransform(), "Label", key, textSize, {0.5f, 0.5f}, {size.x - 12, size.y});
    label.Bold = true;
    return button;
}

engine::Toggle& DressupStyle::Choice(engine::Transform& parent, const std::string& name, const std::string& key,
                                     engine::Vector2 anchor, engine::Vector2 size, engine::ToggleGroup& group) {
    auto& object = Style::Element(parent, name, anchor, size);
    auto& face = Box(object, ThemeRole::Cell);
    auto& toggle = object.AddComponent<engine::Toggle>();
    auto& on = Style::Fill(object.GetTransform(), "On");
    // The accent box fills the cell and serves as the checkmark, so the whole cell changes colour
    // when chosen. It ignores the pointer, leaving clicks to the face, and the label is added
    // after it so the text is not covered.
    toggle.Checkmark = Box(on, ThemeRole::Accent, false);
    toggle.TargetGraphic = face;
    toggle.SetGroup(&group);
    auto& label = Label(object.GetTransform(), "Label", key, SmallSize, {0.5f, 0.5f}, {size.x - 8, size.y});
    label.Bold = true;
    return toggle;
}

}  // namespace thornvale::dressup
