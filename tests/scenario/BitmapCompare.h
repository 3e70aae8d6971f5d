#pragma once
// Comparing the screenshots of two runs.

#include <algorithm>

#include "engine/render/Texture.h"

namespace testsupport {

// Bitmaps differ inside the rectangle (pixels).
inline bool Differs(const engine::Bitmap& a, const engine::Bitmap& b, int left, int top, int width, int height) {
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x)
            if (!std::equal(a.At(x, y), a.At(x, y) + 3, b.At(x, y))) return true;
    return false;
}

}  // namespace testsupport
