/*
 * Assembles the whole scene in code: first the camera with its background, post-processing and
 * Escape handling, then a canvas that the section builders fill one after another. Most builders
 * need just the scene and the canvas. The title bar also receives the post-processing component,
 * and the tweens section returns a button that is connected to the sliding panel once both exist.
 */
#include "app/game/gallery/GalleryScene.h"

#include "app/game/gallery/ControlsSectionBuilder.h"
#include "app/game/gallery/EscapeToTitle.h"
#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/HudSectionBuilder.h"
#include "app/game/gallery/ListsSectionBuilder.h"
#include "app/game/gallery/ShapesSectionBuilder.h"
#include "app/game/gallery/SlidingPanelBuilder.h"
#include "app/game/gallery/SpritesSectionBuilder.h"
#include "app/game/gallery/TextSectionBuilder.h"
#include "app/game/gallery/TitleBarBuilder.h"
#include "app/game/gallery/TweensSectionBuilder.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/PostProcess.h"
#include "engine/ui/Canvas.h"
#include "game/common/TweenPanel.h"

namespace thornvale {

void BuildGallery(engine::Scene& scene) {
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.AddComponent<engine::Camera>().BackgroundColor = gallery::palette::Background;
    auto& postProcess = cameraObject.AddComponent<engine::PostProcess>();
    cameraObject.AddComponent<gallery::EscapeToTitle>();

    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& canvas = canvasObject.GetTransform();

    gallery::TitleBarBuilder::Build(scene, canvas, postProcess);
    gallery::ControlsSectionBuilder::Build(scene, canvas);
    gallery::ListsSectionBuilder::Build(scene, canvas);
    gallery::TextSectionBuilder::Build(scene, canvas);
    gallery::ShapesSectionBuilder::Build(scene, canvas);
    gallery::SpritesSectionBuilder::Build(scene, canvas);
    // The button is kept because its listener needs the panel, which is not built until further
    // down.
    auto& panelButton = gallery::TweensSectionBuilder::Build(scene, canvas);
    gallery::HudSectionBuilder::Build(scene, canvas);
    auto& panel = gallery::SlidingPanelBuilder::Build(scene, canvas);
    // The listener holds a handle and not a reference, so a click after the panel is gone does
    // nothing.
    panelButton.OnClick.AddListener([target = engine::Handle<TweenPanel>(panel)] {
        auto* sliding = target.Get();
        if (!sliding) return;
        // Opening counts as open, so a click halfway through the slide turns the panel back
        // instead of being ignored.
        if (sliding->State == TweenPanelState::Opened || sliding->State == TweenPanelState::Opening) sliding->Hide();
        else sliding->Show();
    });
}

}  // namespace thornvale
