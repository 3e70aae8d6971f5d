#pragma once
// The base of everything an interface element draws (images, texts): a colour, a shading mode (the
// grayscale "material" of locked icons) and whether it takes the pointer.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

class Graphic : public Component {
public:
    engine::Color Color;
    Shading Material = Shading::Normal;
    // Taps on a graphic that is no target pass through to what lies below.
    bool RaycastTarget = true;
};

}  // namespace engine
