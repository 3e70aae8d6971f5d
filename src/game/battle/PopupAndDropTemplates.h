#pragma once
// The battle's popup and drop templates: the popup's outlined rising text with its curves and
// colours, and the drop, a thrown item with its body, its collider, a glow under it and its picture
// (the item's icon, found through the drop's picture hook; a plain token where it has none).

#include "engine/core/Scene.h"

namespace thornvale {

class PopupAndDropTemplates {
public:
    static engine::GameObject& MakePopup(engine::Scene& scene, engine::Transform* parent);
    static engine::GameObject& MakeDrop(engine::Scene& scene, engine::Transform* parent);
};

}  // namespace thornvale
