#pragma once
// The game's composition root: the one place that makes a scene manager run Thornvale. The
// executable, the tool's sync, the tests that need a running game and the benchmarks all start
// here, so each runs the frame the player's game runs.

#include "engine/core/SceneManager.h"

namespace thornvale {

// What a run starts from: a fresh run (ResetRunState), or the statics its caller has already set for
// it (the tool's battle commands choose the balance data, the hero and the chance rolls first).
enum class RunStatics { Reset, Keep };

// Starts the run, registers the game's scenes (Scenes.h) and adds the stages
// of the frame, in this order:
//   input "pointer"     routes the frame's pointer events to the interface of the active scene
//   frame "layout"      lays the interface out, so it is current on frames that draw nothing too
//         "tweens"      advances the tweens of both clocks
//         "animators"   advances the animators of the active scene on the scaled clock
//         "characters"  poses the kit's characters of the active scene from their animators
//         "monsters"    poses the kit's monsters likewise
//         "http"        hands finished requests to their callbacks
//         "analytics"   sends and retries the collector's events
//         "ads"         tells the ad listeners what the simulated ad service did (InstallAds.h:
//                       where no store service was installed before, the simulated one is)
// The runner adds its "render" stage after these. Extra scenes (the developer's Gallery, a
// test's own) are registered on the manager afterwards.
void InstallGame(engine::SceneManager& manager, RunStatics statics = RunStatics::Reset);

// The stages from "pointer" to "characters" above, which the dress-up app's frame runs too.
void InstallInterfaceStages(engine::SceneManager& manager);

}  // namespace thornvale
