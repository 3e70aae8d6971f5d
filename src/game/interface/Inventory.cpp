/*
 * Keeps the hero's figure and statistics in step with the equipment while the screen is open.
 * OnOpen fills the views and hooks Refresh to the inventory view's changes, and OnClose saves the
 * profile.
 */
#include "game/interface/Inventory.h"

#include "game/data/Profile.h"
#include "game/interface/elements/CharacterPreview.h"
#include "game/interface/elements/HeroState.h"
#include "game/interface/elements/InventoryView.h"
#include "game/interface/elements/SkillTreeSwitch.h"

namespace thornvale {

void Inventory::Open(bool skills) {
    BaseInterface::Open();
    if (auto* view = SkillTreeSwitch.Get()) view->Switch(skills);
}

void Inventory::OnOpen() {
    auto& hero = *Profile::Hero;
    // Recomputed first, because the statistics panel below reads the hero.
    hero.UpdateState(0, true);
    if (auto* character = Character.Get()) character->Dress(hero.Equipped, hero.Appearance());
    if (auto* view = InventoryBase.Get()) {
        view->OnChanged = [self = engine::Handle<Inventory>(this)] {
            if (auto* inventory = self.Get()) inventory->Refresh();
        };
        view->Initialize(Profile::Instance->Items, hero.Equipped, BagSize);
    }
    if (auto* panel = HeroState.Get()) panel->Refresh(hero);
}

// Leaves the inventory view alone, since that view is the one reporting the change.
void Inventory::Refresh() {
    auto& hero = *Profile::Hero;
    hero.UpdateState(0, true);
    if (auto* character = Character.Get()) character->Dress(hero.Equipped, hero.Appearance());
    if (auto* panel = HeroState.Get()) panel->Refresh(hero);
}

void Inventory::OnClose() { Profile::Instance->Save(); }

}  // namespace thornvale
