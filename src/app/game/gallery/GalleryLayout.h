#pragma once
// What the Gallery scene is built from: its palette, layout helpers for its interface, and the
// pictures it draws from vector shapes.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"
#include "engine/render/DrawList.h"
#include "engine/render/Sprite.h"
#include "engine/render/TextAlignment.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/tweens/TweenComponent.h"

namespace thornvale::gallery {

namespace palette {
constexpr engine::Color Background = engine::Color::FromBytes(20, 24, 34);
constexpr engine::Color Panel = engine::Color::FromBytes(33, 40, 55);
constexpr engine::Color PanelEdge = engine::Color::FromBytes(62, 74, 98);
constexpr engine::Color Inset = engine::Color::FromBytes(24, 29, 41);
constexpr engine::Color Heading = engine::Color::FromBytes(240, 196, 90);
constexpr engine::Color Ink = engine::Color::FromBytes(226, 231, 240);
constexpr engine::Color Muted = engine::Color::FromBytes(140, 152, 176);
constexpr engine::Color Accent = engine::Color::FromBytes(66, 134, 214);
constexpr engine::Color Warm = engine::Color::FromBytes(236, 120, 72);
constexpr engine::Color Health = engine::Color::FromBytes(206, 64, 64);
constexpr engine::Color Stamina = engine::Color::FromBytes(80, 186, 112);
}  // namespace palette

// Inner padding of a section, in reference pixels.
constexpr float Pad = 16;

// An interface element under the parent.
engine::GameObject& Element(engine::Scene& scene, std::string name, engine::Transform& parent);
// Anchored to the top of its parent, stretched across it minus the insets, `top` below its top edge.
engine::RectTransform& TopRow(engine::GameObject& object, float top, float height, float left = Pad, float right = Pad);
// The part from..to (0..1) of the parent's width, its full height, with `gap` between neighbours.
engine::RectTransform& Column(engine::GameObject& object, float from, float to, float gap = 12);
// Fixed size, its centre at `position` from the parent's centre.
engine::RectTransform& Centred(engine::GameObject& object, engine::Vector2 position, engine::Vector2 size);

engine::Image& Fill(engine::GameObject& object, engine::Color color);
// A label filling its parent (it takes no pointer, so taps reach the control under it).
engine::Text& Label(engine::Scene& scene, engine::Transform& parent, std::string text, int size,
                    engine::TextAlignment alignment = engine::TextAlignment::Left, engine::Color color = palette::Ink);

// A picture drawn by `draw` (pixels of a width x height box, y downwards) through the render
// device; null without one (benchmarks, unit tests), where images fall back to flat colour.
std::shared_ptr<const engine::Sprite> Picture(const std::string& name, int width, int height,
                                              const std::function<void(engine::DrawList&)>& draw,
                                              float pixelsPerUnit = 100);

// Starts the tween `start` makes for the direction, and again the other way each time it ends; a
// null tween (its target gone) ends the loop.
void PingPong(std::function<TweenComponent*(bool forward)> start, bool forward = true);

}  // namespace thornvale::gallery
