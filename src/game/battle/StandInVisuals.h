#pragma once
// Shape-drawn visuals that stand in for the character and monster kits until their art comes: a
// creature visual per kind (an animated figure with the kit's states, triggers, events, anchors and
// collider) and the hero's figure. Each draws with shapes tinted by a colour-carrying sprite, so the
// units' fades and flashes reach them.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/Template.h"

namespace thornvale {

// Copies the carrier sprite's colour and visibility to the shapes every frame.
class ShapeTint : public engine::Component {
public:
    engine::Handle<engine::SpriteRenderer> Carrier;
    engine::Handle<engine::ShapeRenderer> Shapes;

protected:
    void Update() override;
};

class StandInVisuals {
public:
    // The visual of a monster kind (named after it); ranged kinds raise "Shot", the others "Attack".
    // "Dummy" is the humanoid figure enemies wear.
    static Template Creature(const std::string& kind, bool ranged);
};

}  // namespace thornvale
