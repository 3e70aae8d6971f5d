/*
 * Simulates playback by bookkeeping alone: a voice stores its position in the clip and the real
 * time at which that position was right. Positions move on only when something asks or is about to
 * change, through CatchUp. Whatever alters the rate or the pause state must therefore catch up
 * first.
 */
#include "engine/audio/SilentAudioDevice.h"

#include <algorithm>

#include "engine/audio/SoundLength.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"

namespace engine {

std::shared_ptr<AudioClip> SilentAudioDevice::Load(const std::filesystem::path& path) {
    auto length = ReadSoundLength(path);
    if (!length) {
        Log::Error("Cannot load the sound " + path.generic_string());
        return nullptr;
    }
    return std::make_shared<AudioClip>(AudioClip{path.stem().string(), *length, ++_lastClip});
}

// Half a real second at pitch 2 adds one clip second. Since moves on even while paused, so the
// held time is never added later.
void SilentAudioDevice::CatchUp(Voice& voice) const {
    const double now = Time::RealTime();
    if (!_paused) voice.Position += (now - voice.Since) * static_cast<double>(voice.Pitch);
    voice.Since = now;
}

AudioDevice::Channel SilentAudioDevice::Play(const AudioClip& clip, float, float pitch, bool loop) {
    // Ended voices are dropped here, so the map holds only what may still play.
    std::erase_if(_voices, [this](const auto& entry) { return !IsPlaying(entry.first); });
    // Incrementing first makes the first channel 1, leaving 0 free to mean none.
    _voices[++_lastChannel] = {clip.Length, loop, std::clamp(pitch, MinPitch, MaxPitch), 0, Time::RealTime()};
    return _lastChannel;
}

void SilentAudioDevice::Stop(Channel channel) { _voices.erase(channel); }

void SilentAudioDevice::SetVolume(Channel, float) {}

void SilentAudioDevice::SetPitch(Channel channel, float pitch) {
    auto found = _voices.find(channel);
    if (found == _voices.end()) return;
    // Time up to now has to be counted at the old pitch before the new one replaces it.
    CatchUp(found->second);
    found->second.Pitch = std::clamp(pitch, MinPitch, MaxPitch);
}

bool SilentAudioDevice::IsPlaying(Channel channel) const {
    auto found = _voices.find(channel);
    if (found == _voices.end()) return false;
    Voice& voice = found->second;
    if (voice.Loop) return true;
    CatchUp(voice);
    return voice.Position < static_cast<double>(voice.Length);
}

void SilentAudioDevice::SetPaused(bool paused) {
    // Runs under the old flag: on pausing, the time played so far is added; on resuming, the held
    // time is discarded.
    for (auto& [channel, voice] : _voices) CatchUp(voice);
    _paused = paused;
}

}  // namespace engine
