#include "engine/render/PostProcess.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderDevice.h"

namespace engine {
namespace {

// The darkening is a function of the position on the screen as a fraction of its size, so one small
// picture stretched over any screen draws it; linear filtering keeps the gradient smooth.
constexpr int Side = 128;
// The darkening starts this far from the centre (1 is the middle of an edge) and is full at the
// corners.
constexpr float Inner = 0.45f;
constexpr float Outer = 1.35f;

Bitmap VignettePixels(Color color, float strength) {
    Bitmap pixels(Side, Side);
    for (int y = 0; y < Side; ++y)
        for (int x = 0; x < Side; ++x) {
            const float u = (float(x) + 0.5f) / Side, v = (float(y) + 0.5f) / Side;
            const float t = std::clamp((std::hypot(u * 2 - 1, v * 2 - 1) - Inner) / (Outer - Inner), 0.0f, 1.0f);
            const float alpha = strength * t * t * (3 - 2 * t);
            auto* p = pixels.At(x, y);
            p[0] = static_cast<std::uint8_t>(std::lround(std::clamp(color.r, 0.0f, 1.0f) * 255));
            p[1] = static_cast<std::uint8_t>(std::lround(std::clamp(color.g, 0.0f, 1.0f) * 255));
            p[2] = static_cast<std::uint8_t>(std::lround(std::clamp(color.b, 0.0f, 1.0f) * 255));
            p[3] = static_cast<std::uint8_t>(std::lround(alpha * 255));
        }
    return pixels;
}

}  // namespace

void PostProcess::Record(DrawList& list, float width, float height) const {
    if (width <= 0 || height <= 0) return;
    RecordVignette(list, width, height);
    // After the vignette, so the grading covers every batch of the world.
    if (Saturation != 1 || Tint != Color{1, 1, 1, 1})
        list.Grade = ColorGrade{std::max(0.0f, Saturation), Tint, list.Batches().size()};
}

void PostProcess::RecordVignette(DrawList& list, float width, float height) const {
    const float strength = std::clamp(Vignette, 0.0f, 1.0f) * VignetteColor.a;
    if (strength <= 0 || !RenderDevice::Current) return;
    const Color color{VignetteColor.r, VignetteColor.g, VignetteColor.b, strength};
    if (!_vignette || color != _vignetteColor) {
        const Bitmap pixels = VignettePixels(VignetteColor, strength);
        if (_vignette) RenderDevice::Current->UpdateTexture(*_vignette, pixels);
        else _vignette = RenderDevice::Current->CreateTexture(pixels);
        _vignetteColor = color;
    }
    if (!_vignette) return;
    const Vector2 corners[4] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
    const Vector2 uvs[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    list.AddQuad(_vignette->Id, corners, uvs, {1, 1, 1, 1});
}

}  // namespace engine
