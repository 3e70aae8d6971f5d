/*
 * Checks the values an animation curve gives at, between and outside its keys.
 */
#include <gtest/gtest.h>

#include "engine/core/AnimationCurve.h"

namespace engine {
namespace {

TEST(AnimationCurveTest, TheDefaultCurveIsTheStraightLineAndHoldsItsEnds) {
    AnimationCurve curve;
    for (float t : {0.0f, 0.25f, 0.5f, 0.9f, 1.0f}) EXPECT_NEAR(curve.Evaluate(t), t, 1e-6) << t;
    EXPECT_EQ(curve.Evaluate(-1), 0);
    EXPECT_EQ(curve.Evaluate(2), 1);
}

TEST(AnimationCurveTest, HermiteSegmentsFollowTheTangents) {
    // Flat tangents: 3t² − 2t³.
    AnimationCurve smooth({{0, 0, 0, 0}, {1, 1, 0, 0}});
    // 3 · 0.0625 − 2 · 0.015625 = 0.1875 − 0.03125 = 0.15625.
    EXPECT_NEAR(smooth.Evaluate(0.25f), 0.15625f, 1e-6);
    EXPECT_NEAR(smooth.Evaluate(0.5f), 0.5f, 1e-6);
    // Three keys, given out of order, over a span of 2.
    AnimationCurve peak({{2, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 0, 0}});
    EXPECT_NEAR(peak.Evaluate(1), 1, 1e-6);
    // Halfway from the key at 1 to the key at 2, so the keys must have been sorted first.
    EXPECT_NEAR(peak.Evaluate(1.5f), 0.5f, 1e-6);
    // A curve without keys has nothing to hold and gives 0.
    EXPECT_EQ(AnimationCurve(std::vector<Keyframe>{}).Evaluate(0.5f), 0);
}

}  // namespace
}  // namespace engine
