#pragma once
// An easing curve: keys with a time, a value and in and out tangents, joined by cubic Hermite
// segments. Before the first key and after the last the curve holds the end values. The default
// curve is the straight line from (0, 0) to (1, 1).

#include <vector>

namespace engine {

struct Keyframe {
    float Time = 0;
    float Value = 0;
    float InTangent = 0;
    float OutTangent = 0;
};

class AnimationCurve {
public:
    // Keys sorted by time.
    std::vector<Keyframe> Keys{{0, 0, 0, 1}, {1, 1, 1, 0}};

    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // 0 for a curve without keys.
    float Evaluate(float time) const;
};

}  // namespace engine
