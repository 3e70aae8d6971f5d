/*
 * Computes one cell side from the element's size and derives the other from the remembered shape;
 * X wins when both X and Y are set.
 */
#include "game/common/GridStretch.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

namespace thornvale {

void GridStretch::Start() {
    if (Auto) Refresh();
}

void GridStretch::OnEnable() {
    if (Auto) Refresh();
}

void GridStretch::Refresh() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    auto* grid = GetGameObject().GetComponent<engine::GridLayout>();
    if (!rect || !grid) return;
    // Read once, before the first write to CellSize below; rereading it later would let rounding
    // drift build up.
    if (std::abs(_aspect) < 1e-6f) _aspect = grid->CellSize.x / grid->CellSize.y;
    int count = 0;
    if (grid->Constraint != engine::GridConstraint::Flexible) {
        count = grid->ConstraintCount;
    } else {
        for (auto* child : GetTransform().Children())
            if (child->GetGameObject().ActiveSelf()) ++count;
    }
    if (count <= 0) return;
    auto area = rect->GetRect();
    float n = static_cast<float>(count);
    if (X) {
        // n cells have n - 1 gaps: width 340, paddings 10 + 10, spacing 10 and 3 cells give (340 -
        // 20 - 20) / 3 = 100, and an aspect of 2 makes them 50 high.
        float width = (area.width - grid->Padding.Left - grid->Padding.Right - grid->Spacing.x * (n - 1)) / n;
        grid->CellSize = {width, width / _aspect};
    } else if (Y) {
        float height = (area.height - grid->Padding.Top - grid->Padding.Bottom - grid->Spacing.y * (n - 1)) / n;
        grid->CellSize = {_aspect * height, height};
    }
}

}  // namespace thornvale
