#pragma once
// The battle screen's action panel: the hit and shoot buttons, the held block and evade buttons and
// one button per active skill of the hero. Every frame it turns what is held (a finger on the left
// half, a button, the keys B and E, the right mouse button) into the hero's block and evasion.

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/OrderedMap.h"
#include "engine/render/Sprite.h"
#include "game/battle/Humanoid.h"
#include "game/common/SceneSingleton.h"
#include "game/common/Template.h"
#include "game/enums/SkillId.h"
#include "game/interface/elements/ActionButton.h"
#include "game/interface/elements/PressButton.h"

namespace thornvale {

class Actions : public engine::Component, public SceneSingleton<Actions> {
public:
    static constexpr const char* BlockKey = "B";
    static constexpr const char* EvadeKey = "E";

    engine::Handle<Humanoid> Hero;
    engine::Handle<engine::GameObject> MeleeHitButton;
    engine::Handle<engine::GameObject> ShotButton;
    engine::Handle<PressButton> BlockButton;
    engine::Handle<PressButton> EvadeButton;
    Template ActionButtonTemplate;                                  // its root holds an ActionButton
    std::vector<std::shared_ptr<const engine::Sprite>> SkillIcons;  // named after the skills
    engine::Handle<engine::GameObject> GridRight;
    engine::OrderedMap<SkillId, engine::Handle<ActionButton>> SkillButtons;
    bool CanBlock = false;
    bool CanEvade = false;
    bool TapBlocking = false;
    bool TapEvasion = false;
    Actions() : SceneSingleton(this) {}

    // Rebuilds the skill buttons and shows the fixed buttons the hero can use; also whenever the
    // hero's equipment or skills changed.
    void Start() override;
    // The hit and shoot buttons: the hero attacks its target.
    void Attack();

protected:
    void Update() override;

private:
    ActionButton& CreateSkillButton(SkillId skill, int level);
    std::shared_ptr<const engine::Sprite> IconOf(SkillId skill) const;

    bool _rightMouseHeld = false;
};

}  // namespace thornvale
