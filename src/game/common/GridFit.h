#pragma once

#include "engine/core/Component.h"

namespace thornvale {

// Sizes the cells of the grid layout on its object so that a row fills the element's width exactly
// with cells as wide as possible but no wider than MaxSize.
class GridFit : public engine::Component {
public:
    float MaxSize = 100;
    // Cells as high as they are wide; otherwise their height is left alone.
    bool Square = false;
    // Refresh when the component starts and whenever it is enabled again.
    bool Auto = false;

    // Needs the object's RectTransform and GridLayout. A width too small for one cell still gives
    // one column.
    void Refresh();

protected:
    // Start covers the first enabling, which in a scene builder comes before the fields are set.
    void Start() override;
    void OnEnable() override;
};

}  // namespace thornvale
