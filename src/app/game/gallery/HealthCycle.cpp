/*
 * Steps through five fixed health fractions, one per Interval of game time, then starts over.
 */
#include "app/game/gallery/HealthCycle.h"

#include <array>

#include "engine/core/Time.h"

namespace thornvale::gallery {

void HealthCycle::Start() { _next = engine::Time::GameTime() + Interval; }

void HealthCycle::Update() {
    if (engine::Time::GameTime() < _next) return;
    // Counting from the old deadline and not from the current time keeps late frames from adding
    // up.
    _next += Interval;
    // A few hits, then a heal back to full.
    static constexpr std::array<float, 5> Fractions{0.72f, 0.45f, 0.2f, 0.6f, 1.0f};
    if (auto* status = Status.Get()) status->UpdateHealth(Fractions[std::size_t(_step)] * float(Max), Max);
    _step = (_step + 1) % int(Fractions.size());
}

}  // namespace thornvale::gallery
