#pragma once
// The audio device over SDL_mixer: every clip, music included, is a decoded chunk (WAV or OGG) played
// on a mixer channel, so volume, pitch, length and playing state work the same for all sounds.
//
// Pitch: SDL_mixer has no rate control, so a pitch other than 1 plays a copy of the chunk resampled
// (linearly) to that rate, made once per clip and pitch in hundredths and kept with the clip. A pitch
// change while a sound plays restarts it from the same point of the clip in the copy of the new
// pitch (for a loop, a copy rotated to begin there).
//
// Without sound hardware (CI, headless checks) run with SDL_AUDIODRIVER=dummy.

#include <SDL_mixer.h>

#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/AudioDevice.h"

namespace engine {

class SdlAudioDevice : public AudioDevice {
public:
    static constexpr int Channels = 32;
    static constexpr int OutputRate = 48000;

    // Opens the audio output, initialising SDL's audio subsystem if needed; throws
    // std::runtime_error when no output can be opened.
    SdlAudioDevice();
    ~SdlAudioDevice() override;
    SdlAudioDevice(const SdlAudioDevice&) = delete;
    SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

    std::shared_ptr<AudioClip> Load(const std::filesystem::path& path) override;
    Channel Play(const AudioClip& clip, float volume, float pitch, bool loop) override;
    void Stop(Channel channel) override;
    void SetVolume(Channel channel, float volume) override;
    void SetPitch(Channel channel, float pitch) override;
    bool IsPlaying(Channel channel) const override;
    void SetPaused(bool paused) override;

private:
    struct Sound {
        Mix_Chunk* Chunk = nullptr;
        float Length = 0;
        // Resampled copies by pitch in hundredths.
        std::map<int, std::vector<Uint8>> Pitched;
    };
    // What one mixer channel plays; the chunk points into the sound's data or into Own.
    struct Voice {
        Channel Id = 0;
        std::uint32_t Clip = 0;
        bool Loop = false;
        float Pitch = 1;
        // Clip seconds at StartTicks, and the milliseconds spent paused since.
        double StartPosition = 0;
        Uint64 StartTicks = 0;
        Sint64 PausedTicks = 0;
        Mix_Chunk Chunk{};
        std::vector<Uint8> Own;
    };

    static int PitchKey(float pitch);
    // The samples of the sound at the pitch: the chunk itself at pitch 1.
    const std::vector<Uint8>* Samples(Sound& sound, int pitchKey);
    int VoiceOf(Channel channel) const;
    // Clip seconds played by the voice so far.
    double Position(const Voice& voice) const;
    // Starts the sound on the mixer channel from the clip position.
    void Start(int index, Sound& sound, float pitch, double position);
    Uint64 Now() const;

    std::map<std::uint32_t, Sound> _sounds;
    std::vector<Voice> _voices = std::vector<Voice>(Channels);
    std::uint32_t _lastClip = 0;
    Channel _lastChannel = 0;
    int _frequency = 0;
    int _outputChannels = 0;
    bool _ownsSubsystem = false;
    bool _paused = false;
    Uint64 _pausedSince = 0;
};

}  // namespace engine
