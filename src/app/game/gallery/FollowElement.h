#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/RectTransform.h"

namespace thornvale::gallery {

// Keeps a world object on an interface element whatever the window's shape: at Anchor (0..1 from
// the rectangle's lower-left corner) plus Offset world units and, with Fit, the first shape of its
// ShapeRenderer sized to the rectangle. Put it on a root object: it sets the local position.
class FollowElement : public engine::Component {
public:
    engine::Handle<engine::RectTransform> Element;
    engine::Vector2 Anchor{0.5f, 0.5f};
    engine::Vector2 Offset;
    bool Fit = false;

protected:
    void Update() override;
};

}  // namespace thornvale::gallery
