/*
 * Describes one skill for the current hero, previews the effect of learning it and carries out the
 * purchase. Enabling the panel refreshes the skill buttons and, one update later, selects one of
 * them; that selection fills the texts and compares the hero with a changed clone. Learn checks
 * the live hero again, takes the experience, raises the skill and selects it anew, which prepares
 * the following level. Preview and purchase share ApplySkill, so both change a hero in the same
 * way.
 */
#include "game/interface/elements/SkillInfo.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "game/GameParams.h"
#include "game/SfxManager.h"
#include "game/common/NumberText.h"
#include "game/common/Numbers.h"
#include "game/data/Profile.h"
#include "game/interface/elements/HeroState.h"
#include "game/interface/elements/SkillButton.h"
#include "game/service/Events.h"

namespace thornvale {
namespace {

// The search resumes after the inserted text, so a replacement that contains the placeholder
// cannot loop.
void SkillReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The index k counts from 0 and must lie within the skill's Effect table.
std::string DescriptionOf(const Skill& skill, int k) {
    const std::string id = engine::EnumName(skill.Id);
    auto text = engine::Localization::Localize("Skill." + id + ".Description");
    const int effect = skill.Effect[static_cast<std::size_t>(k)];
    SkillReplaceAll(text, "{Effect}", NumberText(static_cast<float>(effect), 2));
    SkillReplaceAll(text, "{Level}", std::to_string(k + 1));
    // The letter starts at B: k = 0 gives B and k = 2 gives D.
    SkillReplaceAll(text, "{Grade}", "<color=yellow>" + std::string(1, static_cast<char>(66 + k)) + "</color>");
    SkillReplaceAll(text, "{Weight}", NumberText(static_cast<float>(effect) / 10, 2));
    for (const char* key : {"Chance", "Timeout", "SpeedUp", "Stamina", "StaminaShield"}) {
        const std::string placeholder = std::string("{") + key + "}";
        // Meta is looked up only for placeholders the text uses, so a skill without such a value
        // causes no needless warning. If the value is missing, the placeholder stays visible.
        if (text.find(placeholder) == std::string::npos) continue;
        auto meta = skill.Meta.find(key);
        if (meta == skill.Meta.end() || meta->second.empty()) {
            engine::Log::Warning("Skill meta missed: " + id + "." + key);
            continue;
        }
        // A list shorter than the levels holds its last value for the levels after it.
        const auto& values = meta->second;
        // With three values and k = 4 the index is min(4, 2) = 2.
        SkillReplaceAll(text, placeholder,
                        std::to_string(values[std::min(static_cast<std::size_t>(k), values.size() - 1)]));
    }
    return text;
}

}  // namespace

// The reference points into the shared parameters. Callers rely on the check for an empty table,
// as they take size - 1 as the last index.
const Skill& SkillInfo::SkillOf(SkillId id) {
    const auto& skills = GameParams::Instance->Skills;
    auto skill = skills.find(id);
    if (skill == skills.end()) throw std::out_of_range("Skill params missed: " + engine::EnumName(id));
    if (skill->second.Effect.empty()) throw std::out_of_range("Skill effect missed: " + engine::EnumName(id));
    return skill->second;
}

int SkillInfo::GetExpPrice(SkillId id, int level) {
    const auto& k = GameParams::Instance->KeyBalanceParams;
    // level + 1 in float: an integer sum would wrap at the largest level.
    float power = std::pow(static_cast<float>(level) + 1.0f, k.SkillPricePow);
    // With a power of 2, a base of 100 and a factor of 150, level 2 costs 9 × 100 × 150 / 100 =
    // 1350.
    float price = power * static_cast<float>(k.SkillPriceBase) * static_cast<float>(SkillOf(id).PriceFactor) / 100.0f;
    // A price no integer holds is refused rather than clamped: nothing could pay it.
    if (!(std::fabs(price) < 2147483648.0f))
        throw std::out_of_range("Skill price out of range: " + engine::EnumName(id) + " at level " +
                                std::to_string(level) + ".");
    // The negated comparison above also refuses NaN, so only a finite price in range gets here.
    return Round(price);
}

std::string SkillInfo::ToRoman(int number) {
    if (number < 0 || number > 3999)
        throw std::out_of_range("Specified argument was out of the range of valid values. (Parameter 'number')");
    static constexpr std::array<std::pair<int, const char*>, 13> symbols{{{1000, "M"},
                                                                          {900, "CM"},
                                                                          {500, "D"},
                                                                          {400, "CD"},
                                                                          {100, "C"},
                                                                          {90, "XC"},
                                                                          {50, "L"},
                                                                          {40, "XL"},
                                                                          {10, "X"},
                                                                          {9, "IX"},
                                                                          {5, "V"},
                                                                          {4, "IV"},
                                                                          {1, "I"}}};
    std::string roman;
    // Greedy from the largest value down; the subtractive pairs in the table make 1994 come out as
    // M, CM, XC, IV.
    for (const auto& [value, symbol] : symbols)
        for (; number >= value; number -= value) roman += symbol;
    return roman;
}

// Here b is the stored index capped to the table and k the index being described. With five
// levels, an unlearned skill gives k = 0 and the label "I"; a stored 1 gives k = 2 and "II > III";
// a stored 4 gives "V" and no price.
SkillInfo::Details SkillInfo::Describe(const Hero& hero, SkillId id) {
    const Skill& skill = SkillOf(id);
    const int last = static_cast<int>(skill.Effect.size()) - 1;
    auto stored = hero.Skills.find(id);
    Details d;
    d.Learned = stored != hero.Skills.end();
    const int b = d.Learned ? std::min(stored->second, last) : 0;
    const bool improvable = d.Learned && b < last;
    int k = improvable ? b + 1 : b;
    // Without a computed State the bonus is missed, which is why Select and OnEnable build the
    // state first.
    const auto* bonus = hero.State && hero.State->SkillUp.contains(id) ? &*hero.State->SkillUp.find(id) : nullptr;
    d.Purchasable = b < last;
    if (d.Purchasable) {
        // The bonus moves the described level but not the price: a stored 1 with a bonus of 1
        // reads "III > IV" and still costs the price of index 2.
        if (bonus) k = std::min(k + bonus->second, last);
        d.Price = GetExpPrice(id, d.Learned ? b + 1 : 0);
    }
    d.EffectIndex = k;
    d.Description = DescriptionOf(skill, k);
    d.LevelLabel = improvable ? ToRoman(k) + " > " + ToRoman(k + 1) : ToRoman(k + 1);
    d.Name = engine::Localization::Localize("Skill." + engine::EnumName(id) + ".Name") + " " + d.LevelLabel;
    d.PriceText = d.Purchasable ? engine::Localization::Format("{0} exp", d.Price) : "";
    d.Allowed = !(bonus && !d.Learned);
    d.LearnEnabled = d.Purchasable && d.Allowed && hero.Exp >= d.Price;
    d.Caption = engine::Localization::Localize(d.Learned ? "SkillInfo.Improve" : "SkillInfo.Learn");
    return d;
}

void SkillInfo::OnEnable() {
    const auto& hero = Profile::Hero;
    if (!hero) return;
    // SkillButton reads equipment bonuses from State; without it, a unique skill held through
    // equipment would be hidden.
    if (!hero->State) hero->UpdateState(0, true);
    for (const auto& handle : SkillButtons) {
        auto* button = handle.Get();
        if (!button) continue;
        const bool shown = SkillButton::Shown(*hero, button->Skill);
        button->GetGameObject().SetActive(shown);
        if (shown) button->Refresh(*hero);
    }
    // The toggles join their group when they start: the first button goes on a frame later.
    engine::ExecuteInNextUpdate(*this, [this] { ShowButtons(); });
}

// The first pass reselects a visible button that is already on. If there is none, the second
// switches on the first visible one and leaves the selecting to the listener that SkillButton adds
// in Start.
void SkillInfo::ShowButtons() {
    for (const auto& handle : SkillButtons) {
        auto* button = handle.Get();
        if (!button || !button->GetGameObject().ActiveSelf()) continue;
        auto* toggle = button->Toggle.Get();
        if (toggle && toggle->IsOn()) {
            // Shown again for the hero of now, who may have changed since.
            button->Select();
            return;
        }
    }
    for (const auto& handle : SkillButtons) {
        auto* button = handle.Get();
        if (!button || !button->GetGameObject().ActiveSelf()) continue;
        if (auto* toggle = button->Toggle.Get()) toggle->SetIsOn(true);
        return;
    }
}

// Puts the hero panel back to the plain hero, so no comparison remains after closing.
void SkillInfo::OnDisable() {
    _previewing = false;
    if (auto* panel = HeroState.Get(); panel && Profile::Hero) panel->Refresh(*Profile::Hero);
}

void SkillInfo::Select(SkillId id, std::shared_ptr<const engine::Sprite> sprite) {
    auto& hero = *Profile::Hero;
    if (!hero.State) hero.UpdateState(0, true);
    _id = id;
    auto stored = hero.Skills.find(id);
    // Not capped: a stored 7 in a table of five gives 8, but Learn returns before using it because
    // nothing is purchasable.
    _nextLevel = stored == hero.Skills.end() ? 0 : stored->second + 1;
    _shown = Describe(hero, id);

    if (auto* icon = Icon.Get()) icon->Sprite = std::move(sprite);
    if (auto* name = Name.Get()) name->SetText(_shown.Name);
    if (auto* description = Description.Get()) description->SetText(_shown.Description);
    // Too little experience leaves the button visible but disabled; a skill that is not on offer
    // hides both price and button.
    const bool offered = _shown.Purchasable && _shown.Allowed;
    if (auto* price = Price.Get()) {
        price->SetText(_shown.PriceText);
        price->GetGameObject().SetActive(offered);
    }
    if (auto* learn = LearnButton.Get()) {
        learn->GetGameObject().SetActive(offered);
        learn->SetInteractable(_shown.LearnEnabled);
    }
    if (auto* caption = LearnCaption.Get()) caption->SetText(_shown.Caption);

    _previewing = _shown.Purchasable;
    auto* panel = HeroState.Get();
    if (!panel) return;
    if (_previewing) {
        // The skill is applied to a clone, so looking at a preview does not change the hero.
        auto copy = hero.JsonClone();
        ApplySkill(*copy);
        panel->Refresh(hero, *copy);
    } else {
        panel->Refresh(hero);
    }
}

// A new skill starts at index 0. The increment has no upper limit here, so callers check
// Purchasable first.
void SkillInfo::ApplySkill(Hero& hero) const {
    if (auto stored = hero.Skills.find(_id); stored != hero.Skills.end()) ++stored->second;
    else hero.Skills.Add(_id, 0);
    // Recomputed after the change, so that the state reflects the new level.
    hero.UpdateState(0, true);
}

void SkillInfo::Learn() {
    auto& hero = *Profile::Hero;
    // Checked again here: the button may be stale, and a stored level past the table is not raised.
    const auto details = Describe(hero, _id);
    if (!details.Purchasable || !details.Allowed) return;
    // Uses the level from the last Select, so a selection must come before Learn. A price out of
    // range throws here, before anything is spent.
    const int price = GetExpPrice(_id, _nextLevel);
    if (hero.Exp < price) return;
    hero.Exp -= price;
    ApplySkill(hero);
    for (const auto& handle : SkillButtons) {
        auto* button = handle.Get();
        auto* toggle = button ? button->Toggle.Get() : nullptr;
        if (!toggle || !toggle->IsOn()) continue;
        button->Refresh(hero);
        // Renews _nextLevel, the texts and the preview from the changed hero; the next purchase
        // depends on it.
        button->Select();
        break;
    }
    if (SfxManager::Instance) SfxManager::Instance->OnLearnSkill();
    // ApplySkill has made sure the entry exists; the level sent is the stored index, 0 for a skill
    // just learned.
    Events::Event("LearnSkill", "Id", _id, "Level", hero.Skills.find(_id)->second);
}

}  // namespace thornvale
