// thornvale: the game, on a window or headless (the flags are in engine/platform/RunOptions.h).

#include "app/game/GalleryScene.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Runner.h"
#include "engine/ui/EventSystem.h"
#include "game/Scenes.h"
#include "game/common/tweens/Tween.h"

int main(int argc, char** argv) {
    auto setup = [](engine::SceneManager& scenes) {
        thornvale::RegisterScenes(scenes);
        scenes.Register("Gallery", thornvale::BuildGallery);
        // Pointer routing before the updates; tweens and animators after the routines and before
        // the render, in this order.
        engine::EventSystem::Install(scenes);
        thornvale::Tween::RegisterStage(scenes);
        engine::Animator::RegisterStage(scenes);
    };
    return engine::Runner::Main(argc, argv, setup, "Gallery");
}
