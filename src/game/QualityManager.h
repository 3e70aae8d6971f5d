#pragma once
// Applies the player's graphics quality to the scene: 0 "Performance" shows no decorative particles
// and no post-processing, 1 "Balanced" shows the particles, 2 "Quality" adds the post-processing.
// The settings screen calls Refresh whenever the setting changes, so a switch needs no scene reload.

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/PostProcess.h"
#include "game/common/SceneSingleton.h"

namespace thornvale {

class QualityManager : public engine::Component, public SceneSingleton<QualityManager> {
public:
    QualityManager() : SceneSingleton(this) {}

    std::vector<engine::Handle<engine::GameObject>> FxParticles;
    engine::Handle<engine::PostProcess> PostProcessLayer;

    void Refresh();

protected:
    void Start() override;
};

}  // namespace thornvale
