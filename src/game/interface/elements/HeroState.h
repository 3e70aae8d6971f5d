#pragma once
// The hero's statistics in two columns: localised labels on the left, values on the right, one
// statistic a line. It shows one hero, or the hero now against the hero after a change (an item
// tried on at the trader, a skill about to be learned): a changed value reads "old > new", the new
// value green when the change is good for the hero and orange when it is bad. Physical parts of
// damage and resistance take the colour of a booster that raises them; a load over half the
// capacity shows the weight in yellow. The trader's short panel keeps the five lines that matter
// when shopping, one of them chosen by the kind of item selected.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/data/CreatureState.h"
#include "game/data/Hero.h"
#include "game/data/Item.h"

namespace thornvale {

class HeroState : public engine::Component {
public:
    struct Line {
        std::string Key;
        std::string Value;
        bool operator==(const Line&) const = default;
    };

    engine::Handle<engine::Text> UnitStatsLabels;
    engine::Handle<engine::Text> UnitStatsValues;
    // Refreshes for the profile's current hero each time the panel becomes visible.
    bool RefreshOnShow = true;
    bool Short = false;
    // The item chosen at the trader; it picks the short panel's third line.
    ItemPtr SelectedItem;

    void Refresh(Hero& hero);
    void Refresh(Hero& hero, Hero& next);
    void Refresh(const CreatureState& state, int exp);
    void Refresh(const CreatureState& state, const CreatureState& next, int exp);

    // The lines of the last refresh, in order.
    const std::vector<Line>& Lines() const { return _lines; }

    // The lines a refresh shows, for the state before and after a change (the same state twice for
    // one hero).
    static std::vector<Line> BuildLines(const CreatureState& state, const CreatureState& next, int exp, bool shortMode,
                                        const Item* selected);

    // The new value after a yellow ">>" when it differs, else the value.
    static std::string Compare(float a, float b);
    static std::string Compare(const std::string& a, const std::string& b);
    // "a > new" with the new value in the colour of the change, or a alone when nothing changed.
    static std::string CompareEx(float a, float b, bool higherIsBetter);
    static std::string CompareEx(const std::string& a, const std::string& b, float aValue, float bValue,
                                 bool higherIsBetter);
    // "#00FF00" for a change for the better, "orange" for the worse, "white" for none.
    static std::string ChangeColor(float a, float b, bool higherIsBetter);

protected:
    void OnEnable() override;

private:
    void Show();

    std::vector<Line> _lines;
};

}  // namespace thornvale
