#pragma once
// The frame of the Gallery's sections: a titled section of the screen with its backdrop in the world,
// the world stage that keeps to it, captions, and the buttons and toggles the sections share.

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Toggle.h"

namespace thornvale::gallery {

// Where the content of a section starts below its top edge, under the heading.
constexpr float ContentTop = 62;
// The world content of a section sits this far (world units) below the section's centre, clear of
// the heading.
constexpr float WorldDrop = 0.3f;

inline const engine::AnimationCurve EaseInOut({{0, 0, 0, 0}, {1, 1, 0, 0}});

// A titled section of the screen: column 0..3, row 0 (top) or 1, spanning one or both rows, with
// its backdrop drawn in the world under it.
engine::GameObject& Section(engine::Scene& scene, engine::Transform& canvas, const std::string& title, int column,
                            int row, int rows = 1);
// A root object of the world that keeps to the section's centre, WorldDrop below it.
engine::GameObject& WorldStage(engine::Scene& scene, engine::GameObject& section, const std::string& name);
// A caption under a world exhibit at `at` (world units from the stage's centre).
void Caption(engine::Scene& scene, engine::GameObject& section, const std::string& text, engine::Vector2 at);
engine::GameObject& Child(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                          engine::Vector2 position);
engine::Button& MakeButton(engine::Scene& scene, engine::GameObject& object, const std::string& text,
                           engine::Color color);
// A box with a checkmark and a label on its right; the whole row takes the tap.
engine::Toggle& MakeToggle(engine::Scene& scene, engine::GameObject& object, const std::string& text);

}  // namespace thornvale::gallery
