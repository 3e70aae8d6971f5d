#pragma once
// A picture cut from a texture: its rectangle in the texture, the pivot it is drawn around and how
// many of its pixels make one world unit.

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace engine {

struct Sprite {
    std::string Name;
    std::shared_ptr<const Texture> Source;
    // Pixels of the texture, x to the right and y downwards from its top-left corner.
    Rect Area;
    // 0..1 of the area from its lower-left corner; the centre by default.
    Vector2 Pivot{0.5f, 0.5f};
    float PixelsPerUnit = 100;

    Vector2 WorldSize() const { return {Area.width / PixelsPerUnit, Area.height / PixelsPerUnit}; }
};

}  // namespace engine
