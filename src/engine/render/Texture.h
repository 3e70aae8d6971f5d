#pragma once
// Pixels the render device holds. Made by the device (from a PNG or from pixels); the id is what
// draw commands name. Sizes are in pixels.

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

struct Texture {
    std::uint32_t Id = 0;
    int Width = 0;
    int Height = 0;
};

// Pixels in memory, 4 bytes each (r, g, b, a; straight alpha), rows top to bottom.
struct Bitmap {
    int Width = 0;
    int Height = 0;
    std::vector<std::uint8_t> Pixels;

    Bitmap() = default;
    Bitmap(int width, int height) : Width(width), Height(height), Pixels(std::size_t(width) * height * 4, 0) {}
    std::uint8_t* At(int x, int y) { return &Pixels[(std::size_t(y) * Width + x) * 4]; }
    const std::uint8_t* At(int x, int y) const { return &Pixels[(std::size_t(y) * Width + x) * 4]; }
};

}  // namespace engine
