#pragma once
// The game's scenes by name: "Main", "Battle", "StoryComics" and "StoryDialog", and the developer's
// "MonsterTest". Every builder makes the start-up object first, so the Engine component's start-up
// has run before anything else the builder makes is created.

#include "engine/core/SceneManager.h"

namespace thornvale {

void RegisterScenes(engine::SceneManager& manager);

// What every scene begins with: the start-up object (remote parameters and Engine), then the main
// camera with its post-processing pass and the quality manager that switches it. A scene builder
// calls this before making anything else.
void BuildCommon(engine::Scene& scene);

}  // namespace thornvale
