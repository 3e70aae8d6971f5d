#pragma once
// The background music of a scene: a shuffled playlist played track after track, each switch a
// one-second fade out and a one-second fade in through silence (the fade out starting one second
// before the track ends), or, with Loop, the first track of the shuffle looping for ever. Muffling
// fades the music out and holds the playlist on its current track until UnMuffle. Volumes come from
// the current profile's settings. The live manager is Instance: the one created last.

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/SceneSingleton.h"

namespace thornvale {

class MusicManager : public engine::Component, public SceneSingleton<MusicManager> {
public:
    MusicManager() : SceneSingleton(this) {}

    std::vector<std::shared_ptr<const engine::AudioClip>> Music;
    engine::Handle<engine::AudioSource> AudioSource;
    bool Loop = false;

private:
    int _index = 0;
    bool _muffle = false;

public:
    static constexpr float SwitchTime = 1.0f;

    // Sets the muffle and fades the music to silence over SwitchTime.
    void Muffle();
    // Clears the muffle and fades the music to the MusicVolume setting over SwitchTime.
    void UnMuffle();
    // Ends the playlist loop; the track playing goes on (a story dialog plays its own melody).
    void StopMusicLoop();

    // The playlist loop; the manager starts it itself.
    engine::Routine MusicLoop();

protected:
    void Start() override;

private:
    engine::AudioSource& Source() const;

    engine::RoutineHandle _loop;
};

}  // namespace thornvale
