/*
 * Renders labels and shares them through a map from key to weak pointer. Get builds the key from
 * the source text and the look, returns the label if someone still holds it, and otherwise has
 * Render lay out the runs, size a bitmap and draw shadow, outline and text into it. The labels
 * belong to their holders; the map never keeps one alive.
 */
#include "engine/render/TextCache.h"

#include <cmath>
#include <cstring>
#include <unordered_map>

#include "engine/render/FontEngine.h"
#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

struct Entries {
    std::unordered_map<std::string, std::weak_ptr<const RenderedText>> Map;
    // Released labels leave expired entries; they are swept when the map has doubled since the last sweep.
    std::size_t SweepAt = 64;
};

Entries& CachedTexts() {
    static Entries entries;
    return entries;
}

// Copies raw bytes, so it is given single values: a whole struct could bring in padding bytes that
// differ between equal looks.
template <class T>
void AppendBytes(std::string& key, const T& value) {
    char bytes[sizeof(T)];
    std::memcpy(bytes, &value, sizeof(T));
    key.append(bytes, sizeof(T));
}

void AppendColor(std::string& key, Color color) {
    for (float channel : {color.r, color.g, color.b, color.a}) AppendBytes(key, channel);
}

// A field of TextLook that changes the picture must be added here, or labels that differ in it
// would share one bitmap. The runs are not part of the key, so the same source must parse to the
// same runs.
std::string KeyOf(std::string_view source, const TextLook& look) {
    std::string key(source);
    key.push_back('\0');
    AppendBytes(key, look.Style.PixelSize);
    AppendBytes(key, look.Style.Bold);
    AppendBytes(key, look.Style.Alignment);
    AppendBytes(key, look.Style.MaxWidth);
    AppendColor(key, look.Color);
    AppendBytes(key, look.OutlineWidth);
    AppendColor(key, look.OutlineColor);
    AppendBytes(key, look.ShadowOffset.x);
    AppendBytes(key, look.ShadowOffset.y);
    AppendColor(key, look.ShadowColor);
    return key;
}

void DrawPieces(Bitmap& bitmap, const RenderedText& text, const TextLook& look, Vector2 offset,
                const std::optional<Color>& only) {
    // Needs a font engine. Render gets here only with pieces in the layout, and Lay makes none
    // without an engine.
    FontEngine& fonts = *FontEngine::Current;
    for (const auto& piece : text.Layout.Pieces) {
        // A colour in only overrides the runs' own, which keeps shadow and outline in one colour.
        const Color color = only ? *only : piece.Color.value_or(look.Color);
        const Vector2 at = text.BlockOrigin + piece.Position + offset;
        fonts.Draw(bitmap, piece.Text, look.Style.PixelSize, color, static_cast<int>(std::lround(at.x)),
                   static_cast<int>(std::lround(at.y)), look.Style.Bold);
    }
}

std::shared_ptr<RenderedText> Render(const std::vector<TextRun>& runs, const TextLook& look) {
    auto text = std::make_shared<RenderedText>();
    text->Layout = TextLayout::Lay(runs, look.Style);
    const float outline = std::ceil(std::max(0.0f, look.OutlineWidth));
    const Vector2 shadow = look.ShadowOffset;
    // Room is added on the side the shadow falls. An outline of 1.5 becomes 2; with a shadow of
    // (-3, 4) the block starts at (5, 2), and the bitmap is 7 wider and 8 taller than the layout.
    const float left = outline + std::max(0.0f, -shadow.x);
    const float top = outline + std::max(0.0f, -shadow.y);
    text->BlockOrigin = {std::ceil(left), std::ceil(top)};
    text->Width = static_cast<int>(std::ceil(text->Layout.Width + left + outline + std::max(0.0f, shadow.x)));
    text->Height = static_cast<int>(std::ceil(text->Layout.Height + top + outline + std::max(0.0f, shadow.y)));
    // The layout and size are still valid for the caller; just the texture stays null.
    if (!RenderDevice::Current || text->Layout.Pieces.empty() || text->Width <= 0 || text->Height <= 0) return text;

    Bitmap bitmap(text->Width, text->Height);
    // Painted back to front, as each pass covers the one before.
    if (shadow.x != 0 || shadow.y != 0) DrawPieces(bitmap, *text, look, shadow, look.ShadowColor);
    if (outline > 0) {
        // Eight copies of the text, shifted to the sides and corners, form the outline around the
        // middle.
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                if (dx || dy) DrawPieces(bitmap, *text, look, Vector2(dx * outline, dy * outline), look.OutlineColor);
    }
    DrawPieces(bitmap, *text, look, {}, std::nullopt);
    text->Texture = RenderDevice::Current->CreateTexture(bitmap);
    return text;
}

}  // namespace

std::shared_ptr<const RenderedText> TextCache::Get(std::string_view source, const std::vector<TextRun>& runs,
                                                   const TextLook& look) {
    auto& cache = CachedTexts();
    std::string key = KeyOf(source, look);
    // Creates an empty slot for a new key; its lock fails just like that of a released label.
    auto& slot = cache.Map[key];
    if (auto alive = slot.lock()) return alive;
    std::shared_ptr<const RenderedText> text = Render(runs, look);
    if (text->Texture) ++_rasterised;
    // Must come before the sweep, which would otherwise erase the new entry as expired.
    slot = text;
    if (cache.Map.size() >= cache.SweepAt) {
        std::erase_if(cache.Map, [](const auto& entry) { return entry.second.expired(); });
        // With 40 labels left the next sweep waits for 80 entries, with 10 left for 64, so
        // sweeping stays rare compared with adding.
        cache.SweepAt = std::max<std::size_t>(64, cache.Map.size() * 2);
    }
    return text;
}

std::size_t TextCache::Size() {
    std::size_t alive = 0;
    // The map's own size would also count labels released since the last sweep.
    for (const auto& [key, entry] : CachedTexts().Map)
        if (!entry.expired()) ++alive;
    return alive;
}

}  // namespace engine
