#pragma once
// PNG files of bitmaps, through SDL_image: screenshots and the images tests compare.

#include <filesystem>
#include <optional>

#include "engine/render/Texture.h"

namespace engine {

class PngFile {
public:
    // None (with an error logged) when the file cannot be read as an image.
    static std::optional<Bitmap> Read(const std::filesystem::path& path);
    // False (with an error logged) when the file cannot be written.
    static bool Write(const Bitmap& bitmap, const std::filesystem::path& path);
};

}  // namespace engine
