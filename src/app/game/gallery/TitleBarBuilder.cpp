/*
 * Builds a bar of three parts side by side: the title, a switch for the post-processing pass and
 * the frame rate. The switch acts on the pass it is given through a handle, and the frame rate
 * part pairs a monitor with a component that can bring it back.
 */
#include "app/game/gallery/TitleBarBuilder.h"

#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GallerySection.h"
#include "engine/render/PostProcess.h"
#include "game/common/FpsMonitor.h"
#include "game/common/FpsMonitorSwitch.h"

namespace thornvale::gallery {

using engine::Scene;
using engine::TextAlignment;
using engine::Transform;
namespace colors = palette;

void TitleBarBuilder::Build(Scene& scene, Transform& canvas, engine::PostProcess& postProcess) {
    auto& bar = Element(scene, "Title bar", canvas);
    TopRow(bar, 14, 64, 24, 24);
    auto& titleArea = Element(scene, "Title", bar.GetTransform());
    // The three columns meet at 0.46 and 0.72, so widening one means moving its neighbour's edge
    // too.
    Column(titleArea, 0, 0.46f);
    auto& title = Label(scene, titleArea.GetTransform(),
                        "Thornvale <color=#F0C45A>gallery</color> · <color=#8FD3FF>галерея</color>", 38);
    title.Bold = true;
    title.ShadowOffset = {2, -2};

    auto& post = Element(scene, "Post-processing", bar.GetTransform());
    Column(post, 0.46f, 0.72f);
    auto& toggle = MakeToggle(scene, post, "Post-processing");
    // This only shows the switch as on and leaves the pass alone, so the pass should already be
    // enabled when the bar is built.
    toggle.SetIsOnWithoutNotify(true);
    toggle.OnValueChanged.AddListener([pass = engine::Handle<engine::PostProcess>(postProcess)](bool on) {
        if (auto* effect = pass.Get()) effect->SetEnabled(on);
    });

    auto& rate = Element(scene, "Frame rate", bar.GetTransform());
    Column(rate, 0.72f, 1);
    Label(scene, rate.GetTransform(), "F · frame rate", 22, TextAlignment::Left, colors::Muted);
    // The number and its monitor share a child object, so hiding that object leaves the hint
    // beside it visible.
    auto& monitorObject = scene.CreateObject("Fps", &rate.GetTransform());
    auto& monitorText = Label(scene, monitorObject.GetTransform(), "", 26, TextAlignment::Right);
    monitorText.Bold = true;
    auto& monitor = monitorObject.AddComponent<FpsMonitor>();
    monitor.Text = monitorText;
    // The monitor hides its own object when it starts; the switch sits on the part that stays shown.
    rate.AddComponent<FpsMonitorSwitch>().Monitor = monitorObject;
}

}  // namespace thornvale::gallery
