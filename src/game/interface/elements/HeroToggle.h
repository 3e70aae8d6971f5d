#pragma once
// One preset's slot of the hero selection: the dressed character facing its way, the nickname
// under it and the frame shown while the slot is the selected one.

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/Hero.h"
#include "game/interface/elements/CharacterFigure.h"

namespace thornvale {

class HeroToggle : public engine::Component {
public:
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Toggle> Toggle;
    engine::Handle<engine::GameObject> Selector;
    engine::Handle<CharacterFigure> Instance;
    engine::CharacterView Direction = engine::CharacterView::Front;

    // The hero shown now; none before the first Initialize.
    HeroPtr Shown;

    void Initialize(const HeroPtr& hero);
    void OnSelect(bool value);
    bool Selected() const;
    void Select();
};

}  // namespace thornvale
