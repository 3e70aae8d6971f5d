/*
 * Shows a hero's level in one skill and forwards a switched-on toggle to the SkillInfo panel,
 * which must exist by then. Level and visibility combine the learned skills with the bonuses in
 * the hero's computed state, if there is one.
 */
#include "game/interface/elements/SkillButton.h"

#include <algorithm>

#include "game/interface/elements/SkillInfo.h"

namespace thornvale {

int SkillButton::DisplayedLevel(const Hero& hero, SkillId id) {
    const int levels = static_cast<int>(SkillInfo::SkillOf(id).Effect.size());
    auto learned = hero.Skills.find(id);
    // Stored levels count from 0: a stored 2 of 5 shows 3, and a bonus of 4 is then capped at 5.
    int n = learned == hero.Skills.end() ? 0 : std::min(learned->second + 1, levels);
    if (hero.State) {
        if (auto bonus = hero.State->SkillUp.find(id); bonus != hero.State->SkillUp.end())
            n = std::min(n + bonus->second, levels);
    }
    return n;
}

bool SkillButton::Shown(const Hero& hero, SkillId id) {
    return !SkillInfo::SkillOf(id).Unique || hero.Skills.contains(id) ||
           (hero.State && hero.State->SkillUp.contains(id));
}

void SkillButton::Refresh(const Hero& hero) {
    if (auto* text = LevelText.Get()) text->SetText(SkillInfo::ToRoman(DisplayedLevel(hero, Skill)));
}

void SkillButton::Select() {
    auto* icon = Icon.Get();
    auto& info = *SkillInfo::Instance;
    info.Select(Skill, icon ? icon->Sprite : nullptr);
    // Until the skills have pictures, the panel's icon takes the tile's colour.
    if (auto* shown = info.Icon.Get(); shown && icon) shown->Color = icon->Color;
}

void SkillButton::Start() {
    auto* toggle = Toggle.Get();
    if (!toggle) return;
    // Switching off is ignored, so only the toggle that goes on changes the panel.
    toggle->OnValueChanged.AddListener([self = engine::Handle<SkillButton>(this)](bool on) {
        if (auto* button = self.Get(); button && on) button->Select();
    });
}

}  // namespace thornvale
