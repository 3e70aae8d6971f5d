#pragma once
// The frame step the kits' figures share: each enabled figure of the scene is posed from its
// animator, after the animators have run. Figures gone since they were enabled are dropped first;
// the list is copied, so a figure enabled or disabled while posing takes effect next frame.

#include <algorithm>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"

namespace engine {

template <class Figure>
void PoseEnabled(std::vector<Handle<Figure>>& enabled, const Scene& scene) {
    std::erase_if(enabled, [](const Handle<Figure>& handle) { return !handle; });
    for (const auto& handle : std::vector(enabled)) {
        Figure* figure = handle.Get();
        if (!figure || !figure->IsActiveAndEnabled()) continue;
        if (&figure->GetGameObject().GetScene() != &scene) continue;
        figure->UpdatePose(Time::DeltaTime());
    }
}

}  // namespace engine
