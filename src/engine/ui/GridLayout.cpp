/*
 * Places child rectangles in a grid and can size its own element to the rows. A call first gathers
 * everything the result depends on and stops if it equals the previous set. Otherwise it settles
 * the column count, writes each child's anchors, size and position, and finally adjusts the
 * height.
 */
#include "engine/ui/GridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace engine {

void GridLayout::LayOut(const Rect& area) {
    std::vector<RectTransform*> cells;
    Inputs inputs{area, Padding, CellSize, Spacing, Constraint, ConstraintCount, FitHeight, {}};
    for (auto* child : GetTransform().Children()) {
        auto& object = child->GetGameObject();
        if (!object.ActiveSelf() || object.IsDestroyed()) continue;
        // A child without a RectTransform takes no cell.
        if (auto* rect = object.GetComponent<RectTransform>()) {
            cells.push_back(rect);
            inputs.Children.push_back(rect->Id());
        }
    }
    // The flag is needed because a first call could happen to equal the default inputs. Moving a
    // child by hand is not noticed, as positions are not among the inputs.
    if (_everLaidOut && inputs == _laidOut) return;
    _laidOut = inputs;
    _everLaidOut = true;

    const int count = static_cast<int>(cells.size());
    int columns = 1;
    switch (Constraint) {
        case GridConstraint::FixedColumnCount: columns = std::max(1, ConstraintCount); break;
        case GridConstraint::FixedRowCount: {
            const int rows = std::max(1, ConstraintCount);
            // Rounds up: 7 children in 3 rows need 3 columns.
            columns = std::max(1, (count + rows - 1) / rows);
            break;
        }
        case GridConstraint::Flexible: {
            const float step = CellSize.x + Spacing.x;
            // One spacing is added because the last cell has none after it: a width of 320 with
            // cells of 100 and spacing 10 gives 330 / 110 = 3 columns.
            const float room = area.width - Padding.Left - Padding.Right + Spacing.x;
            // A hair of slack, so cells that exactly fill the width are not pushed to the next row.
            columns = step > 0 ? std::max(1, static_cast<int>(std::floor(room / step + 1e-4f))) : std::max(1, count);
            break;
        }
    }
    for (int i = 0; i < count; ++i) {
        auto* cell = cells[i];
        const int column = i % columns;
        const int row = i / columns;
        // Both anchors sit at the top-left corner, so positions count from there, with y negative
        // going down.
        cell->AnchorMin = {0, 1};
        cell->AnchorMax = {0, 1};
        cell->SizeDelta = CellSize;
        auto& position = cell->GetTransform().LocalPosition;
        position.x = Padding.Left + column * (CellSize.x + Spacing.x) + cell->Pivot.x * CellSize.x;
        // Positions refer to the pivot: row 1 with height 100, spacing 10, no padding and a pivot
        // of 0.5 gives -(110 + 50) = -160.
        position.y = -(Padding.Top + row * (CellSize.y + Spacing.y) + (1 - cell->Pivot.y) * CellSize.y);
    }
    if (FitHeight) {
        if (auto* own = GetGameObject().GetComponent<RectTransform>()) {
            const int rows = (count + columns - 1) / columns;
            const float height = Padding.Top + Padding.Bottom + rows * CellSize.y + std::max(0, rows - 1) * Spacing.y;
            // Adds the difference instead of assigning the height, because with stretched anchors
            // SizeDelta is not the height itself. An area of 200 that needs 320 adds 120.
            own->SizeDelta.y += height - area.height;
        }
    }
}

}  // namespace engine
