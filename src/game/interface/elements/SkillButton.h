#pragma once
// One skill of the skill tree: its icon and the hero's level in it as a Roman numeral (levels that
// equipment adds included, up to the skill's last). Its toggle is one of the tree's group; turning
// it on selects the skill in the info panel.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/data/Hero.h"
#include "game/enums/SkillId.h"

namespace thornvale {

class SkillButton : public engine::Component {
public:
    // The skill of the button (named after it); not `Id`, which every component has already.
    SkillId Skill = SkillId::ConstitutionUp;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> LevelText;
    engine::Handle<engine::Toggle> Toggle;

    // The displayed level of the skill for the hero: 0 when not learned.
    static int DisplayedLevel(const Hero& hero, SkillId id);
    // Hidden: a unique skill the hero neither learned nor holds through equipment.
    static bool Shown(const Hero& hero, SkillId id);

    void Refresh(const Hero& hero);
    void Select();

protected:
    void Start() override;
};

}  // namespace thornvale
