/*
 * Works out how long a sound lasts from a few header fields of a file read whole into memory. The
 * leading bytes, not the extension, choose between the two parsers. Each parser checks that a
 * field lies inside the file before reading it and gives no length when one is missing or a rate
 * is zero.
 */
#include "engine/audio/SoundLength.h"

#include <cstdint>
#include <cstring>
#include <string_view>

#include "engine/core/Resources.h"

namespace engine {
namespace {

// The first byte is the lowest: 44 AC in hex gives AC44, which is 44100. The caller must make sure
// that at + size stays within bytes.
std::uint64_t LittleEndian(std::string_view bytes, std::size_t at, std::size_t size) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i)
        value |= static_cast<std::uint64_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
    return value;
}

std::optional<float> WavLength(std::string_view file) {
    std::uint64_t byteRate = 0;
    // Chunks follow the 12-byte RIFF header, each with a 4-byte id and a 4-byte size before its
    // body.
    for (std::size_t at = 12; at + 8 <= file.size();) {
        auto id = file.substr(at, 4);
        auto size = LittleEndian(file, at + 4, 4);
        if (id == "fmt " && size >= 16 && at + 8 + 16 <= file.size()) byteRate = LittleEndian(file, at + 8 + 8, 4);
        if (id == "data") {
            // The rate comes from the fmt chunk, so a data chunk met before it yields no length.
            if (byteRate == 0) return std::nullopt;
            // A header written before the end of a stream may overstate the data.
            size = std::min<std::uint64_t>(size, file.size() - at - 8);
            return static_cast<float>(static_cast<double>(size) / static_cast<double>(byteRate));
        }
        // Chunk bodies are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        at += 8 + size + (size & 1);
    }
    return std::nullopt;
}

std::optional<float> OggLength(std::string_view file) {
    // The identification header opens the first packet: "\x01vorbis", version, channels, rate.
    auto header = file.find("\x01vorbis");
    // The marker takes 7 bytes, the version 4 and the channel count 1, which puts the 4-byte rate
    // at offset 12.
    if (header == std::string_view::npos || header + 16 > file.size()) return std::nullopt;
    auto rate = LittleEndian(file, header + 12, 4);
    auto lastPage = file.rfind("OggS");
    if (rate == 0 || lastPage == std::string_view::npos || lastPage + 14 > file.size()) return std::nullopt;
    // A page's sample position sits 6 bytes into its header. On the last page it is the total:
    // 96000 at a rate of 48000 gives 2 seconds.
    auto samples = LittleEndian(file, lastPage + 6, 8);
    return static_cast<float>(static_cast<double>(samples) / static_cast<double>(rate));
}

}  // namespace

std::optional<float> ReadSoundLength(const std::filesystem::path& path) {
    auto text = ReadFileText(path);
    if (!text) return std::nullopt;
    std::string_view file = *text;
    if (file.size() >= 12 && file.starts_with("RIFF") && file.substr(8, 4) == "WAVE") return WavLength(file);
    if (file.starts_with("OggS")) return OggLength(file);
    return std::nullopt;
}

}  // namespace engine
