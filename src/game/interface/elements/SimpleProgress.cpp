/*
 * Sets a fill's width from its background's current width, either directly or through a tween that
 * ends in the same setter. The full width is measured at each call, so a resized background counts
 * from the next call on.
 */
#include "game/interface/elements/SimpleProgress.h"

#include "game/common/tweens/Tween.h"

namespace thornvale {
namespace {

// A bar of nothing is empty rather than NaN wide.
float Fraction(float value, float max) { return max == 0 ? 0 : value / max; }

}  // namespace

void SimpleProgress::Start() { SetWidth(FullWidth()); }

void SimpleProgress::Set(float value) {
    auto* fill = Fill.Get();
    if (!fill) return;
    // Starts from the width the fill has now: Set(0.5) on a 200 wide bar at 150 runs to 100.
    auto& change = Tween::Common(
        *this,
        [self = engine::Handle<SimpleProgress>(this)](float width) {
            if (auto* bar = self.Get()) bar->SetWidth(width);
        },
        999, fill->SizeDelta.x, FullWidth() * value, SetDuration);
    change.AnimationCurve = SetAnimationCurve;
}

void SimpleProgress::Set(float value, float max) { SetWidth(Fraction(value, max) * FullWidth()); }

void SimpleProgress::SetSmooth(float value, float max) { Set(Fraction(value, max)); }

float SimpleProgress::FullWidth() const {
    auto* progress = Progress.Get();
    return progress ? progress->GetRect().width : 0;
}

void SimpleProgress::SetWidth(float width) {
    if (auto* fill = Fill.Get()) fill->SizeDelta.x = width;
}

}  // namespace thornvale
