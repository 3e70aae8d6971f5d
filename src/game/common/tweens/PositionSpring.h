#pragma once

#include "engine/core/Vector3.h"
#include "game/common/tweens/TweenBase.h"

namespace thornvale {

// Shakes the object around the local position it had when this component was added: the offset
// swings between From and To and shrinks with an amplitude that falls by Dumping per second. At
// amplitude 0 the component disables itself and the saved position returns.
class PositionSpring : public TweenBase {
public:
    engine::Vector3 From;
    engine::Vector3 To;
    float Dumping = 0;

    // Full amplitude again.
    void Reset() { _amplitude = 1; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    float _amplitude = 1;
    engine::Vector3 _pos;
};

}  // namespace thornvale
