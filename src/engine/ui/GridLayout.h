#pragma once
// Lays the active children of its element out in cells of CellSize, Spacing apart, inside Padding,
// row by row from the top-left corner. Sizes are reference pixels.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

struct Padding {
    float Left = 0;
    float Right = 0;
    float Top = 0;
    float Bottom = 0;
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout : public Component {
public:
    engine::Padding Padding;
    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;
};

}  // namespace engine
