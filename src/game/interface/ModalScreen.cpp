/*
 * Gives a screen its modal traits: the flag that Navigator's back key looks for, a dimmer in place
 * of the blackout, and a panel that pops in. Create runs SetUp before any panel exists.
 */
#include "game/interface/ModalScreen.h"

#include "game/interface/Fade.h"

namespace thornvale {

void ModalScreen::SetUp(BaseInterface& screen) {
    screen.Modal = true;
    screen.Blackout = false;
    screen.Fade = Style::Overlay(screen.GetTransform(), "Dimmer", Style::DimmerAlpha, Style::DimmerDuration);
}

engine::GameObject& ModalScreen::FramedPanel(BaseInterface& screen, engine::Vector2 size) {
    auto& panel = Style::Panel(screen.GetTransform(), "Panel", {0.5f, 0.5f}, size);
    UsePanel(screen, panel);
    return panel;
}

void ModalScreen::UsePanel(BaseInterface& screen, engine::GameObject& panel) {
    Style::PopIn(panel);
    screen.Panel = panel;
}

}  // namespace thornvale
