/*
 * Plays decoded clips on a fixed set of mixer channels and keeps its own clock for each, since a
 * change of pitch has to resume at the right point of the clip. Load stores a chunk under a new
 * clip id; Play finds a free mixer channel and hands over to Start, which picks the samples,
 * builds the voice's chunk and starts it. Callers hold channel ids, not indices, and VoiceOf turns
 * an id back into an index for every later call. SetPitch and SetPaused both depend on the tick
 * bookkeeping that Start sets up and Position reads.
 */
#include "engine/platform/sdl/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/core/Log.h"

namespace engine {
namespace {

constexpr int SampleBytes = 2;  // the output is opened as 16-bit samples

// Maps 0..1 to the mixer's 0..128, clamping first: 0.5 gives 64, and 1.7 gives 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

}  // namespace

SdlAudioDevice::SdlAudioDevice() {
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
            throw std::runtime_error(std::string("Cannot start SDL audio: ") + SDL_GetError());
        // Remembered so that the destructor shuts the subsystem down only if this object started
        // it.
        _ownsSubsystem = true;
    }
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0)
        Log::Warning(std::string("OGG sounds unavailable: ") + Mix_GetError());
    // The game's sounds are made at this rate: a clip converted on load would lose its last
    // milliseconds, and a loop its seam.
    if (Mix_OpenAudio(OutputRate, AUDIO_S16SYS, 2, 1024) != 0) {
        // Copied before the cleanup, as those calls may replace SDL's stored error text.
        std::string error = Mix_GetError();
        Mix_Quit();
        if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        throw std::runtime_error("Cannot open the audio output: " + error);
    }
    // The rate and channel count are read back from the mixer because Load, Samples and Start
    // compute lengths and offsets in bytes from them.
    Uint16 format = 0;
    Mix_QuerySpec(&_frequency, &format, &_outputChannels);
    // The mixer must have as many channels as _voices has entries: one index is used for both.
    Mix_AllocateChannels(Channels);
}

SdlAudioDevice::~SdlAudioDevice() {
    // Halting comes first because the voices play chunks of their own that point into the sounds'
    // samples. Mix_FreeChunk stops only channels playing the very chunk it is given, so it would
    // not notice them.
    Mix_HaltChannel(-1);
    for (auto& [id, sound] : _sounds) Mix_FreeChunk(sound.Chunk);
    Mix_CloseAudio();
    Mix_Quit();
    if (_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Uint64 SdlAudioDevice::Now() const { return SDL_GetTicks64(); }

std::shared_ptr<AudioClip> SdlAudioDevice::Load(const std::filesystem::path& path) {
    SDL_RWops* file = SDL_RWFromFile(path.string().c_str(), "rb");
    // The 1 makes the mixer close the file itself, also when decoding fails.
    Mix_Chunk* chunk = file ? Mix_LoadWAV_RW(file, 1) : nullptr;
    if (!chunk) {
        Log::Error("Cannot load the sound " + path.generic_string() + ": " + Mix_GetError());
        return nullptr;
    }
    // The chunk is already in the output format, so its byte count gives its duration: at 48000 Hz
    // stereo, 192000 bytes / (48000 * 2 * 2) is 1 second.
    const double bytesPerSecond = static_cast<double>(_frequency) * _outputChannels * SampleBytes;
    // Ids are counted up before use, so the first clip gets 1. References into the map stay valid
    // as further clips are added.
    Sound& sound = _sounds[++_lastClip];
    sound.Chunk = chunk;
    sound.Length = static_cast<float>(chunk->alen / bytesPerSecond);
    return std::make_shared<AudioClip>(AudioClip{path.stem().string(), sound.Length, _lastClip});
}

// Rounds the clamped pitch to hundredths, so that nearly equal pitches share one resampled copy:
// 1.001 and 1.004 both give 100.
int SdlAudioDevice::PitchKey(float pitch) {
    return static_cast<int>(std::lround(std::clamp(pitch, MinPitch, MaxPitch) * 100));
}

const std::vector<Uint8>* SdlAudioDevice::Samples(Sound& sound, int pitchKey) {
    if (pitchKey == 100) return nullptr;
    // A copy made earlier is returned as it is. It must not be changed afterwards, since voices
    // may be playing straight from its memory.
    auto [found, made] = sound.Pitched.try_emplace(pitchKey);
    if (!made) return &found->second;
    const auto* in = reinterpret_cast<const Sint16*>(sound.Chunk->abuf);
    const std::size_t width = static_cast<std::size_t>(_outputChannels);
    const std::size_t inFrames = sound.Chunk->alen / (width * SampleBytes);
    // Each output frame advances this many input frames. At key 150 the step is 1.5, so 48000
    // input frames become 32000, and output frame 1 reads at 1.5: halfway between input frames 1
    // and 2.
    const double step = pitchKey / 100.0;
    const auto outFrames = static_cast<std::size_t>(static_cast<double>(inFrames) / step);
    std::vector<Uint8>& bytes = found->second;
    bytes.resize(outFrames * width * SampleBytes);
    auto* out = reinterpret_cast<Sint16*>(bytes.data());
    for (std::size_t frame = 0; frame < outFrames; ++frame) {
        const double at = static_cast<double>(frame) * step;
        // Both indices stop at the last frame, so the end of the clip is never read past. An empty
        // clip gives no output frames and does not get here.
        const auto first = std::min(static_cast<std::size_t>(at), inFrames - 1);
        const auto second = std::min(first + 1, inFrames - 1);
        const double blend = at - static_cast<double>(first);
        for (std::size_t c = 0; c < width; ++c) {
            const double value = in[first * width + c] * (1 - blend) + in[second * width + c] * blend;
            out[frame * width + c] = static_cast<Sint16>(std::lround(value));
        }
    }
    return &bytes;
}

// The channel must be silent when this is called, because the voice's chunk and its Own buffer are
// rewritten while the mixer could otherwise be reading them. Play picks an idle channel and
// SetPitch halts it first.
void SdlAudioDevice::Start(int index, Sound& sound, float pitch, double position) {
    Voice& voice = _voices[index];
    const std::vector<Uint8>* pitched = Samples(sound, PitchKey(pitch));
    const Uint8* data = pitched ? pitched->data() : sound.Chunk->abuf;
    const Uint32 size = pitched ? static_cast<Uint32>(pitched->size()) : sound.Chunk->alen;
    const Uint32 frameBytes = static_cast<Uint32>(_outputChannels * SampleBytes);
    const double length = sound.Length;
    // The position is taken as a share of the clip, since a pitched copy has a different size.
    // Position 0.25 of a 1 second clip, in a copy of 32000 stereo frames, is frame 8000, byte
    // 32000. Counting in whole frames keeps left and right from swapping.
    const double fraction = length > 0 ? std::fmod(position, length) / length : 0;
    const Uint32 offset = std::min(static_cast<Uint32>(fraction * (size / frameBytes)) * frameBytes, size);

    voice.Own.clear();
    voice.Chunk = {};
    voice.Chunk.volume = MIX_MAX_VOLUME;
    if (offset == 0) {
        voice.Chunk.abuf = const_cast<Uint8*>(data);
        voice.Chunk.alen = size;
    } else if (voice.Loop) {
        // The loop rotated to begin at the offset still loops without a seam.
        voice.Own.assign(data + offset, data + size);
        voice.Own.insert(voice.Own.end(), data, data + offset);
        voice.Chunk.abuf = voice.Own.data();
        voice.Chunk.alen = size;
    } else {
        voice.Chunk.abuf = const_cast<Uint8*>(data + offset);
        voice.Chunk.alen = size - offset;
    }
    // Position multiplies by this pitch, so it has to be the clamped one that is actually heard.
    voice.Pitch = std::clamp(pitch, MinPitch, MaxPitch);
    voice.StartPosition = position;
    voice.StartTicks = Now();
    // Started during a pause, it was not playing for the part of the pause already gone.
    voice.PausedTicks = _paused ? -static_cast<Sint64>(Now() - _pausedSince) : 0;
    if (Mix_PlayChannel(index, &voice.Chunk, voice.Loop ? -1 : 0) < 0)
        Log::Error(std::string("Cannot play a sound: ") + Mix_GetError());
    else if (_paused) Mix_Pause(index);
}

AudioDevice::Channel SdlAudioDevice::Play(const AudioClip& clip, float volume, float pitch, bool loop) {
    auto sound = _sounds.find(clip.Id);
    if (sound == _sounds.end()) {
        Log::Error("The sound " + clip.Name + " was not loaded by this audio device.");
        return 0;
    }
    int index = 0;
    // A paused channel counts as playing, so a free one has truly let go of its chunk.
    while (index < Channels && Mix_Playing(index)) ++index;
    if (index == Channels) {
        Log::Warning("No free audio channel for " + clip.Name);
        return 0;
    }
    Voice& voice = _voices[index];
    voice.Id = ++_lastChannel;
    voice.Clip = clip.Id;
    voice.Loop = loop;
    // Set before Start, so the first samples are already at the right volume.
    Mix_Volume(index, MixerVolume(volume));
    Start(index, sound->second, pitch, 0);
    return voice.Id;
}

// Gives -1 for 0, for a sound that has ended and for an id whose mixer channel has since been
// reused, as each Play issues a new id. Late calls on an old channel thus do nothing.
int SdlAudioDevice::VoiceOf(Channel channel) const {
    if (channel == 0) return -1;
    for (int index = 0; index < Channels; ++index)
        if (_voices[index].Id == channel) return Mix_Playing(index) ? index : -1;
    return -1;
}

// Elapsed time less pauses, scaled by pitch: started at 2 s with pitch 1.5, after 1000 ms of
// playing it is at 3.5 s.
double SdlAudioDevice::Position(const Voice& voice) const {
    const Sint64 paused = voice.PausedTicks + (_paused ? static_cast<Sint64>(Now() - _pausedSince) : 0);
    const Sint64 playing = static_cast<Sint64>(Now() - voice.StartTicks) - paused;
    return voice.StartPosition + static_cast<double>(playing) / 1000.0 * static_cast<double>(voice.Pitch);
}

void SdlAudioDevice::Stop(Channel channel) {
    if (int index = VoiceOf(channel); index >= 0) {
        Mix_HaltChannel(index);
        _voices[index].Id = 0;
    }
}

void SdlAudioDevice::SetVolume(Channel channel, float volume) {
    if (int index = VoiceOf(channel); index >= 0) Mix_Volume(index, MixerVolume(volume));
}

void SdlAudioDevice::SetPitch(Channel channel, float pitch) {
    int index = VoiceOf(channel);
    // No restart when the pitch rounds to the same hundredth: the samples would be the same.
    if (index < 0 || PitchKey(pitch) == PitchKey(_voices[index].Pitch)) return;
    // Read before Start, which overwrites the pitch and ticks it is computed from.
    const double position = Position(_voices[index]);
    Mix_HaltChannel(index);
    Start(index, _sounds.at(_voices[index].Clip), pitch, position);
}

bool SdlAudioDevice::IsPlaying(Channel channel) const { return VoiceOf(channel) >= 0; }

void SdlAudioDevice::SetPaused(bool paused) {
    if (paused == _paused) return;
    _paused = paused;
    if (paused) {
        _pausedSince = Now();
        Mix_Pause(-1);
        return;
    }
    // A sound started 400 ms into a 1000 ms pause holds -400 and ends up with 600, the part it
    // really waited. Idle voices are changed too, without effect, as Start resets them.
    for (auto& voice : _voices) voice.PausedTicks += static_cast<Sint64>(Now() - _pausedSince);
    Mix_Resume(-1);
}

}  // namespace engine
