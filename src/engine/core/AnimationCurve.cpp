/*
 * Evaluates a keyed curve by finding the two keys around a time and blending their values and
 * slopes. The search relies on keys sorted by time; the constructor sorts its argument, but code
 * that edits Keys directly must keep the order itself.
 */
#include "engine/core/AnimationCurve.h"

#include <algorithm>
#include <utility>

namespace engine {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : Keys(std::move(keys)) {
    auto earlier = [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; };
    // Keys come in order nearly always; a stable sort would still take a buffer each time.
    if (!std::is_sorted(Keys.begin(), Keys.end(), earlier)) std::stable_sort(Keys.begin(), Keys.end(), earlier);
}

float AnimationCurve::Evaluate(float time) const {
    if (Keys.empty()) return 0;
    if (time <= Keys.front().Time) return Keys.front().Value;
    if (time >= Keys.back().Time) return Keys.back().Value;
    // The checks above leave a time strictly between the end keys, so next has a key before it.
    // That key's time is at most the given time and next's is later, which keeps span above zero
    // even with duplicate times.
    auto next =
        std::upper_bound(Keys.begin(), Keys.end(), time, [](float t, const Keyframe& key) { return t < key.Time; });
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.Time - a.Time;
    float s = (time - a.Time) / span;
    float s2 = s * s;
    float s3 = s2 * s;
    // Tangents are slopes per unit of time, hence the factor span below. The default curve at 0.25
    // gives 0.140625 + 0.15625 - 0.046875 = 0.25.
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

}  // namespace engine
