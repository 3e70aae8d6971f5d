#include "game/interface/Inventory.h"

#include "game/data/Profile.h"
#include "game/interface/elements/HeroState.h"
#include "game/interface/elements/SkillTreeSwitch.h"

namespace thornvale {

void Inventory::Awake() { Instance = this; }

void Inventory::OnDestroy() {
    BaseInterface::OnDestroy();
    if (Instance == this) Instance = nullptr;
}

void Inventory::Open(bool skills) {
    BaseInterface::Open();
    if (auto* view = SkillTreeSwitch.Get()) view->Switch(skills);
}

void Inventory::OnOpen() {
    auto& hero = *Profile::Hero;
    hero.UpdateState(0, true);
    if (auto* panel = HeroState.Get()) panel->Refresh(hero);
}

void Inventory::OnClose() { Profile::Instance->Save(); }

}  // namespace thornvale
