#pragma once
// A picture of vector shapes drawn as an interface element: the shapes are in reference pixels
// around the element's centre (y upwards), clipped to nothing, faded with the element's canvas
// groups and tinted by Color. The comic's panels are drawn with it.

#include <vector>

#include "engine/render/Shape.h"
#include "engine/ui/Graphic.h"

namespace thornvale {

class VectorArt : public engine::Graphic {
public:
    std::vector<engine::Shape> Shapes;

    VectorArt() { RaycastTarget = false; }

    void Record(engine::DrawList& list, const engine::UiNode& node) override;
};

}  // namespace thornvale
