/*
 * Checks that a scene singleton's Instance follows construction and destruction: a new component
 * takes it over at once, and it goes back to null when its holder is destroyed or its scene is
 * replaced.
 */
#include "game/common/SceneSingleton.h"

#include <gtest/gtest.h>

#include "unit/engine/SceneTestSupport.h"

namespace thornvale {
namespace {

class Single : public engine::Component, public SceneSingleton<Single> {
public:
    Single() : SceneSingleton(this) {}
};

class SceneSingletonTest : public engine::testing::SceneFixture {};

TEST_F(SceneSingletonTest, TheNewestIsTheInstanceUntilItIsFreedAndAnOlderOnesEndChangesNothing) {
    Single* first = nullptr;
    Single* second = nullptr;
    auto& scene = Load([&](engine::Scene& built) {
        first = &built.CreateObject("First").AddComponent<Single>();
        EXPECT_EQ(Single::Instance, first);
        second = &built.CreateObject("Second").AddComponent<Single>();
    });
    EXPECT_EQ(Single::Instance, second);
    // Ending a component that no longer holds Instance must leave the newer holder in place. The
    // frame lets the destruction take effect before the check.
    scene.Destroy(first->GetGameObject());
    Frame();
    EXPECT_EQ(Single::Instance, second);
    scene.Destroy(second->GetGameObject());
    Frame();
    EXPECT_EQ(Single::Instance, nullptr);
}

TEST_F(SceneSingletonTest, AnUnloadedSceneLeavesNoInstance) {
    Load([](engine::Scene& scene) { scene.CreateObject("Single").AddComponent<Single>(); });
    ASSERT_NE(Single::Instance, nullptr);
    Load([](engine::Scene&) {}, "Empty");
    EXPECT_EQ(Single::Instance, nullptr);
}

}  // namespace
}  // namespace thornvale
