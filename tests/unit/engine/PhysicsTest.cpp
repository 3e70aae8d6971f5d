// The capsule outline that taps and drops meet, the falling body, and the held primary pointer.

#include <gtest/gtest.h>

#include "engine/core/Input.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "unit/engine/SceneTestSupport.h"

namespace engine::testing {
namespace {

using PhysicsTest = SceneFixture;

TEST_F(PhysicsTest, ACapsuleHoldsThePointsOfItsSegmentSweptByItsRadius) {
    auto& scene = Load([](Scene&) {});
    auto& parent = scene.CreateObject("Parent");
    // The capsule is a child of this scaled and moved object, so its size and offset must pass
    // through the parent's transform before a point is tested.
    parent.GetTransform().LocalScale = {2, 2, 1};
    parent.GetTransform().LocalPosition = {10, 0, 0};
    auto& object = scene.CreateObject("Capsule", &parent.GetTransform());
    auto& capsule = object.AddComponent<CapsuleCollider2D>();
    capsule.Size = {1, 3};  // in world units: 2 wide, 6 tall around (10, 2)
    capsule.Offset = {0, 1};
    struct Case {
        Vector2 Point;
        bool Inside;
    };
    // In world units the radius is 1 and the segment runs from (10, 0) to (10, 4). Near the upper
    // cap, (10.6, 4.6) is about 0.85 from its centre and inside; (10.8, 4.8) is about 1.13 away
    // and outside, though a box of the same size would hold it.
    for (auto [point, inside] :
         {Case{{10, 2}, true}, Case{{10, 4.9f}, true}, Case{{10, 5.1f}, false}, Case{{10.9f, 2}, true},
          Case{{11.1f, 2}, false}, Case{{10.6f, 4.6f}, true}, Case{{10.8f, 4.8f}, false}}) {
        SCOPED_TRACE(std::to_string(point.x) + ", " + std::to_string(point.y));
        EXPECT_EQ(capsule.OverlapPoint(point), inside);
    }
    capsule.Direction = CapsuleDirection::Horizontal;  // now a circle of radius 3: the short size is 3
    EXPECT_TRUE(capsule.OverlapPoint({12.9f, 2}));
    // A disabled collider holds no point, not even its centre.
    capsule.SetEnabled(false);
    EXPECT_FALSE(capsule.OverlapPoint({10, 2}));
}

TEST_F(PhysicsTest, ABodyFallsUnderGravityUntilItIsNoLongerSimulated) {
    auto& scene = Load([](Scene&) {});
    auto& body = scene.CreateObject("Body").AddComponent<Rigidbody2D>();
    // On this new body the force acts as a velocity of (1, 2): after one second x is 1.
    body.AddForce({1, 2});
    Frame(0.5f);
    Frame(0.5f);
    // Each step the velocity gains gravity first, then moves the body.
    float v1 = 2 - Rigidbody2D::Gravity * 0.5f;
    float v2 = v1 - Rigidbody2D::Gravity * 0.5f;
    auto position = body.GetTransform().Position();
    EXPECT_FLOAT_EQ(position.x, 1);
    EXPECT_FLOAT_EQ(position.y, v1 * 0.5f + v2 * 0.5f);
    body.Simulated = false;
    Frame(0.5f);
    // The position was copied before this frame, and it must match exactly.
    EXPECT_EQ(body.GetTransform().Position(), position);
}

TEST_F(PhysicsTest, ThePrimaryPointerIsHeldFromItsDownToItsUp) {
    // Input is static state, so the test clears it before and after.
    Input::Reset();
    Input::PushPointer({PointerPhase::Down, 3, PointerButton::Primary, {5, 5}});
    // Queued pointer events take effect when a frame begins, so each check follows this call.
    Input::BeginFrame();
    EXPECT_TRUE(Input::PrimaryHeld());
    Input::PushPointer({PointerPhase::Move, 3, PointerButton::Primary, {6, 5}});
    // A secondary press from another pointer must not end the hold of pointer 3.
    Input::PushPointer({PointerPhase::Down, 0, PointerButton::Secondary, {6, 5}});
    Input::BeginFrame();
    EXPECT_TRUE(Input::PrimaryHeld());
    Input::PushPointer({PointerPhase::Up, 3, PointerButton::Primary, {6, 5}});
    Input::BeginFrame();
    EXPECT_FALSE(Input::PrimaryHeld());
    Input::Reset();
}

}  // namespace
}  // namespace engine::testing
