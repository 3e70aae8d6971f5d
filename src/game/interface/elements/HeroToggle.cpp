/*
 * Fills a hero selection slot from a hero and passes selection to and from its toggle.
 */
#include "game/interface/elements/HeroToggle.h"

#include "engine/core/Localization.h"

namespace thornvale {

// The hero must not be null, while the figure and name may be unset. The view is set before
// dressing, from Direction as it is at this moment.
void HeroToggle::Initialize(const HeroPtr& hero) {
    Shown = hero;
    if (auto* figure = Instance.Get()) {
        figure->Figure().SetView(Direction);
        figure->Dress(hero->Appearance(), hero->Equipped);
    }
    if (auto* name = Name.Get()) name->SetText(engine::Localization::Localize("Hero." + hero->Nickname + ".Nickname"));
}

void HeroToggle::OnSelect(bool value) {
    if (auto* selector = Selector.Get()) selector->SetActive(value);
}

bool HeroToggle::Selected() const { return Toggle.Get() && Toggle.Get()->IsOn(); }

void HeroToggle::Select() {
    if (auto* toggle = Toggle.Get()) toggle->SetIsOn(true);
}

}  // namespace thornvale
