#pragma once
// The hero between battles: the hero's statistics beside either the items (bag and equipment) or
// the skill tree, flipped by the view switch. Opening recomputes the hero's statistics; closing
// saves the profile, skills learned here included.

#include "engine/core/Handle.h"
#include "game/common/SceneSingleton.h"
#include "game/interface/BaseInterface.h"

namespace thornvale {

class CharacterPreview;
class HeroState;
class InventoryView;
class SkillTreeSwitch;

class Inventory : public BaseInterface, public SceneSingleton<Inventory> {
public:
    static constexpr int BagSize = 6;

    engine::Handle<CharacterPreview> Character;
    engine::Handle<thornvale::HeroState> HeroState;
    engine::Handle<InventoryView> InventoryBase;
    engine::Handle<thornvale::SkillTreeSwitch> SkillTreeSwitch;

    Inventory() : SceneSingleton(this) {}

    std::string ClassName() const override { return "Inventory"; }

    // Opens the screen, then shows the skill tree when `skills` is set, else the items.
    void Open(bool skills);

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void Refresh();
};

}  // namespace thornvale
