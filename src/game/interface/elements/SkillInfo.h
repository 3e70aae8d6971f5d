#pragma once
// The skill tree's info panel: the selected skill's icon, name with its level in Roman numerals, its
// description with the numbers of the level it describes, the experience price of the next level
// and the learn (or improve) button. While a skill can be bought, the hero panel shows the hero
// against the hero after learning it. Learning spends experience; the profile is saved when the
// inventory screen closes.
//
// Stored levels are indices from 0; a skill the hero lacks shows level 0. A stored level beyond the
// skill's table (after a balance change) counts as the last level: it is shown and priced as that
// and cannot be raised.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/data/Hero.h"
#include "game/data/Skill.h"
#include "game/enums/SkillId.h"

namespace thornvale {

class HeroState;
class SkillButton;

class SkillInfo : public engine::Component, public SceneSingleton<SkillInfo> {
public:
    // What the panel shows for a skill of a hero.
    struct Details {
        std::string Name;        // localised name, a space, the level label
        std::string LevelLabel;  // "I > II" while improvable, else the level described
        int EffectIndex = 0;
        std::string Description;
        bool Learned = false;
        bool Purchasable = false;
        // False for a skill held only through equipment.
        bool Allowed = true;
        int Price = 0;
        std::string PriceText;  // "{0} exp", empty when not purchasable
        bool LearnEnabled = false;
        std::string Caption;
    };

    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Text> Name;
    engine::Handle<engine::Text> Description;
    engine::Handle<engine::Text> Price;
    engine::Handle<engine::Button> LearnButton;
    engine::Handle<engine::Text> LearnCaption;
    engine::Handle<thornvale::HeroState> HeroState;
    std::vector<engine::Handle<SkillButton>> SkillButtons;

    SkillInfo() : SceneSingleton(this) {}

    // The experience price of reaching stored level index `level` of a skill:
    // (level + 1) ^ SkillPricePow × SkillPriceBase × PriceFactor / 100, in single precision.
    static int GetExpPrice(SkillId id, int level);
    // The skill's balance record; a missing one, or one without levels, is an error naming it.
    static const Skill& SkillOf(SkillId id);
    // 0 gives the empty text; outside 0–3999 is an argument-out-of-range error.
    static std::string ToRoman(int number);
    static Details Describe(const Hero& hero, SkillId id);

    void Select(SkillId id, std::shared_ptr<const engine::Sprite> sprite);
    void Learn();
    void ApplySkill(Hero& hero) const;

    SkillId SelectedId() const { return _id; }
    const Details& Shown() const { return _shown; }
    // Whether the hero panel compares the hero with the hero after learning.
    bool Previewing() const { return _previewing; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowButtons();

    SkillId _id = SkillId::ConstitutionUp;
    int _nextLevel = 0;
    Details _shown;
    bool _previewing = false;
};

}  // namespace thornvale
