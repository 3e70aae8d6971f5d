#pragma once
// Lays the active children of its element out in cells of CellSize, Spacing apart, inside Padding,
// row by row from the top-left corner. Sizes are reference pixels. The canvas walk lays the cells out
// again whenever one of these, the element's size or the set of active children changed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Padding.h"

namespace engine {

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayout : public Component {
public:
    engine::Padding Padding;
    Vector2 CellSize{100, 100};
    Vector2 Spacing;
    GridConstraint Constraint = GridConstraint::Flexible;
    int ConstraintCount = 2;
    // Sets the element's own height to the rows it holds (the content of a scrolling list).
    bool FitHeight = false;

    // Places the children in the area (the element's rectangle) unless nothing changed since the
    // last time.
    void LayOut(const Rect& area);

private:
    struct Inputs {
        Rect Area;
        engine::Padding Padding;
        Vector2 CellSize;
        Vector2 Spacing;
        GridConstraint Constraint = GridConstraint::Flexible;
        int ConstraintCount = 0;
        bool FitHeight = false;
        std::vector<ObjectId> Children;
        bool operator==(const Inputs&) const = default;
    };
    Inputs _laidOut;
    bool _everLaidOut = false;
};

}  // namespace engine
