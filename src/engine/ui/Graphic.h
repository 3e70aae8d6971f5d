#pragma once
// The base of everything an interface element draws (images, texts): a colour, a shading mode (the
// grayscale "material" of locked icons) and whether it takes the pointer.

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/render/DrawList.h"

namespace engine {

struct UiNode;

class Graphic : public Component {
public:
    engine::Color Color;
    Shading Material = Shading::Normal;
    // Taps on a graphic that is no target pass through to what lies below.
    bool RaycastTarget = true;
    // Multiplies Color: the pressed and disabled looks of the control the graphic belongs to.
    engine::Color StateTint{1, 1, 1, 1};

    // Appends the element's triangles; the canvas renderer calls it in drawing order.
    virtual void Record(DrawList& /*list*/, const UiNode& /*node*/) {}

protected:
    // Color times StateTint, its alpha times the groups' alpha of the node.
    engine::Color DrawColor(const UiNode& node) const;
};

}  // namespace engine
