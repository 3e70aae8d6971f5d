/*
 * Creates the objects that the screens share and returns references to them, so a frame is valid
 * only as long as its scene's objects.
 */
#include "game/interface/ScreenFrame.h"

#include "game/interface/DialogBuilder.h"
#include "game/interface/Navigator.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

constexpr int ScreensOrder = 0;
constexpr int BlackoutOrder = 50;

}  // namespace

ScreenFrame ScreenFrame::Build(engine::Scene& scene) {
    auto& screens = Style::Canvas(scene, "Screens", ScreensOrder);
    auto& overlay = Style::Canvas(scene, "Overlay Canvas", BlackoutOrder);
    auto& blackout = Style::Overlay(overlay.GetTransform(), "Blackout", 1, Style::BlackoutDuration);
    // The navigator and the screens' builders get this same blackout.
    scene.CreateObject("Navigator").AddComponent<Navigator>().Fade = blackout;
    DialogBuilder::Build(scene);
    return {screens.GetTransform(), blackout};
}

}  // namespace thornvale
