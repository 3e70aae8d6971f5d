#pragma once
// The screens each scene builder adds after the common start-up objects, on the frame every scene
// with screens has (ScreenFrame: the screens' canvas, the blackout, the navigator, the message box).
// Each screen is made by the builder beside its class: `XBuilder::Build(const ScreenFrame&)` in
// XBuilder.h/.cpp next to X.h/.cpp makes screen X under the frame's screens and returns it (Menu and
// MenuBuilder, SettingsScreen and SettingsScreenBuilder, ...). A modal screen starts from
// ModalScreen; rows and columns are StackLayouts (Style::Column, Style::Row, Style::Content).
//   "Main":   the painted backdrop, the music, the title menu, the map, the inventory with the skill
//             tree, the trader, the quests, the hero selection, the settings screen and the guide.
//   "Battle": the music, the ad button with its reward screen, a pause button, the pause screen and
//             the level-reward screen.

#include "engine/core/Scene.h"

namespace thornvale {

void BuildMainScreens(engine::Scene& scene);
void BuildBattleScreens(engine::Scene& scene);
// The music manager with the scene's music and the sound effects manager.
void BuildMusic(engine::Scene& scene);

}  // namespace thornvale
