#pragma once
// Room kept free inside an element's edges by the layouts that place its children, in reference
// pixels.

namespace engine {

struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;

    // The same room on every side.
    static constexpr Padding All(float room) { return {room, room, room, room}; }

    bool operator==(const Padding&) const = default;
};

}  // namespace engine
