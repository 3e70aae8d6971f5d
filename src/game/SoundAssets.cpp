/*
 * Loads audio clips through the clip cache and hands them to the music and sound managers.
 * MusicManager::Start reads Music and Loop, so its Fill must run before that.
 */
#include "game/SoundAssets.h"

#include "engine/audio/AudioClipCache.h"
#include "game/MusicManager.h"
#include "game/SfxManager.h"

namespace thornvale {
namespace {

// A folder already set on the manager is kept; the standard one fills in for an empty name.
void Default(std::string& folder, const char* standard) {
    if (folder.empty()) folder = standard;
}

}  // namespace

void SoundAssets::Fill(MusicManager& music, const std::string& folder) {
    music.Music = engine::AudioClipCache::LoadFolder(folder);
    // The playlist's fade through silence is for changing tracks: a folder of one track (the title's)
    // would dip at every pass, so it loops seamlessly instead.
    music.Loop = music.Music.size() == 1;
}

void SoundAssets::Fill(SfxManager& sfx) {
    using engine::AudioClipCache;
    // The defaults come before the loads below, which read these same folder fields.
    Default(sfx.ItemDropSoundsFolder, "Sounds/ItemDrop");
    Default(sfx.ItemTakeSoundsFolder, "Sounds/ItemTake");
    Default(sfx.ItemConsumeSoundsFolder, "Sounds/ItemConsume");
    Default(sfx.MonsterDeathSoundsFolder, "Sounds/MonsterDeath");
    sfx.ItemDrop = AudioClipCache::LoadFolder(sfx.ItemDropSoundsFolder);
    sfx.ItemTake = AudioClipCache::LoadFolder(sfx.ItemTakeSoundsFolder);
    sfx.ItemConsume = AudioClipCache::LoadFolder(sfx.ItemConsumeSoundsFolder);
    sfx.Death = AudioClipCache::LoadFolder(sfx.MonsterDeathSoundsFolder);
    // Lost first, won second: OnLevelComplete uses index 0 for failure and 1 for success.
    sfx.LevelComplete = {AudioClipCache::Get("Sounds/LevelLost.ogg"), AudioClipCache::Get("Sounds/LevelWon.ogg")};
    sfx.LearnSkill = AudioClipCache::Get("Sounds/LearnSkill.ogg");
    sfx.BossMusic = AudioClipCache::Get("Sounds/BossMusic.ogg");
    sfx.CompleteQuest = AudioClipCache::Get("Sounds/CompleteQuest.ogg");
}

// The name is a subfolder: "Hit" loads the clips of Sounds/Fx/Hit.
std::vector<SoundAssets::ClipPtr> SoundAssets::Fx(std::string_view name) {
    return engine::AudioClipCache::LoadFolder("Sounds/Fx/" + std::string(name));
}

SoundAssets::ClipPtr SoundAssets::Clip(const std::string& path) { return engine::AudioClipCache::Get(path); }

}  // namespace thornvale
