#pragma once
// What sound goes through: decoded clips played on channels. The SDL_mixer device plays them on a
// device; the silent device (the default, headless and in tests) only keeps time, so whether a
// channel still plays is the same on every run. Pitch is a playback-rate factor: it shortens or
// lengthens the sound as well as raising or lowering it.

#include <cstdint>
#include <filesystem>
#include <memory>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioDevice {
public:
    // Names one playing of a clip; 0 names none, and a channel whose sound ended stays dead even
    // when the device reuses its voice.
    using Channel = std::uint32_t;

    // The pitch range the devices honour; a pitch outside it is clamped.
    static constexpr float MinPitch = 0.1f;
    static constexpr float MaxPitch = 4.0f;

    virtual ~AudioDevice() = default;

    // The sound of a WAV or OGG file, named after the file without its extension; null, with an
    // error logged, when it cannot be read.
    virtual std::shared_ptr<AudioClip> Load(const std::filesystem::path& path) = 0;
    // Starts a clip of this device; 0 when it cannot play. Volume is 0 to 1.
    virtual Channel Play(const AudioClip& clip, float volume, float pitch, bool loop) = 0;
    // Calls on channel 0 or a channel that ended do nothing.
    virtual void Stop(Channel channel) = 0;
    virtual void SetVolume(Channel channel, float volume) = 0;
    virtual void SetPitch(Channel channel, float pitch) = 0;
    virtual bool IsPlaying(Channel channel) const = 0;
    // Holds every channel where it is, or lets them go on.
    virtual void SetPaused(bool paused) = 0;

    // The installed device, else the silent one. The first call makes the application going to the
    // background pause all sound (AudioListener).
    static AudioDevice& Current();
    // Not owned: the platform keeps it alive while installed. Null goes back to the silent device.
    // Clips of the previous device are dropped from the clip cache.
    static void SetCurrent(AudioDevice* device);
};

}  // namespace engine
