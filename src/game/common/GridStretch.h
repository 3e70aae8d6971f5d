#pragma once

#include "engine/core/Component.h"

namespace thornvale {

// Stretches the cells of the grid layout on its object so that its columns fill the element's width
// (X) or its rows fill its height (Y), keeping the cells' shape (width ÷ height) as it first was.
class GridStretch : public engine::Component {
public:
    bool X = false;
    bool Y = false;
    // Refresh when the component starts and whenever it is enabled again.
    bool Auto = false;

    // The number of cells across is the grid's constraint count when it has one, else its number of
    // active children; with none nothing changes.
    void Refresh();

protected:
    // Start covers the first enabling, which in a scene builder comes before the fields are set.
    void Start() override;
    void OnEnable() override;

private:
    // Cell width ÷ height; 0 until read from the grid.
    float _aspect = 0;
};

}  // namespace thornvale
