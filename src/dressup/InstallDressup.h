#pragma once
// The dress-up mode's composition root: the one place that makes a scene manager run the mode.
// The executable and the tests that need the running mode start here.

#include "engine/core/SceneManager.h"

namespace thornvale::dressup {

// Registers the mode's scenes ("Pinafold", "Constructor") and adds the stages of its frame, in
// this order:
//   input "pointer"   routes the frame's pointer events to the interface of the active scene
//   frame "layout"    lays the interface out
//         "tweens"    advances the tweens of both clocks
//         "animators" advances the animators (the character's idle and walk)
//         "characters" poses the kit's characters from their animators
//         "ads"       tells the ad listeners what the simulated ad service did, the game's own
//                     (game/InstallAds.h: installed where no store service was installed before)
// and installs the desktop's gallery and share sheet over the mode's pictures folder.
// The runner adds its "render" stage after these.
void InstallDressup(engine::SceneManager& manager);

}  // namespace thornvale::dressup
