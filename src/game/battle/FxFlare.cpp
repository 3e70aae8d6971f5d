/*
 * Animates one piece of an effect from its age since it was last shown. Start records the built
 * scale, place, rotation and particle rate, and each frame is computed from that base and not from
 * the frame before, so replays do not drift.
 */
#include "game/battle/FxFlare.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace thornvale {

void FxFlare::Start() {
    // The builder sets the scale and place after adding the flare; they are what it animates from.
    auto& transform = GetTransform();
    _scale = transform.LocalScale;
    _position = transform.LocalPosition;
    _rotation = transform.LocalRotation;
    if (auto* particles = Particles.Get()) _rate = particles->Rate;
    _based = true;
    Apply();
}

void FxFlare::OnEnable() {
    _age = 0;
    // Before Start there is no base to animate from; Start applies the first frame itself.
    if (!_based) return;
    if (auto* particles = Particles.Get()) particles->Rate = _rate;
    Apply();
}

void FxFlare::Update() {
    // Tested before the age grows, so the frame that passes Lifetime still draws the final state.
    if (_age > Lifetime) return;
    _age += engine::Time::DeltaTime();
    Apply();
}

void FxFlare::Apply() {
    float t = std::clamp(Progress(), 0.0f, 1.0f);
    float eased = 1 - (1 - t) * (1 - t);
    auto& transform = GetTransform();
    if (_based) {
        transform.LocalScale = _scale * (StartScale + (EndScale - StartScale) * eased);
        transform.LocalRotation = _rotation + Spin * eased;
        transform.LocalPosition = _position + engine::Vector3(0, Rise * eased, 0);
        if (auto* particles = Particles.Get(); particles && _age >= EmitFor) particles->Rate = 0;
    }
    if (auto* sprite = Sprite.Get()) {
        // With FadeFrom 0.4, t 0.7 gives 1 - 0.3 / 0.6 = 0.5; the floor of 0.001 avoids dividing
        // by zero when FadeFrom is 1.
        float fade = t <= FadeFrom ? 1 : 1 - (t - FadeFrom) / std::max(1 - FadeFrom, 0.001f);
        sprite->Color.a = Alpha * std::max(fade, 0.0f);
    }
}

}  // namespace thornvale
