/*
 * Fixes which screens each scene gets and in what order they are built. The frame comes first,
 * since each screen's builder takes it, and a screen that others return to comes before them.
 * Links that a builder does not take as an argument are set here on the screen it returns.
 */
#include "game/interface/Screens.h"

#include "engine/audio/AudioSource.h"
#include "game/MusicManager.h"
#include "game/SfxManager.h"
#include "game/SoundAssets.h"
#include "game/interface/AdRewardBuilder.h"
#include "game/interface/HeroGuideBuilder.h"
#include "game/interface/HeroSelectBuilder.h"
#include "game/interface/InventoryBuilder.h"
#include "game/interface/LevelRewardBuilder.h"
#include "game/interface/MapBuilder.h"
#include "game/interface/MenuBackground.h"
#include "game/interface/MenuBuilder.h"
#include "game/interface/PauseMenuBuilder.h"
#include "game/interface/QuestsBuilder.h"
#include "game/interface/ScreenFrame.h"
#include "game/interface/SettingsScreenBuilder.h"
#include "game/interface/TraderBuilder.h"

namespace thornvale {

void BuildMusic(engine::Scene& scene) {
    auto& music = scene.CreateObject("Music");
    auto& musicManager = music.AddComponent<MusicManager>();
    // The source is stored on the manager because the settings screen reaches it through there to
    // change the volume of the music.
    musicManager.AudioSource = music.AddComponent<engine::AudioSource>();
    SoundAssets::Fill(musicManager);
    auto& sfx = scene.CreateObject("Sfx");
    auto& sfxManager = sfx.AddComponent<SfxManager>();
    sfxManager.AudioSource = sfx.AddComponent<engine::AudioSource>();
    SoundAssets::Fill(sfxManager);
}

void BuildMainScreens(engine::Scene& scene) {
    BuildMenuBackground(scene);
    BuildMusic(scene);
    const ScreenFrame frame = ScreenFrame::Build(scene);
    auto& menu = MenuBuilder::Build(frame);
    // Menu before map, and map before the rest: the map returns to the menu, while inventory,
    // trader and quests are given the map to return to.
    auto& map = MapBuilder::Build(frame, menu);
    InventoryBuilder::Build(frame, map);
    TraderBuilder::Build(frame, map);
    SettingsScreenBuilder::Build(frame);
    // The button belongs to the map, but Quests holds the handle that shows or hides it.
    QuestsBuilder::Build(frame, map).QuestsButton = map.QuestsButton;
    HeroSelectBuilder::Build(frame, menu);
    HeroGuideBuilder::Build(frame).ReturnTo = map;
}

void BuildBattleScreens(engine::Scene& scene) {
    BuildMusic(scene);
    const ScreenFrame frame = ScreenFrame::Build(scene);
    AdRewardBuilder::Build(frame);
    PauseMenuBuilder::Build(frame);
    LevelRewardBuilder::Build(frame);
}

}  // namespace thornvale
