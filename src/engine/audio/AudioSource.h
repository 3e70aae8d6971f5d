#pragma once
// Plays clips: one current clip (Play, Stop, Loop) and any number of one-shots. Volume and Pitch
// act at once on what is playing, one-shots included.

#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    bool Loop = false;

    float Volume() const { return _volume; }
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    void Stop();
    // The current clip is playing (one-shots do not count).
    bool IsPlaying() const;

private:
    float _volume = 1;
    float _pitch = 1;
};

}  // namespace engine
