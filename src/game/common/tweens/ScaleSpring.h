#pragma once

#include "engine/core/Vector3.h"
#include "game/common/tweens/TweenBase.h"

namespace engine {
class GameObject;
}

namespace thornvale {

// Pulses the local scale it saved when enabled by a factor between From and To; the oscillating
// part shrinks with an amplitude that falls by Dumping per second, so a spring that has died down
// rests at From times the saved scale before it disables itself and the saved scale returns.
class ScaleSpring : public TweenBase {
public:
    float From = 1;
    float To = 1;
    float Dumping = 0;

    // The target's spring (added if it has none), set up and enabled.
    static ScaleSpring& Begin(engine::GameObject& target, float from, float to, float speed, float dumping);

    // Full amplitude again.
    void Reset() { _amplitude = 1; }

protected:
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

private:
    engine::Vector3 _scale{1, 1, 1};
    float _amplitude = 1;
};

}  // namespace thornvale
