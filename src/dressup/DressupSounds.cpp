/*
 * Fetches its clips once at the start, loops the music on one source and plays short effects over
 * it on another. A missing source or clip leaves that sound silent.
 */
#include "dressup/DressupSounds.h"

#include "dressup/DressupProfile.h"
#include "dressup/DressupSettings.h"
#include "engine/audio/AudioClipCache.h"
#include "game/SoundAssets.h"

namespace thornvale::dressup {

void DressupSounds::Start() {
    _coin = engine::AudioClipCache::Get(SoundAssets::Coin);
    _shutter = engine::AudioClipCache::Get(SoundAssets::Shutter);
    if (auto* music = Music.Get()) {
        // The bard's jig: light enough to dress to.
        music->Clip = engine::AudioClipCache::Get(SoundAssets::BardMelody);
        music->Loop = true;
        // DressupSettings::Start derives the same level from the profile, so either may run first.
        // A saved 0.6 plays at 0.3.
        SetMusicLevel(DressupSettings::MusicLevel(DressupProfile::Instance().MusicVolume));
        if (music->Clip) music->Play();
    }
}

void DressupSounds::SetMusicLevel(float level) {
    if (auto* music = Music.Get()) music->SetVolume(level);
}

void DressupSounds::Coin() {
    if (auto* effects = Effects.Get(); effects && _coin) effects->PlayOneShot(_coin);
}

void DressupSounds::Shutter() {
    if (auto* effects = Effects.Get(); effects && _shutter) effects->PlayOneShot(_shutter);
}

}  // namespace thornvale::dressup
