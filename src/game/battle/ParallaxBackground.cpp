/*
 * Starts a position tween for each layer that still exists.
 */
#include "game/battle/ParallaxBackground.h"

#include "game/common/tweens/Tween.h"

namespace thornvale {

constexpr float MoveDuration = 1;

void ParallaxBackground::Move(float distance) {
    // The shorter list sets the end, so a layer without a factor stays put.
    for (std::size_t i = 0; i < Layers.size() && i < Factors.size(); ++i) {
        auto* layer = Layers[i].Get();
        if (!layer) continue;
        auto& transform = layer->GetTransform();
        Tween::Position(transform, transform.LocalPosition + engine::Vector3(distance * Factors[i], 0, 0), MoveDuration)
            .AnimationCurve = AnimationCurve;
    }
}

}  // namespace thornvale
