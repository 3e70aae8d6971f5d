/*
 * Changes velocity before position, so a body at rest already falls in its first frame: 0.0981
 * units at a dt of 0.1.
 */
#include "engine/physics/Rigidbody2D.h"

#include "engine/core/Time.h"
#include "engine/core/Transform.h"

namespace engine {

void Rigidbody2D::Update() {
    if (!Simulated) return;
    float dt = Time::DeltaTime();
    Velocity.y -= Gravity * GravityScale * dt;
    auto position = GetTransform().Position();
    GetTransform().SetPosition({position.x + Velocity.x * dt, position.y + Velocity.y * dt, position.z});
}

}  // namespace engine
