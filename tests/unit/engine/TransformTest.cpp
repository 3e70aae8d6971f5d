#include <gtest/gtest.h>

#include "unit/engine/SceneTestSupport.h"

namespace engine::testing {
namespace {

void ExpectNear(Vector3 actual, Vector3 expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-5f);
    EXPECT_NEAR(actual.y, expected.y, 1e-5f);
    EXPECT_NEAR(actual.z, expected.z, 1e-5f);
}

class TransformTest : public SceneFixture {
protected:
    void SetUp() override {
        _scene = &Load([](Scene&) {});
    }

    Transform& Make(const char* name, Transform* parent = nullptr) {
        return _scene->CreateObject(name, parent).GetTransform();
    }

    Scene* _scene = nullptr;
};

TEST_F(TransformTest, WorldPositionComposesParentScaleRotationAndPosition) {
    auto& parent = Make("Parent");
    parent.LocalPosition = {1, 0, 0};
    parent.LocalRotation = 90;
    parent.LocalScale = {2, 2, 1};
    auto& child = Make("Child", &parent);
    child.LocalPosition = {1, 0, 5};

    ExpectNear(child.Position(), {1, 2, 5});
    EXPECT_FLOAT_EQ(child.Rotation(), 90);
    ExpectNear(child.LossyScale(), {2, 2, 1});

    child.SetPosition({-3, 1, 0});
    ExpectNear(child.Position(), {-3, 1, 0});
    ExpectNear(child.LocalPosition, {0.5f, 2, 0});
}

TEST_F(TransformTest, ReparentingKeepsLocalValuesOrWorldValuesOnRequest) {
    auto& from = Make("From");
    from.LocalPosition = {10, 0, 0};
    auto& to = Make("To");
    to.LocalPosition = {0, 5, 0};
    to.LocalScale = {0.5f, 0.5f, 1};
    auto& kept = Make("Kept", &from);
    kept.LocalPosition = {1, 1, 0};
    auto& moved = Make("Moved", &from);
    moved.LocalPosition = {1, 1, 0};

    kept.SetParent(&to);
    ExpectNear(kept.LocalPosition, {1, 1, 0});
    moved.SetParent(&to, true);
    ExpectNear(moved.Position(), {11, 1, 0});
    ExpectNear(moved.LossyScale(), {1, 1, 1});
    EXPECT_EQ(to.ChildCount(), 2u);
    EXPECT_EQ(from.ChildCount(), 0u);
}

TEST_F(TransformTest, ParentInsideItsOwnSubtreeIsRefused) {
    auto& root = Make("Root");
    auto& leaf = Make("Leaf", &Make("Middle", &root));
    root.SetParent(&leaf);
    EXPECT_EQ(root.Parent(), nullptr);
    EXPECT_TRUE(leaf.IsChildOf(root));
    EXPECT_EQ(Logged.Errors.size(), 1u);
}

TEST_F(TransformTest, ChildOfADestroyedParentIsDestroyedToo) {
    auto& parent = Make("Parent");
    _scene->Destroy(parent.GetGameObject());
    auto& child = Make("Child", &parent);
    EXPECT_TRUE(child.GetGameObject().IsDestroyed());
    Frame();
}

}  // namespace
}  // namespace engine::testing
