/*
 * Wraps the zlib library for whole buffers in memory and reports its failures as ZlibError.
 * Compress works in one call, while Decompress goes block by block because the output size is not
 * known beforehand.
 */
#include "engine/core/Zlib.h"

#include <zlib.h>

namespace engine {

std::string Zlib::Compress(std::string_view data, int level) {
    // The worst-case size, so compress2 has room for data that does not shrink; it then writes the
    // real length back into size for the resize below.
    uLongf size = compressBound(static_cast<uLong>(data.size()));
    std::string out(size, '\0');
    int result = compress2(reinterpret_cast<Bytef*>(out.data()), &size, reinterpret_cast<const Bytef*>(data.data()),
                           static_cast<uLong>(data.size()), level);
    if (result != Z_OK) throw ZlibError(std::string("compression failed: ") + zError(result));
    out.resize(size);
    return out;
}

std::string Zlib::Decompress(std::string_view data, std::size_t maxOutput) {
    z_stream stream{};
    if (inflateInit(&stream) != Z_OK) throw ZlibError("decompression could not start");
    stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(data.data()));
    stream.avail_in = static_cast<uInt>(data.size());
    std::string out;
    char buffer[64 * 1024];
    int result = Z_OK;
    while (result != Z_STREAM_END) {
        stream.next_out = reinterpret_cast<Bytef*>(buffer);
        stream.avail_out = sizeof buffer;
        result = inflate(&stream, Z_NO_FLUSH);
        if (result != Z_OK && result != Z_STREAM_END) {
            // Each pass offers an empty output buffer, so a lack of progress can only mean that
            // the input ran out before the end of the stream.
            std::string message =
                result == Z_BUF_ERROR ? "the stream is truncated" : (stream.msg ? stream.msg : zError(result));
            inflateEnd(&stream);
            throw ZlibError("not a valid zlib stream: " + message);
        }
        out.append(buffer, sizeof buffer - stream.avail_out);
        // Checked after each block, so the output passes the limit by at most one 64 KiB buffer
        // before the call fails.
        if (out.size() > maxOutput) {
            inflateEnd(&stream);
            throw ZlibError("decompressed data exceeds " + std::to_string(maxOutput) + " bytes");
        }
    }
    bool trailing = stream.avail_in > 0;
    inflateEnd(&stream);
    // Bytes after the checksum are no part of the file: a cut-and-pasted or tampered download.
    if (trailing) throw ZlibError("not a valid zlib stream: bytes follow its end");
    return out;
}

bool Zlib::LooksLikeZlib(std::string_view data) {
    if (data.size() < 2) return false;
    auto cmf = static_cast<unsigned char>(data[0]);
    auto flg = static_cast<unsigned char>(data[1]);
    // The two bytes, read as a big-endian number, must divide by 31: 0x78 0x9C is 30876, or 31 *
    // 996.
    return (cmf & 0x0F) == 8 && (cmf >> 4) <= 7 && (cmf * 256 + flg) % 31 == 0;
}

}  // namespace engine
