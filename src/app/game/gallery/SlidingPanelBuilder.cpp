/*
 * Builds a card with a border, a heading, a text and a Close button, leaves it inactive and
 * returns the tween that moves it. The caller needs that tween to show the card, while Close uses
 * the same tween to hide it.
 */
#include "app/game/gallery/SlidingPanelBuilder.h"

#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GallerySection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Selectable.h"
#include "game/common/TweenPanel.h"

namespace thornvale::gallery {

using engine::Scene;
using engine::TextAlignment;
using engine::Transform;
namespace colors = palette;

TweenPanel& SlidingPanelBuilder::Build(Scene& scene, Transform& canvas) {
    auto& panel = Element(scene, "Sliding panel", canvas);
    Centred(panel, {0, -60}, {600, 250});
    Fill(panel, colors::Heading);
    // The group makes the card and its children fade as one when the tween has Transparency on.
    panel.AddComponent<engine::CanvasGroup>();
    auto& inner = Element(scene, "Inner", panel.GetTransform());
    // The inner fill is inset by 4 on each side, so the panel's own colour shows round it as a
    // border; 592 by 242 is left of the 600 by 250.
    inner.GetComponent<engine::RectTransform>()->Stretch(4, 4, 4, 4);
    Fill(inner, colors::Panel).RaycastTarget = false;
    auto& heading = Element(scene, "Heading", inner.GetTransform());
    TopRow(heading, 18, 40, 24, 24);
    Label(scene, heading.GetTransform(), "A sliding panel", 30, TextAlignment::Left, colors::Heading).Bold = true;
    auto& text = Element(scene, "Text", inner.GetTransform());
    TopRow(text, 66, 80, 24, 24);
    Label(scene, text.GetTransform(), "It slides in and out on the real-time clock and fades with its canvas group.",
          22, TextAlignment::TopLeft);
    auto& close = Element(scene, "Close", inner.GetTransform());
    auto& closeRect = *close.GetComponent<engine::RectTransform>();
    closeRect.SetAnchored({1, 0}, {180, engine::Selectable::ThumbSize});
    // Anchor and pivot share one corner, so the position below reads as the gap from that corner.
    closeRect.Pivot = {1, 0};
    close.GetTransform().LocalPosition = {-20, 16, 0};

    auto& tween = panel.AddComponent<TweenPanel>();
    tween.TweenDirection = TweenDirection::Right;
    tween.DefaultTimeout = 0.45f;
    tween.AnimationCurve = EaseInOut;
    tween.Transparency = true;
    // The listener keeps a handle, not a reference, so a click after the tween is gone does
    // nothing.
    MakeButton(scene, close, "Close", colors::Accent).OnClick.AddListener([target = engine::Handle<TweenPanel>(tween)] {
        if (auto* sliding = target.Get()) sliding->Hide();
    });
    // Hidden until the button asks for it.
    panel.SetActive(false);
    return tween;
}

}  // namespace thornvale::gallery
