/*
 * Builds the panel from the hero's data and passes input on to the hero. Start decides what the
 * hero can do and stores it in CanBlock and CanEvade; Update reads these each frame and calls the
 * hero's block and evasion methods. Skill buttons call the hero directly, through a handle, so
 * they do nothing once the hero is gone.
 */
#include "game/battle/Actions.h"

#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "game/GameParams.h"
#include "game/battle/SkillMeta.h"

namespace thornvale {

void Actions::Start() {
    // The old button objects have to be destroyed before the map is cleared, as their handles are
    // found only there.
    for (const auto& [skill, button] : SkillButtons)
        if (auto* live = button.Get()) live->GetGameObject().GetScene().Destroy(live->GetGameObject());
    SkillButtons.clear();
    auto* hero = Hero.Get();
    // Without a hero the skill buttons are gone, but the fixed buttons and both flags stay as they
    // were.
    if (!hero || !hero->Data) return;

    const auto& requirements = GameParams::SkillRequirements();
    for (const auto& [skill, level] : hero->Data->Skills) {
        auto definition = GameParams::Instance->Skills.find(skill);
        if (definition == GameParams::Instance->Skills.end() || !definition->second.Active) continue;
        // Evasion has its own button.
        if (skill == SkillId::Evasion) continue;
        // A skill with no entry among the requirements is allowed.
        if (auto test = requirements.find(skill); test != requirements.end() && !test->second(*hero->Data)) continue;
        SkillButtons[skill] = CreateSkillButton(skill, level);
    }

    const auto& state = *hero->State;
    CanBlock = state.Blocking > 0;
    CanEvade = hero->Data->Skills.contains(SkillId::Evasion);
    if (auto* button = BlockButton.Get()) button->GetGameObject().SetActive(CanBlock);
    if (auto* button = EvadeButton.Get()) button->GetGameObject().SetActive(CanEvade);
    const auto weapon = hero->Data->Weapon();
    // Bare hands count as melee. A weapon that is neither melee nor a bow hides both buttons.
    if (auto* button = MeleeHitButton.Get()) button->SetActive(!weapon || weapon->IsMelee());
    if (auto* button = ShotButton.Get()) button->SetActive(weapon && weapon->IsBow());
}

ActionButton& Actions::CreateSkillButton(SkillId skill, int level) {
    auto* grid = GridRight.Get();
    auto& object = ActionButtonTemplate.Instantiate(GetGameObject().GetScene(), grid ? &grid->GetTransform() : nullptr);
    auto* button = object.GetComponent<ActionButton>();
    if (!button) throw std::logic_error("Action button template has no ActionButton.");
    if (auto* icon = button->Icon.Get()) icon->Sprite = IconOf(skill);
    engine::Handle<Humanoid> hero = Hero;
    // Charged skills act on press and release and return here, so they need no Timeout list; every
    // other skill must have one.
    if (skill == SkillId::ChargedSlash || skill == SkillId::ChargedShot) {
        button->Initialize(
            [hero] {
                if (auto* unit = hero.Get()) unit->Charge();
            },
            [hero] {
                if (auto* unit = hero.Get()) unit->Release();
            });
        return *button;
    }
    auto timeout = SkillMeta::At(skill, "Timeout", level);
    if (!timeout) throw std::runtime_error("Skill " + engine::EnumName(skill) + " has no Timeout list.");
    button->Initialize(
        [hero, skill, level] {
            auto* unit = hero.Get();
            return unit && unit->UseSkill(skill, level);
        },
        static_cast<float>(*timeout));
    return *button;
}

std::shared_ptr<const engine::Sprite> Actions::IconOf(SkillId skill) const {
    auto name = engine::EnumName(skill);
    for (const auto& icon : SkillIcons)
        if (icon && icon->Name == name) return icon;
    return nullptr;
}

// Does nothing when UpdateTarget finds no target.
void Actions::Attack() {
    auto* hero = Hero.Get();
    if (!hero) return;
    if (auto* target = hero->UpdateTarget()) hero->Attack(*target);
}

void Actions::Update() {
    // Events report only changes, so the state is kept between frames. It is read before the hero
    // check so that a release is not missed while there is no hero.
    for (const auto& event : engine::Input::PointerEvents())
        if (event.Button == engine::PointerButton::Secondary) _rightMouseHeld = event.Phase != engine::PointerPhase::Up;
    auto* hero = Hero.Get();
    if (!hero) return;
    auto held = [this](const engine::Handle<PressButton>& button, const char* key, bool tapped) {
        auto* press = button.Get();
        return tapped || (press && press->Pressed()) || engine::Input::GetKey(key) || _rightMouseHeld;
    };
    if (CanBlock) {
        if (held(BlockButton, BlockKey, TapBlocking)) hero->Block();
        else hero->UnBlock();
    }
    // The right mouse button counts as holding both, so the order matters: block is handled first,
    // and evasion is left alone while the hero blocks.
    if (CanEvade && !hero->Blocking) {
        if (held(EvadeButton, EvadeKey, TapEvasion)) hero->StartEvasion();
        else hero->StopEvasion();
    }
}

}  // namespace thornvale
