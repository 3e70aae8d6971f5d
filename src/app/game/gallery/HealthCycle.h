#pragma once

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/interface/elements/Status.h"

namespace thornvale::gallery {

// Hurts and heals the status block in turn every Interval seconds, so its bar animates.
class HealthCycle : public engine::Component {
public:
    engine::Handle<thornvale::Status> Status;
    int Max = 100;
    float Interval = 1.5f;

protected:
    void Start() override;
    void Update() override;

private:
    float _next = 0;
    int _step = 0;
};

}  // namespace thornvale::gallery
