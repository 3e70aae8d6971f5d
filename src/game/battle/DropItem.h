#pragma once
// An item dropped by a dying enemy: thrown up, it falls to a random line on the road, and once
// there a touch (or the pointer held down moving over it) takes it, once, into the battle's reward.

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/data/Item.h"

namespace thornvale {

class DropItem : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> Image;
    engine::Handle<engine::SpriteRenderer> Ink;         // the picture's untinted outline, over it
    engine::Handle<engine::ShapeRenderer> Placeholder;  // shown while the item has no picture
    engine::Handle<engine::SpriteRenderer> Glow;        // under the item; it fades with it when taken
    engine::Vector2 Force{1, 4};                        // the throw
    int RotationFrom = -30;                             // the random tilt, degrees
    int RotationTo = 30;
    ItemPtr Item;

    // An item's picture: its layer tinted by the item's colour and the outline over it.
    struct Picture {
        std::shared_ptr<const engine::Sprite> Base;
        engine::Color Tint{1, 1, 1, 1};
        std::shared_ptr<const engine::Sprite> Ink;
    };
    // The picture of an item, looked up by its Path in the whole item sprite collection; the item kit
    // installs it. None, or no picture: a placeholder is drawn and a warning logged.
    static inline std::function<Picture(const ItemParams&)> FindPicture;

    void Initialize(ItemPtr item, engine::Vector3 position);
    // Collects the drop into the battle's reward; a drop is taken once.
    void Take();

    bool Grounded() const { return _grounded; }
    bool Taken() const { return _taken; }
    int GroundLine() const { return _groundLine; }

protected:
    void Start() override;
    void Update() override;

private:
    void Land();
    // The look of the pick: the drop rises and fades over the time it has left.
    void FlyOff();
    // The primary pointer is down over the drop's collider in this frame.
    bool PointerOver() const;

    int _groundLine = -50;  // the local y where it lands
    bool _grounded = false;
    bool _taken = false;
};

}  // namespace thornvale
