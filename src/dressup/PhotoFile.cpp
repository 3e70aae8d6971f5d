/*
 * Builds the whole PNG in memory and then writes it out. Encode joins the signature and three
 * chunks (header, compressed rows, end mark), each framed by PutChunk with its length and
 * checksum. Save puts the result under a time-based name and turns failures of the folder or the
 * file into exceptions.
 */
#include "dressup/PhotoFile.h"

#include <ctime>
#include <fstream>
#include <stdexcept>

#include <zlib.h>

#include "engine/core/Zlib.h"

namespace thornvale::dressup {
namespace {

// Highest byte first, as PNG requires: 900 is 0x00000384 and becomes 00 00 03 84.
void PutBigEndian(std::string& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<char>((value >> shift) & 0xFF));
}

// The length counts the data alone, but the checksum covers the type and the data. The empty IEND
// chunk therefore has length 0 and a checksum over its four letters.
void PutChunk(std::string& out, const char* type, const std::string& data) {
    PutBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const std::string body = std::string(type, 4) + data;
    out += body;
    PutBigEndian(out, static_cast<std::uint32_t>(
                          crc32(0, reinterpret_cast<const Bytef*>(body.data()), static_cast<uInt>(body.size()))));
}

}  // namespace

std::string PhotoFile::Name() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char name[64];
    std::strftime(name, sizeof name, "Hero_%Y-%m-%d_%H-%M-%S.png", &local);
    return name;
}

std::string PhotoFile::Encode(const engine::Bitmap& picture) {
    std::string header;
    PutBigEndian(header, static_cast<std::uint32_t>(picture.Width));
    PutBigEndian(header, static_cast<std::uint32_t>(picture.Height));
    // 8 bits, RGBA, deflate, no filter, not interlaced.
    header += std::string("\x08\x06\x00\x00\x00", 5);

    std::string rows;
    const std::size_t stride = static_cast<std::size_t>(picture.Width) * 4;
    rows.reserve((stride + 1) * static_cast<std::size_t>(picture.Height));
    for (int y = 0; y < picture.Height; ++y) {
        // Each row begins with its filter type, 0 for none; that is the extra byte beside the
        // stride in the reserve above.
        rows.push_back('\0');
        // Copies a full row from its first pixel, which relies on the pixels of a row lying
        // together at four bytes each.
        rows.append(reinterpret_cast<const char*>(picture.At(0, y)), stride);
    }

    std::string png("\x89PNG\r\n\x1a\n", 8);
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", engine::Zlib::Compress(rows, 6));
    PutChunk(png, "IEND", "");
    return png;
}

std::filesystem::path PhotoFile::Save(const engine::Bitmap& picture, const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (error) throw std::runtime_error("Cannot make the pictures folder " + folder.string() + ": " + error.message());
    const auto path = folder / Name();
    std::ofstream file(path, std::ios::binary);
    file << Encode(picture);
    // Flushing brings out errors still hidden by buffering. A file that failed to open is caught
    // here as well, because the stream keeps its failed state.
    if (!file.flush()) throw std::runtime_error("Cannot write the picture " + path.string());
    return path;
}

}  // namespace thornvale::dressup
