#pragma once
// Lays the active children of its element out one after another: a column from the top down, or a
// row from the left, Spacing apart, inside Padding. Along the stack each child is ChildSize long,
// or keeps its own size when ChildSize is 0; across it each child keeps its own size, centred, or is
// stretched over the element's inner room. When the children take less room than there is, the run
// of them sits at the start, in the middle or at the end. Sizes are reference pixels; the canvas
// walk lays the children out again whenever an input, the element's size or a child's size changed.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Rect.h"
#include "engine/ui/Padding.h"

namespace engine {

enum class StackDirection { Vertical, Horizontal };
enum class StackAlignment { Start, Center, End };

class StackLayout : public Component {
public:
    StackDirection Direction = StackDirection::Vertical;
    engine::Padding Padding;
    float Spacing = 0;
    // Each child's length along the stack; 0: each keeps its own.
    float ChildSize = 0;
    bool StretchAcross = false;
    StackAlignment Alignment = StackAlignment::Center;
    // Sets the element's own length along the stack to what its children and padding take.
    bool FitContent = false;

    // Places the children in the area (the element's rectangle) unless nothing changed since the
    // last time.
    void LayOut(const Rect& area);

private:
    struct Child {
        ObjectId Id;
        Vector2 Size;
        bool operator==(const Child&) const = default;
    };
    struct Inputs {
        Rect Area;
        engine::Padding Padding;
        StackDirection Direction = StackDirection::Vertical;
        float Spacing = 0;
        float ChildSize = 0;
        bool StretchAcross = false;
        StackAlignment Alignment = StackAlignment::Center;
        bool FitContent = false;
        std::vector<Child> Children;
        bool operator==(const Inputs&) const = default;
    };
    Inputs Gather(const Rect& area) const;

    Inputs _laidOut;
    bool _everLaidOut = false;
};

}  // namespace engine
