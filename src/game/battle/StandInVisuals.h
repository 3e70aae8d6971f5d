#pragma once
// Shape-drawn visuals that stand in until their art comes: plain attack effects and the battle's two
// backgrounds. The effects draw with shapes tinted by a colour-carrying sprite, so fades reach them.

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
    // An effect without a swing or projectile whose impact the attacker triggers: a short flash.
    static Template Effect(const std::string& name);
    // A background of that name: sky, far hills and the road, in three layers.
    static engine::GameObject& Background(engine::Scene& scene, const std::string& name, engine::Transform* parent);
};

}  // namespace thornvale
