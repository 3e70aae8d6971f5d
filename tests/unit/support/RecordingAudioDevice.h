#pragma once
// The silent audio device, installed while it lives, that also notes what was played and the last
// volume each channel was given.

#include <map>
#include <string>
#include <vector>

#include "engine/audio/AudioDevice.h"
#include "engine/audio/SilentAudioDevice.h"

namespace testsupport {

class RecordingAudioDevice : public engine::SilentAudioDevice {
public:
    RecordingAudioDevice() { engine::AudioDevice::SetCurrent(this); }
    ~RecordingAudioDevice() override { engine::AudioDevice::SetCurrent(nullptr); }
    RecordingAudioDevice(const RecordingAudioDevice&) = delete;
    RecordingAudioDevice& operator=(const RecordingAudioDevice&) = delete;

    Channel Play(const engine::AudioClip& clip, float volume, float pitch, bool loop) override {
        Played.push_back(clip.Name);
        Channel channel = SilentAudioDevice::Play(clip, volume, pitch, loop);
        Volumes[channel] = volume;
        return channel;
    }
    void SetVolume(Channel channel, float volume) override {
        if (Volumes.contains(channel)) Volumes[channel] = volume;
    }

    std::vector<std::string> Played;
    std::map<Channel, float> Volumes;
};

}  // namespace testsupport
