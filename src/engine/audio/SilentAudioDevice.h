#pragma once
// The audio device of headless runs and tests: no output, but every channel plays for its clip's
// length over its pitch on the real clock of Time (which a fixed step drives), held while paused.
// Looping channels play until stopped. Loading reads only the file's header for the length.

#include <map>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SilentAudioDevice : public AudioDevice {
public:
    std::shared_ptr<AudioClip> Load(const std::filesystem::path& path) override;
    Channel Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(Channel channel) override;
    void SetVolume(Channel channel, float volume) override;
    void SetPitch(Channel channel, float pitch) override;
    bool IsPlaying(Channel channel) const override;
    void SetPaused(bool paused) override;

private:
    struct Voice {
        float Length = 0;
        bool Loop = false;
        float Pitch = 1;
        // Clip seconds played up to Since (real time).
        double Position = 0;
        double Since = 0;
    };

    // Brings the voice's position up to now.
    void CatchUp(Voice& voice) const;

    mutable std::map<Channel, Voice> _voices;
    Channel _lastChannel = 0;
    std::uint32_t _lastClip = 0;
    bool _paused = false;
};

}  // namespace engine
