#pragma once
// The battle's popup and drop templates: the popup's outlined rising text with its curves and
// colours, and the drop, a thrown item with its body, its collider, a glow under it and its picture
// (looked up by the item's path in the sprite collection; a plain token where it has none).

#include "engine/core/Scene.h"

namespace thornvale {

class PopupAndDropTemplates {
public:
    static engine::GameObject& MakePopup(engine::Scene& scene, engine::Transform* parent);
    static engine::GameObject& MakeDrop(engine::Scene& scene, engine::Transform* parent);
    // Lets drops and the bag's effect icons find an item's picture in the sprite collection.
    static void InstallItemPictures();
};

}  // namespace thornvale
