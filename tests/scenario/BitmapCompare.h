#pragma once
// Comparing and reading screenshots.

#include <algorithm>
#include <cstddef>
#include <set>

#include "engine/render/Texture.h"

namespace testsupport {

// Bitmaps differ inside the rectangle (pixels).
inline bool Differs(const engine::Bitmap& a, const engine::Bitmap& b, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (!std::equal(a.At(x, y), a.At(x, y) + 3, b.At(x, y))) return true;
    return false;
}

// Distinct colours of a picture, coarsely: a drawn screen has many, a blank one one or two.
inline std::size_t Colours(const engine::Bitmap& shot) {
    std::set<int> colours;
    for (int y = 0; y < shot.Height; y += 4)
        for (int x = 0; x < shot.Width; x += 4) {
            const auto* pixel = shot.At(x, y);
            colours.insert((pixel[0] >> 4) << 8 | (pixel[1] >> 4) << 4 | pixel[2] >> 4);
        }
    return colours.size();
}

}  // namespace testsupport
