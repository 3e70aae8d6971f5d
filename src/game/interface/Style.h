#pragma once
// The look every screen shares: the palette (a forest at dusk: deep violet night, warm gold, cream
// text), the type scale, the sizes of touch controls, and the builders of the common pieces
// (labels, buttons, panels, sliders, choice buttons, close buttons, columns and rows, overlays,
// panel tweens). Sizes are reference pixels of a 1000-pixel-tall canvas; every control is at least a
// thumb (88) tall.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Padding.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace thornvale {

class Fade;
class TweenPanel;

class Style {
public:
    // Palette.
    static constexpr engine::Color Ink = engine::Color::FromBytes(20, 14, 34);
    static constexpr engine::Color PanelFill = engine::Color::FromBytes(38, 29, 64);
    static constexpr engine::Color PanelEdge = engine::Color::FromBytes(201, 164, 92);
    static constexpr engine::Color PanelInset = engine::Color::FromBytes(26, 19, 46);
    // An item tile: lighter than the panel it lies on, so the pictures' dark outlines read.
    static constexpr engine::Color TileFace = engine::Color::FromBytes(52, 40, 84);
    static constexpr engine::Color Gold = engine::Color::FromBytes(236, 178, 72);
    static constexpr engine::Color GoldShade = engine::Color::FromBytes(150, 92, 32);
    // A chosen option: deep enough for cream text.
    static constexpr engine::Color Amber = engine::Color::FromBytes(190, 122, 44);
    static constexpr engine::Color Plum = engine::Color::FromBytes(84, 66, 132);
    static constexpr engine::Color PlumShade = engine::Color::FromBytes(40, 30, 70);
    static constexpr engine::Color PlumEdge = engine::Color::FromBytes(150, 132, 200);
    static constexpr engine::Color Ember = engine::Color::FromBytes(190, 72, 66);
    static constexpr engine::Color EmberShade = engine::Color::FromBytes(104, 32, 36);
    static constexpr engine::Color Cream = engine::Color::FromBytes(255, 243, 214);
    static constexpr engine::Color Muted = engine::Color::FromBytes(196, 182, 222);
    static constexpr engine::Color TitleGold = engine::Color::FromBytes(255, 214, 120);

    // Type scale.
    static constexpr int TitleSize = 132;
    static constexpr int HeadingSize = 64;
    static constexpr int ButtonTextSize = 46;
    static constexpr int BodySize = 40;
    static constexpr int SmallSize = 28;

    // Sizes.
    static constexpr float ButtonHeight = 112;
    static constexpr engine::Vector2 ButtonSize{480, ButtonHeight};
    static constexpr engine::Vector2 DialogButtonSize{300, ButtonHeight};
    static constexpr float CornerRadius = 30;
    static constexpr float PanelRadius = 44;
    static constexpr float Gap = 24;
    static constexpr float SliderHeight = 96;
    static constexpr float SliderTrack = 24;
    static constexpr float SliderKnob = 68;
    // How far a button's face stands above its shadow.
    static constexpr float Lift = 8;
    static constexpr float CloseSize = 88;
    // Room between a panel's frame and what it holds.
    static constexpr float PanelPad = 56;
    // The message box: taller and wider than the panels of the screens it opens over.
    static constexpr engine::Vector2 DialogBoxSize{920, 600};
    // The drawn title of the game, where the title menu and the comic's end show it.
    static constexpr engine::Vector2 LogoSize{1000, 250};

    // Overlays: blackout screens switch under a full blackout; modal screens open over a dimmer.
    static constexpr float BlackoutDuration = 0.25f;
    static constexpr float DimmerAlpha = 0.6f;
    static constexpr float DimmerDuration = 0.2f;

    enum class ButtonKind { Primary, Secondary, Danger };

    // An overlay canvas, drawn above canvases of lower order.
    static engine::GameObject& Canvas(engine::Scene& scene, const std::string& name, int sortOrder);
    // An element hung at `anchor` (0..1 of the parent) with `size`.
    static engine::GameObject& Element(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                       engine::Vector2 size);
    // An element filling its parent.
    static engine::GameObject& Fill(engine::Transform& parent, const std::string& name);
    // A label in the current language that follows language switches; an empty key leaves the text
    // to its owner.
    static engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& key, int size,
                               engine::Vector2 anchor, engine::Vector2 area, engine::Color color = Cream);
    // A raised rounded button with a localised caption.
    static engine::Button& Button(engine::Transform& parent, const std::string& name, const std::string& key,
                                  ButtonKind kind, engine::Vector2 anchor, engine::Vector2 size = ButtonSize);
    // A framed rounded panel.
    static engine::GameObject& Panel(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                     engine::Vector2 size);
    // A slider with a gold fill and a round knob; the whole row height takes the thumb.
    static engine::Slider& Slider(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                  float width, float min = 0, float max = 1, bool wholeNumbers = false);
    // One of a group of choices: gold while on.
    static engine::Toggle& Choice(engine::Transform& parent, const std::string& name, const std::string& text,
                                  engine::Vector2 anchor, engine::Vector2 size, engine::ToggleGroup& group);
    // The round close control in the top-right corner of a panel: a cross on a secondary face.
    static engine::Button& CloseButton(engine::Transform& panel);
    // An element of `size` whose children stand in a column, or in a row, `spacing` apart, the run of
    // them in its middle.
    static engine::StackLayout& Column(engine::Transform& parent, const std::string& name, engine::Vector2 size,
                                       float spacing);
    static engine::StackLayout& Row(engine::Transform& parent, const std::string& name, engine::Vector2 size,
                                    float spacing);
    // A column filling the parent inside `padding`, the run of rows in the middle: what a panel holds.
    static engine::StackLayout& Content(engine::Transform& parent, engine::Padding padding, float spacing);
    // Sets an element's anchors, pivot, size beyond the anchors' span and its offset from the pivot's
    // point of them.
    static void Place(engine::GameObject& object, engine::Vector2 anchorMin, engine::Vector2 anchorMax,
                      engine::Vector2 pivot, engine::Vector2 size, engine::Vector2 position);
    // A full-screen overlay, down and inactive until shown.
    static Fade& Overlay(engine::Transform& parent, const std::string& name, float alpha, float duration,
                         bool leave = false);
    // The pop-in of a dialog-like panel: it rises a little, grows and fades in.
    static TweenPanel& PopIn(engine::GameObject& panel);
};

}  // namespace thornvale
