/*
 * Assembles the shared interface pieces out of plain scene objects. Nearly all builders start from
 * Element or Fill, which create a child with a RectTransform in the parent's scene, and then add
 * boxes, labels and behaviour to it; Box supplies the rounded backgrounds. Children are created
 * back to front: shadow, face, decoration, caption. Decorations and captions do not take the
 * pointer, so a press reaches the one part of a control meant for it. The returned reference lets
 * the caller go on adjusting the piece.
 */
#include "game/interface/Style.h"

#include "engine/core/AnimationCurve.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/common/TweenPanel.h"
#include "game/interface/Fade.h"
#include "game/interface/LocalizedText.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Vector2;

// The colours of one button kind: the raised face, the shadow showing under it and the outline of
// the face.
struct Shades {
    Color Face;
    Color Shadow;
    Color Edge;
};

// Secondary leaves the switch for the final return, which also serves as the default, so each path
// yields a full set of colours.
Shades ShadesOf(Style::ButtonKind kind) {
    switch (kind) {
        case Style::ButtonKind::Primary: return {Style::Gold, Style::GoldShade, Style::TitleGold};
        case Style::ButtonKind::Danger: return {Style::Ember, Style::EmberShade, Color::FromBytes(236, 130, 110)};
        case Style::ButtonKind::Secondary: break;
    }
    return {Style::Plum, Style::PlumShade, Style::PlumEdge};
}

// Gives an object its rounded background. Pass false for takesPointer on anything decorative, or
// it may catch presses meant for the control around it. A fill with zero alpha leaves just the
// outline the caller sets.
RoundedBox& Box(engine::GameObject& object, Color fill, float radius, bool takesPointer) {
    auto& box = object.AddComponent<RoundedBox>();
    box.Color = fill;
    box.CornerRadius = radius;
    box.RaycastTarget = takesPointer;
    return box;
}

// Starts fast and settles.
engine::AnimationCurve EaseOut() { return engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}}); }

}  // namespace

engine::GameObject& Style::Canvas(engine::Scene& scene, const std::string& name, int sortOrder) {
    auto& object = scene.CreateObject(name);
    object.AddComponent<engine::Canvas>().SortOrder = sortOrder;
    return object;
}

// The parent's own scene creates the object, so a piece cannot end up in a different scene from
// its parent.
engine::GameObject& Style::Element(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 size) {
    auto& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().SetAnchored(anchor, size);
    return object;
}

// Stretches with no insets; builders that need a margin call Stretch again with left, right, top
// and bottom, where a negative inset reaches outside the parent.
engine::GameObject& Style::Fill(engine::Transform& parent, const std::string& name) {
    auto& object = parent.GetGameObject().GetScene().CreateObject(name, &parent);
    object.AddComponent<engine::RectTransform>().Stretch();
    return object;
}

engine::Text& Style::Label(engine::Transform& parent, const std::string& name, const std::string& key, int size,
                           Vector2 anchor, Vector2 area, Color color) {
    auto& object = Element(parent, name, anchor, area);
    auto& text = object.AddComponent<engine::Text>();
    text.FontSize = size;
    text.Color = color;
    // Text lies on top of buttons and choices, so it must let presses through to them.
    text.RaycastTarget = false;
    text.ShadowOffset = {0, -3};
    text.ShadowColor = {Ink.r, Ink.g, Ink.b, 0.6f};
    if (!key.empty()) object.AddComponent<LocalizedText>(key);
    return text;
}

engine::Button& Style::Button(engine::Transform& parent, const std::string& name, const std::string& key,
                              ButtonKind kind, Vector2 anchor, Vector2 size) {
    const Shades shades = ShadesOf(kind);
    auto& object = Element(parent, name, anchor, size);
    auto& button = object.AddComponent<engine::Button>();

    auto& shadow = Fill(object.GetTransform(), "Shadow");
    Box(shadow, shades.Shadow, CornerRadius, false);
    auto& face = Fill(object.GetTransform(), "Face");
    // The bottom inset of 8 lifts the face, leaving a strip of the shadow visible below it.
    face.GetComponent<engine::RectTransform>()->Stretch(0, 0, 0, Lift);
    auto& faceBox = Box(face, shades.Face, CornerRadius, true);
    faceBox.Outline = shades.Edge;
    faceBox.OutlineWidth = 3;
    auto& gloss = Fill(face.GetTransform(), "Gloss");
    // The gloss covers the upper part of the face. On a button 112 tall the face is 104, the
    // bottom inset 57.2 and the top one 8, so the gloss is 38.8 tall.
    gloss.GetComponent<engine::RectTransform>()->Stretch(10, 10, 8, (size.y - Lift) * 0.55f);
    Box(gloss, {1, 1, 1, 0.14f}, CornerRadius - 8, false);
    // The pressed tint goes to the face. CloseButton also finds the face through TargetGraphic to
    // hang its cross on, so this must stay the face box.
    button.TargetGraphic = faceBox;
    button.PressedColor = {0.82f, 0.78f, 0.78f, 1};

    auto& label = Label(face.GetTransform(), "Label", key, ButtonTextSize, {0.5f, 0.5f}, {size.x - 24, size.y - Lift},
                        kind == ButtonKind::Primary ? Ink : Cream);
    label.Bold = true;
    // Dark text on gold gets a light shadow in place of the dark one Label sets, which would blur
    // into the letters.
    if (kind == ButtonKind::Primary) label.ShadowColor = {1, 1, 1, 0.35f};
    return button;
}

engine::GameObject& Style::Panel(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 size) {
    auto& object = Element(parent, name, anchor, size);
    auto& shadow = Fill(object.GetTransform(), "Shadow");
    // The shadow reaches 6 past each side and 18 below the panel, and starts 4 under its top, so
    // it seems to fall downwards.
    shadow.GetComponent<engine::RectTransform>()->Stretch(-6, -6, 4, -18);
    Box(shadow, {0, 0, 0, 0.45f}, PanelRadius + 6, false);
    auto& face = Box(Fill(object.GetTransform(), "Face"), PanelFill, PanelRadius, true);
    face.Outline = PanelEdge;
    face.OutlineWidth = 4;
    auto& inset = Fill(object.GetTransform(), "Inset");
    inset.GetComponent<engine::RectTransform>()->Stretch(14, 14, 14, 14);
    // Only a thin inner line: the fill is fully transparent, so the face shows through.
    auto& insetBox = Box(inset, {0, 0, 0, 0}, PanelRadius - 12, false);
    insetBox.Outline = Color{PanelEdge.r, PanelEdge.g, PanelEdge.b, 0.35f};
    insetBox.OutlineWidth = 2;
    return object;
}

engine::Slider& Style::Slider(engine::Transform& parent, const std::string& name, Vector2 anchor, float width,
                              float min, float max, bool wholeNumbers) {
    auto& object = Element(parent, name, anchor, {width, SliderHeight});
    // The hit area: the whole row, however thin the track looks.
    auto& hit = object.AddComponent<engine::Image>();
    // Invisible, yet still the part that takes the pointer; the track, fill and knob all decline
    // it.
    hit.Color = {0, 0, 0, 0};
    auto& slider = object.AddComponent<engine::Slider>();
    slider.MinValue = min;
    slider.MaxValue = max;
    slider.WholeNumbers = wholeNumbers;

    // Centres the track in the row: (96 - 24) / 2 = 36 free above and below.
    const float trackInset = (SliderHeight - SliderTrack) * 0.5f;
    auto& track = Fill(object.GetTransform(), "Track");
    track.GetComponent<engine::RectTransform>()->Stretch(0, 0, trackInset, trackInset);
    auto& trackBox = Box(track, PanelInset, SliderTrack * 0.5f, false);
    trackBox.Outline = Color{PlumEdge.r, PlumEdge.g, PlumEdge.b, 0.6f};
    trackBox.OutlineWidth = 2;

    // The knob slides between the ends inset by its half, so at either end it stays inside the row.
    auto& slideArea = Fill(object.GetTransform(), "Slide Area");
    // With a width of 480 the knob's centre travels 480 - 2 * 34 = 412.
    slideArea.GetComponent<engine::RectTransform>()->Stretch(SliderKnob * 0.5f, SliderKnob * 0.5f);

    auto& fill = Element(slideArea.GetTransform(), "Fill", {0, 0.5f}, {0, 0});
    auto& fillRect = *fill.GetComponent<engine::RectTransform>();
    // SizeDelta counts from the span of the anchors. Over the full row height of 96, -72 leaves
    // 24, the thickness of the track; the width is left to the slider's value.
    fillRect.SizeDelta = {0, -2 * trackInset};
    Box(fill, Gold, SliderTrack * 0.5f, false);
    slider.FillRect = fillRect;

    auto& knob = Element(slideArea.GetTransform(), "Handle", {0, 0.5f}, {0, 0});
    auto& knobRect = *knob.GetComponent<engine::RectTransform>();
    // The same sum for the knob: 96 + (68 - 96) = 68 tall, and 68 wide.
    knobRect.SizeDelta = {SliderKnob, SliderKnob - SliderHeight};
    auto& knobBox = Box(knob, Cream, SliderKnob * 0.5f, false);
    knobBox.Outline = GoldShade;
    knobBox.OutlineWidth = 5;
    slider.HandleRect = knobRect;
    slider.TargetGraphic = knobBox;
    return slider;
}

// The caption is finished text and not a key: Label gets an empty key and the text is set
// directly, so it does not follow a language switch.
engine::Toggle& Style::Choice(engine::Transform& parent, const std::string& name, const std::string& text,
                              Vector2 anchor, Vector2 size, engine::ToggleGroup& group) {
    auto& object = Element(parent, name, anchor, size);
    auto& face = Box(object, Plum, CornerRadius, true);
    face.Outline = PlumEdge;
    face.OutlineWidth = 3;
    auto& toggle = object.AddComponent<engine::Toggle>();
    // The highlight covers the whole face while the choice is on. It is made before the label, so
    // the caption stays readable over it.
    auto& on = Fill(object.GetTransform(), "On");
    auto& onBox = Box(on, Amber, CornerRadius, false);
    onBox.Outline = TitleGold;
    onBox.OutlineWidth = 4;
    toggle.Checkmark = onBox;
    toggle.TargetGraphic = face;
    toggle.SetGroup(&group);
    auto& label = Label(object.GetTransform(), "Label", "", BodySize, {0.5f, 0.5f}, {size.x - 16, size.y});
    label.SetText(text);
    label.Bold = true;
    return toggle;
}

engine::Button& Style::CloseButton(engine::Transform& panel) {
    auto& button = Button(panel, "CloseButton", "", ButtonKind::Secondary, {1, 1}, {CloseSize, CloseSize});
    // Counted from the panel's top-right corner: -44 - 24 = -68 on both axes puts the button's
    // centre there and leaves a gap of 24 to the panel's edges.
    button.GetTransform().LocalPosition = {-CloseSize * 0.5f - Gap, -CloseSize * 0.5f - Gap, 0};
    auto& face = button.TargetGraphic->GetTransform();
    // Two crossed bars make the cross. They hang on the face, so they sit in the middle of the
    // raised part and not of the whole button.
    for (float angle : {45.0f, -45.0f}) {
        auto& bar = Element(face, "Bar", {0.5f, 0.5f}, {50, 10});
        bar.GetTransform().LocalRotation = angle;
        auto& image = bar.AddComponent<engine::Image>();
        image.Color = Cream;
        image.RaycastTarget = false;
    }
    return button;
}

// The object must already have a RectTransform, as those from Element and Fill do; it is used
// without a check. The position is in the parent's plane, so z goes back to 0.
void Style::Place(engine::GameObject& object, Vector2 anchorMin, Vector2 anchorMax, Vector2 pivot, Vector2 size,
                  Vector2 position) {
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.AnchorMin = anchorMin;
    rect.AnchorMax = anchorMax;
    rect.Pivot = pivot;
    rect.SizeDelta = size;
    object.GetTransform().LocalPosition = {position.x, position.y, 0};
}

engine::StackLayout& Style::Column(engine::Transform& parent, const std::string& name, Vector2 size, float spacing) {
    auto& stack = Element(parent, name, {0.5f, 0.5f}, size).AddComponent<engine::StackLayout>();
    stack.Spacing = spacing;
    return stack;
}

// A column with its direction switched, so a change to Column reaches rows as well.
engine::StackLayout& Style::Row(engine::Transform& parent, const std::string& name, Vector2 size, float spacing) {
    auto& stack = Column(parent, name, size, spacing);
    stack.Direction = engine::StackDirection::Horizontal;
    return stack;
}

engine::StackLayout& Style::Content(engine::Transform& parent, engine::Padding padding, float spacing) {
    auto& stack = Fill(parent, "Content").AddComponent<engine::StackLayout>();
    stack.Padding = padding;
    stack.Spacing = spacing;
    return stack;
}

Fade& Style::Overlay(engine::Transform& parent, const std::string& name, float alpha, float duration, bool leave) {
    auto& object = Fill(parent, name);
    auto& image = object.AddComponent<engine::Image>();
    // Starts fully clear; `alpha` is not the image's own opacity here but the value handed to the
    // Fade.
    image.Color = {Ink.r, Ink.g, Ink.b, 0};
    image.RaycastTarget = false;
    auto& fade = object.AddComponent<Fade>();
    fade.Image = image;
    fade.Alpha = alpha;
    fade.Duration = duration;
    fade.Leave = leave;
    object.SetActive(false);
    return fade;
}

TweenPanel& Style::PopIn(engine::GameObject& panel) {
    // Inactive first: a panel tween counts a panel inactive at creation as hidden.
    panel.SetActive(false);
    // Lets the tween fade the panel and all it holds as one.
    panel.AddComponent<engine::CanvasGroup>();
    auto& tween = panel.AddComponent<TweenPanel>();
    tween.UseCustomTweenPosition = true;
    // It starts 60 below its place at nine tenths of its size. The panel is still inactive on
    // return, so the caller has to show it through the tween.
    tween.CustomTweenPosition = {0, -60};
    tween.Transparency = true;
    tween.TweenScale = 0.9f;
    tween.DefaultTimeout = 0.25f;
    tween.AnimationCurve = EaseOut();
    tween.TransparencyCurve = EaseOut();
    tween.TweenScaleCurve = EaseOut();
    return tween;
}

}  // namespace thornvale
