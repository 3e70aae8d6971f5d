#pragma once
// The playing time of a sound file from its header, without decoding: PCM WAV (data size over byte
// rate) and Ogg Vorbis (the last page's sample position over the sample rate).

#include <filesystem>
#include <optional>

namespace engine {

// Seconds; none when the file cannot be read or is neither form.
std::optional<float> ReadSoundLength(const std::filesystem::path& path);

}  // namespace engine
