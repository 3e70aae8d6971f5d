/*
 * Wires a scene manager for the game: run state, scenes, then the stages of each frame. The stages
 * run in the order they are added, so moving a call here changes the frame. Most of them look up
 * the active scene anew each time and skip the frame when there is none.
 */
#include "game/InstallGame.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/kits/Character.h"
#include "engine/kits/Monster.h"
#include "engine/net/HttpClient.h"
#include "engine/services/Analytics.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTree.h"
#include "game/InstallAds.h"
#include "game/RunState.h"
#include "game/Scenes.h"
#include "game/common/tweens/TweenComponent.h"

namespace thornvale {

void InstallGame(engine::SceneManager& manager, RunStatics statics) {
    // Comes first, so that nothing below is set up on the state of an earlier run.
    if (statics == RunStatics::Reset) ResetRunState();
    RegisterScenes(manager);

    // Must precede "monsters", which relies on the animators having advanced in the same frame.
    InstallInterfaceStages(manager);
    manager.AddFrameStage("monsters", [&manager] {
        if (auto* scene = manager.ActiveScene()) engine::Monster::AdvanceAll(*scene);
    });
    manager.AddFrameStage("http", [] { engine::HttpClient::Instance().Poll(); });
    manager.AddFrameStage("analytics", &engine::Analytics::Update);
    InstallAds(manager);
}

void InstallInterfaceStages(engine::SceneManager& manager) {
    // One event system for the whole run: a press keeps its element across frames.
    auto events = std::make_shared<engine::EventSystem>();
    // The lambda holds a share of the event system, which keeps it alive after this function
    // returns. The manager is captured by reference and must outlive its stages.
    manager.AddInputStage("pointer", [events, &manager] {
        if (auto* scene = manager.ActiveScene()) events->Process(*scene, engine::Input::PointerEvents());
    });
    manager.AddFrameStage("layout", [&manager] {
        if (auto* scene = manager.ActiveScene()) engine::UiTree::LayOut(*scene);
    });
    manager.AddFrameStage("tweens", &TweenComponent::AdvanceAll);
    manager.AddFrameStage("animators", [&manager] {
        if (auto* scene = manager.ActiveScene()) engine::Animator::AdvanceAll(*scene);
    });
    manager.AddFrameStage("characters", [&manager] {
        if (auto* scene = manager.ActiveScene()) engine::Character::AdvanceAll(*scene);
    });
}

}  // namespace thornvale
