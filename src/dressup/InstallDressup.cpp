#include "dressup/InstallDressup.h"

#include <memory>

#include "dressup/DressupFolder.h"
#include "dressup/DressupScenes.h"
#include "dressup/Unlock.h"
#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/kits/Character.h"
#include "engine/services/Sharing.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiTree.h"
#include "game/InstallAds.h"
#include "game/common/tweens/TweenComponent.h"

namespace thornvale::dressup {

void InstallDressup(engine::SceneManager& manager) {
    Unlock::Current.reset();
    DressupScenes::Register(manager);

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
    InstallAds(manager);
    engine::Sharing::Install(std::make_unique<engine::DesktopSharing>(DressupFolder::Pictures()));
}

}  // namespace thornvale::dressup
