#pragma once
// Measures and draws runs of UTF-8 text in the bundled font at a pixel size. The platform installs
// one (SDL_ttf) as Current; unit tests install a fixed-advance one, so text layout is testable
// without fonts.

#include <string_view>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace engine {

class FontEngine {
public:
    virtual ~FontEngine() = default;

    static inline FontEngine* Current = nullptr;

    // Advance width in pixels of the text on one line.
    virtual float Measure(std::string_view utf8, int pixelSize, bool bold = false) = 0;
    // Distance between baselines of two lines.
    virtual int LineHeight(int pixelSize) = 0;
    // Distance from the top of a line to its baseline.
    virtual int Ascent(int pixelSize) = 0;
    // Blends the run into target with its top-left corner at (x, y) (pixels of the bitmap).
    virtual void Draw(Bitmap& target, std::string_view utf8, int pixelSize, Color color, int x, int y,
                      bool bold = false) = 0;
};

}  // namespace engine
