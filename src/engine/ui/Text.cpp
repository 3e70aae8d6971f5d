#include "engine/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/UiNode.h"

namespace engine {
namespace {

bool AxisAligned(const Affine2& map, float scale) {
    constexpr float Tolerance = 1e-4f;
    return std::abs(map.AxisX.x - scale) < Tolerance && std::abs(map.AxisX.y) < Tolerance &&
           std::abs(map.AxisY.x) < Tolerance && std::abs(map.AxisY.y + scale) < Tolerance;
}

// A scale whose pixel size is the next step up a ladder of sizes 9 % apart (eight to a doubling).
float LadderScale(int fontSize, float scale) {
    constexpr float StepsPerDoubling = 8;
    if (fontSize <= 0) return scale;
    const float pixels = static_cast<float>(fontSize) * scale;
    return std::exp2(std::ceil(std::log2(pixels) * StepsPerDoubling) / StepsPerDoubling) / static_cast<float>(fontSize);
}

// The colour with its alpha rounded to a sixteenth.
Color AlphaStep(Color color) {
    color.a = std::round(color.a * 16) / 16;
    return color;
}

void AddRectangle(DrawList& list, std::uint32_t texture, const Affine2& map, Vector2 topLeft, Vector2 size,
                  const Vector2 (&uvs)[4], Color tint) {
    const Vector2 corners[4] = {map.Apply(topLeft), map.Apply({topLeft.x + size.x, topLeft.y}),
                                map.Apply({topLeft.x + size.x, topLeft.y - size.y}),
                                map.Apply({topLeft.x, topLeft.y - size.y})};
    list.AddQuad(texture, corners, uvs, tint);
}

}  // namespace

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    _runs = RichText::Parse(_text);
    _coloredRuns = std::any_of(_runs.begin(), _runs.end(), [](const TextRun& run) { return run.Color.has_value(); });
    _textChanged = true;
}

void Text::Record(DrawList& list, const UiNode& node) {
    const float exact = node.PixelScale;
    const engine::Color drawn = DrawColor(node);
    if (_runs.empty() || exact <= 0 || drawn.a <= 0) return;
    // A label whose size or outline and shadow fade move (a popup's bounce and fade) would be
    // rasterised anew every frame: while they move it is drawn from a few steps of each, and exactly
    // at rest.
    const bool moving = _lastScale > 0 && (exact != _lastScale || OutlineColor.a != _lastOutlineAlpha ||
                                           ShadowColor.a != _lastShadowAlpha);
    _lastScale = exact;
    _lastOutlineAlpha = OutlineColor.a;
    _lastShadowAlpha = ShadowColor.a;
    const float scale = moving ? LadderScale(FontSize, exact) : exact;

    // Coloured runs, an outline or a shadow bake the label's colour into the pixels; otherwise the
    // pixels are white and the colour tints them, so a colour tween draws nothing anew.
    const bool bakesColor = _coloredRuns || OutlineWidth > 0 || ShadowOffset != Vector2{};
    TextLook look;
    look.Style.PixelSize = std::max(1, static_cast<int>(std::lround(static_cast<float>(FontSize) * scale)));
    look.Style.Bold = Bold;
    look.Style.Alignment = Alignment;
    look.Style.MaxWidth = Wrap ? node.Local.width * scale : 0;
    look.Style.MaxLines = MaxLines;
    look.Color = bakesColor ? engine::Color(Color.r, Color.g, Color.b, 1) : engine::Color();
    look.OutlineWidth = OutlineWidth * scale;
    look.OutlineColor = moving ? AlphaStep(OutlineColor) : OutlineColor;
    look.ShadowOffset = {ShadowOffset.x * scale, -ShadowOffset.y * scale};
    look.ShadowColor = moving ? AlphaStep(ShadowColor) : ShadowColor;
    if (_textChanged || !_rendered || look != _look) {
        _rendered = TextCache::Get(_text, _runs, look);
        _look = look;
        _textChanged = false;
    }

    const auto& layout = _rendered->Layout;
    const Rect& r = node.Local;
    const int column = static_cast<int>(Alignment) % 3;
    const int row = static_cast<int>(Alignment) / 3;
    // The block's top-left corner in the element's space (y upwards).
    const Vector2 block{r.x + (r.width - layout.Width / scale) * static_cast<float>(column) * 0.5f,
                        r.y + r.height - (r.height - layout.Height / scale) * static_cast<float>(row) * 0.5f};
    const engine::Color tint = bakesColor ? engine::Color(StateTint.r, StateTint.g, StateTint.b, drawn.a) : drawn;

    if (_rendered->Texture) {
        const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
        const Vector2 topLeft{block.x - _rendered->BlockOrigin.x / scale, block.y + _rendered->BlockOrigin.y / scale};
        const Vector2 pixels{static_cast<float>(_rendered->Width), static_cast<float>(_rendered->Height)};
        if (AxisAligned(node.ToScreen, scale)) {
            // Whole pixels: one texel to one pixel keeps the glyphs sharp.
            Vector2 at = node.ToScreen.Apply(topLeft);
            at = {std::round(at.x), std::round(at.y)};
            const Vector2 corners[4] = {at, {at.x + pixels.x, at.y}, at + pixels, {at.x, at.y + pixels.y}};
            list.AddQuad(_rendered->Texture->Id, corners, uvs, tint);
        } else {
            AddRectangle(list, _rendered->Texture->Id, node.ToScreen, topLeft, pixels / scale, uvs, tint);
        }
    }

    const engine::Color spriteTint{StateTint.r, StateTint.g, StateTint.b, drawn.a};
    for (const auto& place : layout.Sprites) {
        if (place.Sprite >= static_cast<int>(InlineSprites.size())) continue;
        const auto& sprite = InlineSprites[place.Sprite];
        if (!sprite || !sprite->Source || sprite->Source->Width <= 0 || sprite->Source->Height <= 0) continue;
        const auto& source = *sprite->Source;
        const Rect& area = sprite->Area;
        const float u0 = area.x / source.Width, v0 = area.y / source.Height;
        const float u1 = (area.x + area.width) / source.Width, v1 = (area.y + area.height) / source.Height;
        const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
        const Vector2 topLeft{block.x + place.Position.x / scale, block.y - place.Position.y / scale};
        AddRectangle(list, source.Id, node.ToScreen, topLeft, Vector2{place.Size, place.Size} / scale, uvs, spriteTint);
    }
}

}  // namespace engine
