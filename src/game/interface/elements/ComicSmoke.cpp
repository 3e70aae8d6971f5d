#include "game/interface/elements/ComicSmoke.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

namespace thornvale {
namespace {

// Seconds a puff takes from the bottom of the screen to where it has faded.
constexpr float Rise = 14;
constexpr float FadeOut = 2;

}  // namespace

void ComicSmoke::Stop() {
    if (_stopped) return;
    _stopped = true;
    _stoppedAt = engine::Time::GameTime();
}

void ComicSmoke::Update() {
    const float now = engine::Time::GameTime();
    const float fade = _stopped ? std::max(0.0f, 1 - (now - _stoppedAt) / FadeOut) : 1.0f;
    Shapes.clear();
    if (fade <= 0) return;
    for (int puff = 0; puff < Puffs; ++puff) {
        // Each puff's own lane, size and phase: a fixed spread, so the smoke never repeats in step.
        const float lane = std::fmod(float(puff) * 0.618f, 1.0f);
        const float age = std::fmod(now / Rise + float(puff) * 0.37f, 1.0f);
        const float x = (lane - 0.5f) * 2400 + 60 * std::sin(now * 0.3f + float(puff));
        const float y = -560 + age * 900;
        const float radius = 90 + 120 * age + 30 * std::sin(float(puff) * 1.3f);
        const float alpha = 0.025f * std::sin(age * 3.14159f) * fade;
        // Rings one inside the other: a puff denser at its heart, with no edge to see.
        for (const float part : {1.0f, 0.8f, 0.6f, 0.4f})
            Shapes.push_back(engine::Shape::Circle({x, y}, radius * part, {0.72f, 0.66f, 0.82f, alpha}));
    }
}

}  // namespace thornvale
