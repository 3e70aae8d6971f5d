#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Camera.h"

namespace thornvale {

// A camera zoom that steps the orthographic size toward a target by a fixed amount each frame. The
// step is worked out from the frame time when the zoom starts, so the zoom lasts the time asked
// for only at a steady frame rate.
class OrthographicSize : public engine::Component {
public:
    engine::Handle<engine::Camera> Camera;

    // Enables the component. A time of 0 or less sets the size at once.
    void Tween(float target, float time);

protected:
    void Update() override;

private:
    float _target = 0;
    float _step = 0;
};

}  // namespace thornvale
