#pragma once
// Plays clips: one current clip (Play, Stop, Loop) and any number of one-shots. Volume and Pitch
// act at once on what is playing, one-shots included. Sound goes through AudioDevice::Current; a
// source plays only while active and enabled, and its sounds stop when it is disabled or destroyed.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

class AudioSource : public Component {
public:
    std::shared_ptr<const AudioClip> Clip;
    bool Loop = false;

    float Volume() const { return _volume; }
    // Clamped to 0 to 1.
    void SetVolume(float volume);
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);

    // Starts Clip from its beginning, replacing what Clip played before.
    void Play();
    void PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale = 1);
    // Stops Clip and the one-shots.
    void Stop();
    // The current clip is playing (one-shots do not count).
    bool IsPlaying() const;

protected:
    void OnDisable() override;

private:
    struct OneShot {
        std::uint32_t Channel;
        float VolumeScale;
    };

    float _volume = 1;
    float _pitch = 1;
    std::uint32_t _channel = 0;
    std::vector<OneShot> _oneShots;
};

}  // namespace engine
