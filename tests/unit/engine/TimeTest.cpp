#include <gtest/gtest.h>

#include "engine/core/Time.h"

namespace engine {
namespace {

class TimeTest : public ::testing::Test {
protected:
    TimeTest() { Time::Reset(); }
    ~TimeTest() override { Time::Reset(); }
};

TEST_F(TimeTest, ScaleAppliesToTheGameClockOnly) {
    Time::Advance(0.5f);
    Time::TimeScale = 0.5f;
    Time::Advance(0.5f);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0.25f);
    EXPECT_FLOAT_EQ(Time::UnscaledDeltaTime(), 0.5f);
    Time::TimeScale = 0;
    Time::Advance(1);
    EXPECT_FLOAT_EQ(Time::DeltaTime(), 0);
    EXPECT_FLOAT_EQ(Time::GameTime(), 0.75f);
    EXPECT_FLOAT_EQ(Time::RealTime(), 2);
    EXPECT_EQ(Time::FrameCount(), 3);
}

TEST_F(TimeTest, NegativeDeltaOrScaleNeverRunsTheClocksBackwards) {
    Time::Advance(1);
    Time::Advance(-5);
    Time::TimeScale = -1;
    Time::Advance(1);
    EXPECT_FLOAT_EQ(Time::GameTime(), 1);
    EXPECT_FLOAT_EQ(Time::RealTime(), 2);
}

TEST_F(TimeTest, ManyFixedStepsDoNotDrift) {
    for (int i = 0; i < 60 * 60 * 60; ++i) Time::Advance(Time::FixedStep);
    EXPECT_NEAR(Time::GameTime(), 3600, 1e-3);
}

}  // namespace
}  // namespace engine
