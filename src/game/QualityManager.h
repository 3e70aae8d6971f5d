#pragma once
// Applies the player's graphics quality to the scene: 0 "Performance" shows no decorative particles
// and no post-processing, 1 "Balanced" shows the particles, 2 "Quality" adds the post-processing.
// The settings screen calls Refresh whenever the setting changes, so a switch needs no scene reload.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/PostProcess.h"

namespace thornvale {

class QualityManager : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> FxParticles;
    engine::Handle<engine::PostProcess> PostProcessLayer;
    static QualityManager* Instance;

    void Refresh();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
};

}  // namespace thornvale
