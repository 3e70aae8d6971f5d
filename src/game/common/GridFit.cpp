#include "game/common/GridFit.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/RectTransform.h"

namespace thornvale {

void GridFit::Start() {
    if (Auto) Refresh();
}

void GridFit::OnEnable() {
    if (Auto) Refresh();
}

void GridFit::Refresh() {
    auto* rect = GetGameObject().GetComponent<engine::RectTransform>();
    auto* grid = GetGameObject().GetComponent<engine::GridLayout>();
    if (!rect || !grid) return;
    float width = rect->GetRect().width;
    float inner = width - grid->Padding.Left - grid->Padding.Right;
    float spacing = grid->Spacing.x;
    float columns = std::ceil((spacing + inner) / (spacing + MaxSize));
    // No width (or no room, or a MaxSize and spacing of 0) would give no columns, or infinitely many,
    // and a division by zero below.
    if (!std::isfinite(columns) || columns < 1) columns = 1;
    float cell = (inner - spacing * (columns - 1)) / columns;
    grid->CellSize.x = cell;
    if (Square) grid->CellSize.y = cell;
}

}  // namespace thornvale
