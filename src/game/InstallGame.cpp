#include "game/InstallGame.h"

#include <memory>

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/kits/Character.h"
#include "engine/kits/Monster.h"
#include "engine/net/HttpClient.h"
#include "engine/services/Analytics.h"
#include "engine/services/SimulatedAds.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTree.h"
#include "game/RunState.h"
#include "game/Scenes.h"
#include "game/common/tweens/TweenComponent.h"
#include "game/interface/SimulatedAdOverlay.h"

namespace thornvale {

namespace {

// Where no store service is installed (the desktop, headless runs): the simulated one, whose
// stand-in ad is drawn over the scene that shows it.
void InstallAds() {
    if (engine::RewardedAds::HasService()) return;
    auto ads = std::make_unique<engine::SimulatedAds>();
    ads->OnShow.AddListener([] {
        if (auto* scene = engine::SceneManager::Current()) SimulatedAdOverlay::Build(*scene);
    });
    engine::RewardedAds::Install(std::move(ads));
}

}  // namespace

void InstallGame(engine::SceneManager& manager, RunStatics statics) {
    if (statics == RunStatics::Reset) ResetRunState();
    InstallAds();
    RegisterScenes(manager);

    // One event system for the whole run: a press keeps its element across frames.
    auto events = std::make_shared<engine::EventSystem>();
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
    manager.AddFrameStage("monsters", [&manager] {
        if (auto* scene = manager.ActiveScene()) engine::Monster::AdvanceAll(*scene);
    });
    manager.AddFrameStage("http", [] { engine::HttpClient::Instance().Poll(); });
    manager.AddFrameStage("analytics", &engine::Analytics::Update);
    manager.AddFrameStage("ads", [] {
        if (auto* ads = engine::SimulatedAds::Installed()) ads->Update();
    });
}

}  // namespace thornvale
