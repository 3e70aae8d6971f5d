/*
 * Schedules one delayed destruction owned by this component; DelaySeconds must be set before Start
 * runs.
 */
#include "game/common/SelfDestruct.h"

#include "engine/core/GameObject.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"

namespace thornvale {

void SelfDestruct::Start() {
    engine::ExecuteIn(
        *this, [this] { GetGameObject().GetScene().Destroy(GetGameObject()); }, DelaySeconds);
}

}  // namespace thornvale
