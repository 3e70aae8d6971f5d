/*
 * Checks how a camera maps between world units and screen pixels, and which camera counts as the
 * main one. The fixture sets the static Screen size that the mapping follows, so a test can resize
 * the screen half way through. The cameras belong to the loaded scene, and the tests hold plain
 * pointers to them.
 */
#include "engine/render/Camera.h"

#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/render/Screen.h"

namespace engine {
namespace {

class CameraTest : public testing::SceneFixture {
protected:
    CameraTest() { SetScreen(1280, 720); }
    // Screen is static and outlives the fixture, so a size set inside a test has to be put back.
    ~CameraTest() override { SetScreen(1280, 720); }

    static void SetScreen(int width, int height) {
        Screen::Width = width;
        Screen::Height = height;
    }
};

TEST_F(CameraTest, TheViewIsTenUnitsTallAroundTheCamera) {
    Camera* camera = nullptr;
    Load([&](Scene& scene) { camera = &scene.CreateObject("Camera").AddComponent<Camera>(); });
    EXPECT_FLOAT_EQ(camera->Aspect(), 1280.0f / 720.0f);
    EXPECT_FLOAT_EQ(camera->PixelsPerUnit(), 72);
    // World y points up and screen y down: 360 - 5 * 72 = 0.
    EXPECT_EQ(camera->WorldToScreen({0, 5, 0}), (Vector2{640, 0}));
    EXPECT_EQ(camera->WorldToScreen({0, -5, 3}), (Vector2{640, 720}));
    EXPECT_EQ(camera->WorldToScreen({1, 0, 0}), (Vector2{712, 360}));

    camera->GetTransform().LocalPosition = {2, 1, -10};
    EXPECT_EQ(camera->WorldToScreen({2, 1, 0}), (Vector2{640, 360}));
    const Vector3 world = camera->ScreenToWorld({100, 50});
    EXPECT_EQ(camera->WorldToScreen(world), (Vector2{100, 50}));
    EXPECT_EQ(world.z, 0);

    // A taller, wider screen sees the same height and more width.
    SetScreen(2560, 1080);
    // The camera is at y 1, so its top edge is at y 6.
    EXPECT_EQ(camera->WorldToScreen({2, 6, 0}), (Vector2{1280, 0}));
    EXPECT_FLOAT_EQ(camera->Aspect(), 2560.0f / 1080.0f);
}

TEST_F(CameraTest, MainIsTheFirstEnabledCameraOfTheLoadedScene) {
    EXPECT_EQ(Camera::Main(), nullptr);
    Camera* off = nullptr;
    Camera* on = nullptr;
    Load([&](Scene& scene) {
        off = &scene.CreateObject("Off").AddComponent<Camera>();
        // The disabled camera is made first, so creation order alone would pick it.
        off->SetEnabled(false);
        on = &scene.CreateObject("On").AddComponent<Camera>();
    });
    EXPECT_EQ(Camera::Main(), on);
    on->GetGameObject().SetActive(false);
    EXPECT_EQ(Camera::Main(), nullptr);
    off->SetEnabled(true);
    EXPECT_EQ(Camera::Main(), off);
}

}  // namespace
}  // namespace engine
