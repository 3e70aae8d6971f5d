#pragma once
// The dress-up mode's look in its two themes, blue and pink: one colour per role and theme, and the
// builders of its themed pieces (boxes, buttons, panels, choices). Every themed graphic carries a
// ThemeLink, so switching the theme recolours the whole interface. Sizes are reference pixels of
// the 1000-pixel-tall canvas, as in the game.

#include <string>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector2.h"
#include "engine/kits/Brightkeep.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

#include "game/enums/TweenDirection.h"

namespace thornvale {
class RoundedBox;
class TweenPanel;
}  // namespace thornvale

namespace thornvale::dressup {

enum class ThemeRole { Backdrop, Panel, PanelEdge, Button, ButtonEdge, Accent, Text, Cell };

class DressupStyle {
public:
    static constexpr int ThemeCount = 2;
    static constexpr int HeadingSize = 48;
    static constexpr int BodySize = 34;
    static constexpr int SmallSize = 24;
    static constexpr float ButtonHeight = 88;
    static constexpr float Gap = 16;
    static constexpr float Radius = 24;

    static engine::Color Colour(ThemeRole role, int theme);
    // The world behind the character, one per theme.
    static engine::Color CameraBackground(int theme);

    // A rounded box of `role` on the object, following the theme.
    // A screen's panel that slides in from off the screen's edge in that direction, easing out; it
    // starts hidden.
    static TweenPanel& Slide(engine::GameObject& panel, TweenDirection direction);
    // A piece of the character kit's art in the room given, its aspect kept and enlarged at most
    // mostEnlarged times (small pieces stay sharp): the base tinted, its ink above. The base image
    // (or the ink, for a piece wholly in ink); null when the piece has neither.
    static engine::Image* Picture(engine::Transform& parent, const engine::LayeredSprite& piece, engine::Color tint,
                                  engine::Vector2 room, float mostEnlarged);
    static RoundedBox& Box(engine::GameObject& object, ThemeRole role, bool takesPointer = true);
    static engine::GameObject& Panel(engine::Transform& parent, const std::string& name, engine::Vector2 anchor,
                                     engine::Vector2 size);
    // A localised label in the theme's text colour; an empty key leaves the text to its owner.
    static engine::Text& Label(engine::Transform& parent, const std::string& name, const std::string& key, int size,
                               engine::Vector2 anchor, engine::Vector2 area);
    static engine::Button& Button(engine::Transform& parent, const std::string& name, const std::string& key,
                                  engine::Vector2 anchor, engine::Vector2 size, bool accent = false,
                                  int textSize = BodySize);
    // One of a group of choices: the accent colour while on.
    static engine::Toggle& Choice(engine::Transform& parent, const std::string& name, const std::string& key,
                                  engine::Vector2 anchor, engine::Vector2 size, engine::ToggleGroup& group);
};

}  // namespace thornvale::dressup
