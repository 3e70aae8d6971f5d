#pragma once
// Paints shapes into a bitmap without a render device: the photo of the stand-in character. Fills
// only (outlines are drawn as fills of their width); alpha blends over what is there.

#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Shape.h"
#include "engine/render/Texture.h"

namespace thornvale::dressup {

class ShapePainter {
public:
    // Local units to pixels: origin + (x, -y) × pixelsPerUnit (the bitmap's y runs downwards).
    static void Paint(engine::Bitmap& picture, const std::vector<engine::Shape>& shapes, engine::Vector2 origin,
                      float pixelsPerUnit);
    static void FillRect(engine::Bitmap& picture, int x, int y, int width, int height, engine::Color color);
};

}  // namespace thornvale::dressup
