/*
 * Plays a shuffled playlist on one audio source. Start shuffles Music, plays the first track and,
 * unless Loop is set, starts MusicLoop, which moves _index on. Muffle and UnMuffle share the
 * _muffle flag with that routine, which waits on it before changing tracks.
 */
#include "game/MusicManager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/common/tweens/Tween.h"
#include "game/data/Profile.h"

namespace thornvale {
namespace {

// Without a loaded profile the volume is that of a default Settings.
float MusicVolume() { return Profile::Instance ? Profile::Instance->Settings.MusicVolume : Settings().MusicVolume; }

}  // namespace

engine::AudioSource& MusicManager::Source() const {
    if (auto* source = AudioSource.Get()) return *source;
    throw std::logic_error("The music manager of '" + GetGameObject().Name + "' has no audio source.");
}

void MusicManager::Start() {
    if (Music.empty()) {
        engine::Log::Error("The music manager of '" + GetGameObject().Name + "' has an empty playlist.");
        return;
    }
    // Fisher–Yates from the engine's random source: every order equally likely, and a seeded run
    // repeats its playlist.
    for (std::size_t i = Music.size() - 1; i > 0; --i)
        std::swap(Music[i], Music[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i) + 1))]);

    auto& source = Source();
    source.Clip = Music[_index];
    source.Loop = Loop;
    source.Play();
    if (!Loop) _loop = StartRoutine(MusicLoop());
    Tween::Volume(source, 0, MusicVolume(), SwitchTime);
}

engine::Routine MusicManager::MusicLoop() {
    for (;;) {
        // Wakes one fade before the end: a 180-second track waits 179 seconds, then fades for the
        // last one.
        co_await engine::Seconds(Music[_index]->Length - SwitchTime);
        while (_muffle) co_await engine::NextFrame();
        Tween::Volume(Source(), 0, SwitchTime);
        co_await engine::Seconds(SwitchTime);
        // Wraps to the start without a new shuffle; a single track follows itself.
        _index = (_index + 1) % static_cast<int>(Music.size());
        auto& source = Source();
        // The clip is swapped after the fade has had its full time, so the cut falls in silence.
        source.Stop();
        source.Clip = Music[_index];
        source.Loop = false;
        source.Play();
        Tween::Volume(source, MusicVolume(), SwitchTime);
    }
}

void MusicManager::Muffle() {
    _muffle = true;
    Tween::Volume(Source(), 0, SwitchTime);
}

void MusicManager::UnMuffle() {
    _muffle = false;
    Tween::Volume(Source(), MusicVolume(), SwitchTime);
}

// Emptying _loop as it is stopped leaves no handle to an ended routine.
void MusicManager::StopMusicLoop() { StopRoutine(std::exchange(_loop, {})); }

}  // namespace thornvale
