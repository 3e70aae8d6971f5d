/*
 * Runs the periodic and damped tweens frame by frame and compares the transform or camera with
 * values worked out by hand. Each test adds a tween to a fresh object, sets its fields and
 * advances time with Frame or Frames, whose usual step is a Tick of 0.1 s. The springs must also
 * hand back the exact starting value when they end.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "game/common/tweens/OrthographicSize.h"
#include "game/common/tweens/PositionSpring.h"
#include "game/common/tweens/Rotation.h"
#include "game/common/tweens/RotationDumping.h"
#include "game/common/tweens/ScaleSpring.h"
#include "unit/game/TweenFixture.h"

namespace thornvale {
namespace {

using engine::Vector3;

class PeriodicTweenTest : public TweenFixture {};

TEST_F(PeriodicTweenTest, RotationTurnsAtSpeedFromItsPhase) {
    auto& object = Make();
    auto& rotation = object.AddComponent<Rotation>();
    rotation.Speed = 90;
    // Period acts as an offset in degrees here: 90 × 0.2 + 10 gives 28.
    rotation.Period = 10;
    Frames(3);
    // The angle of a frame uses the time before that frame's delta is added: 0, 0.1, 0.2 s.
    EXPECT_NEAR(object.GetTransform().LocalRotation, 90 * 0.2f + 10, 1e-4);
}

TEST_F(PeriodicTweenTest, RotationDumpingSpunUpBackwardsDecaysTowardZero) {
    auto& object = Make();
    auto& spin = object.AddComponent<RotationDumping>();
    spin.Speed = -90;
    spin.Dumping = 10;
    // Speed alone does not turn the object: this frame adds nothing to the -2.9 degrees expected
    // below. It supplies the direction and the limit for SpeedUp.
    Frame(Tick);
    spin.SpeedUp(30);
    Frame(Tick);
    // -30 degrees per second less 10 × 0.1 of deceleration, for 0.1 s.
    EXPECT_NEAR(object.GetTransform().LocalRotation, -2.9f, 1e-4);
    // The remaining turn is 0.1 × (29 + 28 + ... + 1) = 43.5 degrees. It takes 29 frames, and the
    // others show that the object stays at rest.
    Frames(40);
    // Speeds -29, -28, ..., 0: it comes to rest and never turns forward.
    EXPECT_NEAR(object.GetTransform().LocalRotation, -43.5f, 1e-3);

    // The push is capped at the size of Speed: 90 less 1 of deceleration, for 0.1 s, gives 8.9
    // degrees.
    spin.SpeedUp(500);
    Frame(Tick);
    EXPECT_NEAR(object.GetTransform().LocalRotation, -43.5f - 8.9f, 1e-3);
}

TEST_F(PeriodicTweenTest, OrthographicSizeStepsAFixedAmountAndStopsExactlyAtTheTarget) {
    auto& object = Make();
    auto& camera = object.AddComponent<engine::Camera>();
    camera.OrthographicSize = 6;
    auto& zoom = object.AddComponent<OrthographicSize>();
    zoom.Camera = camera;
    Frame(0.02f);
    // From 6 to 4 in one second is 2 units per second, or 0.04 a frame, hence 5.96 after the
    // first.
    zoom.Tween(4, 1);
    Frame(0.02f);
    EXPECT_NEAR(camera.OrthographicSize, 5.96f, 1e-5);
    int frames = 1;
    // The limit of 100 ends the loop even if the tween never disables itself.
    while (zoom.IsEnabled() && frames < 100) {
        Frame(0.02f);
        ++frames;
    }
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_EQ(camera.OrthographicSize, 4);
}

TEST_F(PeriodicTweenTest, ScaleSpringBeginsDecaysToRestAndDisablesItself) {
    auto& object = Make();
    object.GetTransform().LocalScale = {2, 2, 1};
    auto& spring = ScaleSpring::Begin(object, 1, 1.5f, 10, 2);
    Frames(2);
    EXPECT_NE(object.GetTransform().LocalScale, Vector3(2, 2, 1));
    Frames(6);
    EXPECT_FALSE(spring.IsEnabled());
    // Compared exactly, so the spring has to restore the saved scale and not merely come close to
    // it.
    EXPECT_EQ(object.GetTransform().LocalScale, Vector3(2, 2, 1));
}

TEST_F(PeriodicTweenTest, PositionSpringShakesAroundItsSavedPositionAndReturnsThere) {
    auto& object = Make();
    object.GetTransform().LocalPosition = {1, 1, 0};
    auto& spring = object.AddComponent<PositionSpring>();
    spring.From = {-0.5f, 0, 0};
    spring.To = {0.5f, 0, 0};
    spring.Speed = 20;
    spring.Dumping = 1;
    Frames(3);
    EXPECT_NE(object.GetTransform().LocalPosition, Vector3(1, 1, 0));
    // Disabled in mid-shake, the spring must still put the object back; From and To are offsets
    // from that saved position.
    spring.SetEnabled(false);
    EXPECT_EQ(object.GetTransform().LocalPosition, Vector3(1, 1, 0));
}

}  // namespace
}  // namespace thornvale
