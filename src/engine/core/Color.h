#pragma once
// A colour with straight (not premultiplied) alpha, each channel 0..1.

#include <algorithm>
#include <cstdint>

namespace engine {

struct Color {
    // Opaque white by default: what a sprite or image draws when nothing tints it.
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color() = default;
    constexpr Color(float red, float green, float blue, float alpha = 1) : r(red), g(green), b(blue), a(alpha) {}

    // Authored colours and hexadecimal codes come as 0..255 bytes.
    static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
        return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
    }

    // t is clamped to 0..1.
    static constexpr Color Lerp(Color from, Color to, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
                from.a + (to.a - from.a) * t};
    }

    constexpr bool operator==(const Color&) const = default;
};

}  // namespace engine
