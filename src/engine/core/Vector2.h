#pragma once
// A 2D point or direction in world units or reference pixels.

#include <algorithm>
#include <cmath>

namespace engine {

struct Vector2 {
    float x = 0;
    float y = 0;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 other) const { return {x + other.x, y + other.y}; }
    constexpr Vector2 operator-(Vector2 other) const { return {x - other.x, y - other.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float factor) const { return {x * factor, y * factor}; }
    constexpr Vector2 operator/(float divisor) const { return {x / divisor, y / divisor}; }
    constexpr Vector2& operator+=(Vector2 other) { return *this = *this + other; }
    constexpr Vector2& operator-=(Vector2 other) { return *this = *this - other; }
    constexpr Vector2& operator*=(float factor) { return *this = *this * factor; }
    constexpr bool operator==(const Vector2&) const = default;

    float Magnitude() const { return std::sqrt(x * x + y * y); }

    // The zero vector stays zero rather than becoming NaN.
    Vector2 Normalized() const {
        float length = Magnitude();
        return length > 0 ? *this / length : Vector2{};
    }

    static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }

    // t is clamped to 0..1, so an overshooting progress never passes the end.
    static constexpr Vector2 Lerp(Vector2 a, Vector2 b, float t) {
        t = std::clamp(t, 0.0f, 1.0f);
        return a + (b - a) * t;
    }
};

constexpr Vector2 operator*(float factor, Vector2 v) { return v * factor; }

}  // namespace engine
