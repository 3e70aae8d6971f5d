#pragma once
// The base of the endlessly running or decaying periodic animations (spins, springs). Its clock,
// _time, is the scaled time since the component was last enabled (or since it first was, with
// SaveState); Sin turns it into an oscillation between 0 and 1.
//
// The engine's transforms rotate only about the screen axis, which is Axis::Z. Angles about X and Y
// are kept by the components that compute them but have nothing to turn, so they do not show.

#include "engine/core/Component.h"
#include "game/enums/Axis.h"

namespace engine {
class Transform;
}

namespace thornvale {

class TweenBase : public engine::Component {
public:
    // Radians per second of Sin; the rotations read it as degrees per second.
    float Speed = 1;
    // A phase in degrees.
    float Period = 0;
    // A random whole phase of 0 to 359 degrees when the component starts.
    bool RandomPeriod = false;
    // Keeps _time across disabling and enabling.
    bool SaveState = false;

    // (sin(Speed × time + Period in radians) + 1) / 2.
    float Sin() const;

protected:
    void Start() override;
    void OnEnable() override;
    void Update() final;
    virtual void OnUpdate() = 0;

    // The local rotation about the axis: about X and Y always 0.
    static float LocalAngle(const engine::Transform& transform, Axis axis);
    // Turns about Z; about X and Y nothing changes.
    static void SetLocalAngle(engine::Transform& transform, Axis axis, float degrees);

    float _time = 0;
};

}  // namespace thornvale
