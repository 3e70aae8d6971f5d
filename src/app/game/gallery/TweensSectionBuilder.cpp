/*
 * Builds a section of five looping tween demos and two buttons. Each demo makes a captioned track,
 * puts an image in it and hands the loop helper a function that starts one leg, forward or back.
 * Those functions hold their image by handle and return null once it is gone. The Spring button is
 * wired here, while the Panel button is returned for the caller to wire.
 */
#include "app/game/gallery/TweensSectionBuilder.h"

#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GallerySection.h"
#include "engine/ui/Button.h"
#include "game/common/tweens/ScaleSpring.h"
#include "game/common/tweens/Tween.h"

namespace thornvale::gallery {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Transform;
using engine::Vector2;
namespace colors = palette;

engine::Button& TweensSectionBuilder::Build(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Tweens", 2, 1);
    // A caption on the left, and the thing that moves in a track on the right.
    auto demo = [&](int index, const char* caption) -> GameObject& {
        auto& row = Element(scene, caption, section.GetTransform());
        TopRow(row, ContentTop + 52 * float(index), 44);
        auto& text = Element(scene, "Caption", row.GetTransform());
        Column(text, 0, 0.36f);
        Label(scene, text.GetTransform(), caption, 22);
        auto& track = Element(scene, "Track", row.GetTransform());
        Column(track, 0.36f, 1);
        Fill(track, colors::Inset).RaycastTarget = false;
        return track;
    };
    // The squares ignore raycasts, like their tracks, so the moving parts take no clicks.
    auto square = [&](GameObject& track, Vector2 at, float size, Color color) -> engine::Image& {
        auto& object = Element(scene, "Square", track.GetTransform());
        Centred(object, at, {size, size});
        auto& image = Fill(object, color);
        image.RaycastTarget = false;
        return image;
    };
    // Wraps a function that starts one leg so that every leg gets the same easing. It is captured
    // by value, so the callback does not lean on locals of this call, and a null result is passed
    // on without being touched.
    auto loop = [](auto start) {
        PingPong([start](bool forward) -> TweenComponent* {
            TweenComponent* tween = start(forward);
            if (tween) tween->AnimationCurve = EaseInOut;
            return tween;
        });
    };

    // The square starts at -70, the same place a backward leg returns to.
    auto& moving = square(demo(0, "Position"), {-70, 0}, 30, colors::Ink);
    loop([target = engine::Handle<engine::Image>(moving)](bool forward) -> TweenComponent* {
        auto* image = target.Get();
        if (!image) return nullptr;
        return &Tween::Position(image->GetTransform(), {forward ? 70.0f : -70.0f, 0, 0}, 1.2f);
    });
    // Scaling runs between 0.6 and 1.4, so the 26 wide square goes from 15.6 to 36.4 and stays
    // inside the 44 high track.
    auto& growing = square(demo(1, "Scale"), {}, 26, colors::Stamina);
    loop([target = engine::Handle<engine::Image>(growing)](bool forward) -> TweenComponent* {
        auto* image = target.Get();
        if (!image) return nullptr;
        return &Tween::Scale(image->GetTransform(), forward ? 0.6f : 1.4f, forward ? 1.4f : 0.6f, 0.8f);
    });
    // The tween is given only its target colour, so the backward leg names the starting Accent
    // again.
    auto& tinted = square(demo(2, "Colour"), {}, 30, colors::Accent);
    loop([target = engine::Handle<engine::Image>(tinted)](bool forward) -> TweenComponent* {
        auto* image = target.Get();
        if (!image) return nullptr;
        return &Tween::Color(*image, forward ? colors::Warm : colors::Accent, 1.0f);
    });
    auto& fading = square(demo(3, "Alpha"), {}, 30, colors::Heading);
    loop([target = engine::Handle<engine::Image>(fading)](bool forward) -> TweenComponent* {
        auto* image = target.Get();
        if (!image) return nullptr;
        return &Tween::Alpha(*image, forward ? 0.1f : 1.0f, 0.9f);
    });
    auto& fills = demo(4, "Fill");
    // The two images share a track without touching: the dial spans -76 to -44 and the bar -20 to
    // 80.
    auto& dial = square(fills, {-60, 0}, 32, colors::Warm);
    dial.Fill = engine::FillMethod::Radial360;
    auto& bar = square(fills, {30, 0}, 16, colors::Stamina);
    // The helper makes only squares, so the bar is widened afterwards.
    bar.GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta = {100, 16};
    bar.Fill = engine::FillMethod::Horizontal;
    // Each pass makes its own handle from the pointer, so the two loops stay independent.
    for (auto* image : {&dial, &bar})
        loop([target = engine::Handle<engine::Image>(*image)](bool forward) -> TweenComponent* {
            auto* filled = target.Get();
            if (!filled) return nullptr;
            return &Tween::FillAmount(*filled, forward ? 0.0f : 1.0f, forward ? 1.0f : 0.0f, 1.5f);
        });

    auto& buttons = Element(scene, "Buttons", section.GetTransform());
    // The last demo row ends at 52 * 4 + 44 = 252 and this row starts at 266, leaving a gap of 14.
    TopRow(buttons, ContentTop + 52 * 5 + 6, 80);
    auto& spring = Element(scene, "Spring", buttons.GetTransform());
    Column(spring, 0, 0.5f);
    MakeButton(scene, spring, "Spring", colors::Accent)
        .OnClick.AddListener([target = engine::Handle<GameObject>(spring)] {
            if (auto* object = target.Get()) ScaleSpring::Begin(*object, 1, 1.2f, 24, 1.5f);
        });
    auto& slide = Element(scene, "Panel", buttons.GetTransform());
    Column(slide, 0.5f, 1);
    // Unlike Spring, this button gets no listener here, so a click starts nothing until the caller
    // adds one.
    return MakeButton(scene, slide, "Panel", colors::Accent);
}

}  // namespace thornvale::gallery
