/*
 * Turns a component's settings into calls on the current audio device, remembering just the
 * channel numbers it gets back. The main clip has one channel, replaced on each start, while
 * one-shots collect in a list with their own volume scales. Setters store the value first and then
 * push it to both, so it also applies to sounds started later.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>
#include <utility>

#include "engine/audio/AudioDevice.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace engine {

void AudioSource::SetVolume(float volume) {
    _volume = std::clamp(volume, 0.0f, 1.0f);
    auto& device = AudioDevice::Current();
    device.SetVolume(_channel, _volume);
    // The scale is kept per shot so it survives volume changes: source volume 0.5 with scale 0.5
    // plays at 0.25.
    for (const auto& shot : _oneShots) device.SetVolume(shot.Channel, _volume * shot.VolumeScale);
}

void AudioSource::SetPitch(float pitch) {
    _pitch = pitch;
    auto& device = AudioDevice::Current();
    device.SetPitch(_channel, _pitch);
    for (const auto& shot : _oneShots) device.SetPitch(shot.Channel, _pitch);
}

void AudioSource::Play() {
    auto& device = AudioDevice::Current();
    // Zeroing the channel before the checks below means an early return leaves no stale number
    // behind.
    device.Stop(std::exchange(_channel, 0));
    if (!Clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("The audio source of '" + GetGameObject().Name + "' is disabled and cannot play.");
        return;
    }
    _channel = device.Play(*Clip, _volume, _pitch, Loop);
}

void AudioSource::PlayOneShot(std::shared_ptr<const AudioClip> clip, float volumeScale) {
    if (!clip) return;
    if (!IsActiveAndEnabled()) {
        Log::Warning("The audio source of '" + GetGameObject().Name + "' is disabled and cannot play.");
        return;
    }
    auto& device = AudioDevice::Current();
    // Finished shots stay listed until the next one starts; dropping them here keeps the list from
    // growing with every sound.
    std::erase_if(_oneShots, [&device](const OneShot& shot) { return !device.IsPlaying(shot.Channel); });
    if (auto channel = device.Play(*clip, _volume * volumeScale, _pitch, false))
        _oneShots.push_back({channel, volumeScale});
}

void AudioSource::Stop() {
    auto& device = AudioDevice::Current();
    device.Stop(std::exchange(_channel, 0));
    for (const auto& shot : _oneShots) device.Stop(shot.Channel);
    _oneShots.clear();
}

// The channel number is not cleared when a clip runs out, so the device has to be asked as well.
bool AudioSource::IsPlaying() const { return _channel && AudioDevice::Current().IsPlaying(_channel); }

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine
