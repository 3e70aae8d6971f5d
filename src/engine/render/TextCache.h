#pragma once
// Rendered labels: rich text laid out and drawn once into a bitmap (shadow underneath, outline
// around, then the text) and uploaded as a texture through RenderDevice::Current. Labels with the
// same text and look share one; it is released when the last label holding it lets go. Without a
// device (unit tests) only the layout is made, no pixels.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/RichText.h"
#include "engine/render/TextLayout.h"
#include "engine/render/Texture.h"

namespace engine {

struct TextLook {
    TextStyle Style;
    // Colour of runs without one of their own.
    engine::Color Color;
    // Pixels; 0 for none.
    float OutlineWidth = 0;
    engine::Color OutlineColor{0, 0, 0, 1};
    // Pixels, y downwards; (0, 0) for none.
    Vector2 ShadowOffset;
    engine::Color ShadowColor{0, 0, 0, 0.5f};

    bool operator==(const TextLook&) const = default;
};

struct RenderedText {
    TextLayout Layout;
    // Null without a device, or when the text draws nothing.
    std::shared_ptr<engine::Texture> Texture;
    // The bitmap's size and where the block's top-left corner lies in it (room for outline and
    // shadow), pixels.
    int Width = 0;
    int Height = 0;
    Vector2 BlockOrigin;
};

class TextCache {
public:
    // The rendered label for the text (its source, as the cache key, and its parsed runs) and look:
    // the one already made when a label holds it, otherwise a new one.
    static std::shared_ptr<const RenderedText> Get(std::string_view source, const std::vector<TextRun>& runs,
                                                   const TextLook& look);
    // Labels drawn into bitmaps so far: what shows that a label that does not change is drawn once.
    static std::int64_t RasterisedCount() { return _rasterised; }
    // Labels alive in the cache.
    static std::size_t Size();

private:
    static inline std::int64_t _rasterised = 0;
};

}  // namespace engine
