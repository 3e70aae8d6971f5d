/*
 * Refresh sets both effects outright from the current setting, so it can be repeated; it needs a
 * loaded profile and skips dead handles.
 */
#include "game/QualityManager.h"

#include "game/data/Profile.h"

namespace thornvale {

void QualityManager::Start() { Refresh(); }

void QualityManager::Refresh() {
    int quality = Profile::Instance->Settings.GraphicsQuality;
    for (const auto& handle : FxParticles)
        if (auto* particles = handle.Get()) particles->SetActive(quality > 0);
    if (auto* layer = PostProcessLayer.Get()) layer->SetEnabled(quality > 1);
}

}  // namespace thornvale
