#pragma once
// A falling body without collisions: each frame its velocity gains gravity and moves its object's
// world position. A body that is not Simulated stays where it is.

#include "engine/core/Component.h"
#include "engine/core/Vector2.h"

namespace engine {

class Rigidbody2D : public Component {
public:
    // World units per second squared, downwards.
    static constexpr float Gravity = 9.81f;

    Vector2 Velocity;
    float GravityScale = 1;
    bool Simulated = true;

    // An impulse on a body of unit mass: the velocity changes by it at once.
    void AddForce(Vector2 impulse) { Velocity += impulse; }

protected:
    void Update() override;
};

}  // namespace engine
