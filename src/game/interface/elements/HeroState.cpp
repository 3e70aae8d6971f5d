/*
 * Turns one or two creature states into keyed lines of rich text and writes them as two parallel
 * columns. Each Refresh overload ends in the one taking two states, which calls BuildLines and
 * then Show; a single hero is passed as both before and after, so nothing reads as changed.
 * BuildLines first makes the full set of comparisons, then recolours some values, and only then
 * picks the short panel's lines, so these keep their colours.
 */
#include "game/interface/elements/HeroState.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <regex>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "game/common/NumberText.h"
#include "game/data/ElementColors.h"
#include "game/data/Profile.h"

namespace thornvale {
namespace {

constexpr const char* Better = "#00FF00";
constexpr const char* Worse = "orange";
constexpr const char* Unchanged = "white";
constexpr const char* ChosenArrow = "<color=yellow>>></color> ";
// These two have no leading # because Colorize adds it itself or swaps them for a bare hex code
// already inside a tag.
constexpr const char* Overload = "FFFF00";
constexpr const char* Boosted = "00FF00";

// The tolerance is a millionth of the larger magnitude, so 100 and 101 differ. The tiny floor
// keeps it above zero, without which two zeros would not count as equal.
bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), FLT_TRUE_MIN * 8);
}

std::string Join(const std::vector<std::string>& parts, const std::string& separator) {
    std::string joined;
    for (const auto& part : parts) {
        if (!joined.empty()) joined += separator;
        joined += part;
    }
    return joined;
}

template <class Entry>
std::string Texts(const std::vector<Entry>& entries) {
    std::vector<std::string> parts;
    for (const auto& entry : entries) parts.push_back(entry.ToString());
    return Join(parts, "/");
}

float ResistanceSum(const CreatureState& state) {
    int sum = 0;
    for (const auto& entry : state.Resistance) sum += entry.Value;
    return static_cast<float>(sum);
}

// Adds both ends of each range, so 3 to 5 with 1 to 2 gives 11. The sum only decides whether a
// change is better or worse; it is not shown.
float DamageSum(const CreatureState& state) {
    int sum = 0;
    for (const auto& entry : state.Damage) sum += entry.Min + entry.Max;
    return static_cast<float>(sum);
}

// Weights are whole tenths of the unit shown: 125 of 300 becomes 12.5 and 30 on either side of the
// slash.
std::string WeightText(const CreatureState& state) {
    return FixedText(static_cast<float>(state.Weight) / 10, 1) + "/" +
           FixedText(static_cast<float>(state.WeightMax) / 10, 1);
}

// The search goes on after the inserted text, so a replacement that contains the searched text is
// not replaced again. The searched text must not be empty, or it would match without end.
void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
    for (auto at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// Points into the vector, so the result holds only until lines are added or removed; null for an
// unknown key.
std::string* ValueOf(std::vector<HeroState::Line>& lines, const std::string& key) {
    auto it = std::ranges::find(lines, key, &HeroState::Line::Key);
    return it == lines.end() ? nullptr : &it->Value;
}

void Colorize(std::vector<HeroState::Line>& lines, const std::string& key, const std::string& code) {
    auto* value = ValueOf(lines, key);
    if (!value) return;
    static const std::string physical = ElementColors::Hex(ElementId::Physic);
    // When the value has parts in the physical colour, only those change and other elements keep
    // theirs; a value without them is wrapped whole.
    if (value->find(physical) != std::string::npos) ReplaceAll(*value, physical, code);
    else *value = "<color=#" + code + ">" + *value + "</color>";
}

// A bow's charge speed, 0 with a warning when the bow has none.
int ChargeSpeedOf(const Item& bow) {
    if (auto* property = bow.Params()->FindProperty(PropertyId::ChargeSpeed)) return property->ValueInt;
    engine::Log::Warning("ChargeSpeed property missed: " + bow.Id);
    return 0;
}

// Reads the blocking and resistance lines without a null check, so it must be given the full set
// of lines. A shield or melee weapon picks blocking, a bow its charge speed, and anything else, or
// no selection, resistance.
HeroState::Line ShortThirdLine(std::vector<HeroState::Line>& lines, const Item* selected) {
    auto line = [&](const std::string& key) { return HeroState::Line{key, *ValueOf(lines, key)}; };
    if (!selected) return line("State.Resistance");
    auto params = selected->Params();
    if (params->Type == ItemType::Shield || selected->IsMelee()) return line("State.Blocking");
    if (!selected->IsBow()) return line("State.Resistance");
    int chosen = ChargeSpeedOf(*selected);
    ItemPtr equipped = Profile::Hero ? Profile::Hero->Weapon() : nullptr;
    // Two bows are compared, so 10 worn and 15 chosen reads as a change for the better; with no
    // bow worn the chosen speed stands alone.
    std::string value =
        equipped && equipped->IsBow()
            ? HeroState::CompareEx(static_cast<float>(ChargeSpeedOf(*equipped)), static_cast<float>(chosen), true)
            : std::to_string(chosen);
    return {"PropertyId.ChargeSpeed", value};
}

}  // namespace

// For costs such as stamina or weight the caller passes false, so a drop from 10 to 8 comes out
// green.
std::string HeroState::ChangeColor(float a, float b, bool higherIsBetter) {
    if (a > b) return higherIsBetter ? Worse : Better;
    if (a < b) return higherIsBetter ? Better : Worse;
    return Unchanged;
}

std::string HeroState::Compare(float a, float b) {
    return Approximately(a, b) ? NumberText(a) : ChosenArrow + NumberText(b);
}

std::string HeroState::Compare(const std::string& a, const std::string& b) { return a == b ? b : ChosenArrow + b; }

std::string HeroState::CompareEx(float a, float b, bool higherIsBetter) {
    if (Approximately(a, b)) return NumberText(a);
    return NumberText(a) + " > <color=" + ChangeColor(a, b, higherIsBetter) + ">" + NumberText(b) + "</color>";
}

std::string HeroState::CompareEx(const std::string& a, const std::string& b, float aValue, float bValue,
                                 bool higherIsBetter) {
    // Tags are stripped from both sides so that the new value takes a single colour; equal texts
    // returned above keep theirs. The two numbers only choose that colour, so texts that differ
    // but have equal sums give white.
    if (a == b) return a;
    static const std::regex tag("<.+?>");
    return std::regex_replace(a, tag, "") + " > <color=" + ChangeColor(aValue, bValue, higherIsBetter) + ">" +
           std::regex_replace(b, tag, "") + "</color>";
}

std::vector<HeroState::Line> HeroState::BuildLines(const CreatureState& s, const CreatureState& n, int exp,
                                                   bool shortMode, const Item* selected) {
    auto f = [](int value) { return static_cast<float>(value); };
    const std::string perSecond = "/" + engine::Localization::Localize("Time.Seconds");
    std::vector<Line> lines{
        {"State.Health", CompareEx(f(s.HealthMax), f(n.HealthMax), true)},
        {"State.Stamina", CompareEx(f(s.StaminaMax), f(n.StaminaMax), true)},
        {"State.StaminaRecovery", CompareEx(f(s.StaminaRecovery), f(n.StaminaRecovery), true) + perSecond},
        {"State.StaminaRecoveryInBlock", Compare(f(s.StaminaRecoveryInBlock), f(n.StaminaRecoveryInBlock)) + "%"},
        {"State.Resistance",
         CompareEx(Texts(s.Resistance), Texts(n.Resistance), ResistanceSum(s), ResistanceSum(n), true)},
        {"State.Damage", CompareEx(Texts(s.Damage), Texts(n.Damage), DamageSum(s), DamageSum(n), true)},
        {"State.DamageStamina", CompareEx(f(s.Fatigue), f(n.Fatigue), false)},
        {"State.CriticalChance", CompareEx(f(s.CriticalChance), f(n.CriticalChance), true) + "%"},
        {"State.CriticalBonus", CompareEx(f(s.CriticalBonus), f(n.CriticalBonus), true) + "%"},
        {"State.Blocking", CompareEx(f(s.Blocking), f(n.Blocking), true)},
        {"State.BlockingStamina", CompareEx(f(s.BlockingStamina), f(n.BlockingStamina), false)},
        {"State.EvasionStamina", CompareEx(f(s.EvasionStamina), f(n.EvasionStamina), false) + perSecond},
        {"State.Speed", CompareEx(f(s.Speed), f(n.Speed), true)},
        {"State.Weight", CompareEx(WeightText(s), WeightText(n), f(s.Weight), f(n.Weight), false)},
        {"State.Exp", "<color=yellow>" + std::to_string(exp) + "</color>"},
    };

    // A load of 160 out of 300 is about 0.53 and turns yellow. The capacity check avoids dividing
    // by zero, and a weight that already has a change colour keeps it.
    if (n.WeightMax > 0 && f(n.Weight) / f(n.WeightMax) > 0.5f &&
        ValueOf(lines, "State.Weight")->find("</color>") == std::string::npos)
        Colorize(lines, "State.Weight", Overload);
    if (Profile::Hero) {
        // Each property's name from the enum table is tried as a line key, and Colorize ignores
        // those that have no line. The boosters come from the profile's hero, whichever states are
        // being shown.
        for (const auto& entry : EnumTable(PropertyId{})) {
            const PropertyId property = entry.first;
            bool carried = std::ranges::any_of(Profile::Hero->Boosters, [property](const ItemPtr& booster) {
                return std::ranges::any_of(booster->Params()->Properties,
                                           [property](const Property& p) { return p.Id == property; });
            });
            if (carried) Colorize(lines, "State." + std::string(entry.second), Boosted);
        }
    }
    if (!shortMode) return lines;
    auto line = [&](const std::string& key) { return Line{key, *ValueOf(lines, key)}; };
    return {line("State.Damage"), line("State.DamageStamina"), ShortThirdLine(lines, selected), line("State.Speed"),
            line("State.Weight")};
}

// An existing State is shown as it stands and is not recomputed here; it is built only when there
// is none.
void HeroState::Refresh(Hero& hero) {
    if (!hero.State) hero.UpdateState(0, true);
    Refresh(*hero.State, hero.Exp);
}

void HeroState::Refresh(Hero& hero, Hero& next) {
    if (!hero.State) hero.UpdateState(0, true);
    if (!next.State) next.UpdateState(0, true);
    Refresh(*hero.State, *next.State, hero.Exp);
}

void HeroState::Refresh(const CreatureState& state, int exp) { Refresh(state, state, exp); }

void HeroState::Refresh(const CreatureState& state, const CreatureState& next, int exp) {
    _lines = BuildLines(state, next, exp, Short, SelectedItem.get());
    Show();
}

// Labels are localised here and not in BuildLines, so the stored lines hold keys. Both columns get
// one row per line, which keeps each value beside its label.
void HeroState::Show() {
    std::vector<std::string> labels;
    std::vector<std::string> values;
    for (const auto& line : _lines) {
        labels.push_back(engine::Localization::Localize(line.Key));
        values.push_back(line.Value);
    }
    if (auto* text = UnitStatsLabels.Get()) text->SetText(Join(labels, "\n"));
    if (auto* text = UnitStatsValues.Get()) text->SetText(Join(values, "\n"));
}

// This replaces whatever the panel showed before, a comparison included, so a panel that must keep
// one across showing needs RefreshOnShow off.
void HeroState::OnEnable() {
    if (RefreshOnShow && Profile::Hero) Refresh(*Profile::Hero);
}

}  // namespace thornvale
