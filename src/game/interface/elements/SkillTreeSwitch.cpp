#include "game/interface/elements/SkillTreeSwitch.h"

namespace thornvale {

void SkillTreeSwitch::Switch() { Switch(_shown == 0); }

void SkillTreeSwitch::Switch(bool skills) {
    _shown = skills ? 1 : 0;
    if (auto* icon = Icon.Get(); icon && Sprites[_shown]) icon->Sprite = Sprites[_shown];
    // Hidden first: the view that shows refreshes the hero panel last.
    for (const auto& object : skills ? InventoryObjects : SkillTreeObjects)
        if (auto* o = object.Get()) o->SetActive(false);
    for (const auto& object : skills ? SkillTreeObjects : InventoryObjects)
        if (auto* o = object.Get()) o->SetActive(true);
}

}  // namespace thornvale
