#pragma once
// The designers' balance check. For every location it builds the hero a player plausibly has on
// reaching it (a start hero with the trader's equipment grade of that point and every skill at that
// grade), compares the hero's average numbers with each enemy kind there, and logs a comparison line
// per enemy, errors for fights that are hopeless, too short or too long, and per location a
// difficulty figure and an estimate of the taps it takes.

#include <memory>
#include <string>

#include "game/data/CreatureState.h"
#include "game/data/Hero.h"
#include "game/data/Location.h"

namespace thornvale {

class GameParams;

class BalanceTest {
public:
    // Makes params current (with the item lookup), tests every location and logs the summary.
    static void Run(const std::shared_ptr<GameParams>& params);
    static HeroPtr EvaluateHeroForLocation(const std::string& locationId, int heroIndex);
    // "Difficulty=…, Taps=…"; the comparison lines go to the log.
    static std::string TestLocation(Hero& hero, const Location& location);

    // The sum of each damage entry's (Min + Max) / 2, in integers.
    static int NetDamage(const CreatureState& state);
    static int NetResistance(const CreatureState& state);
    // Blows of net damage − resistance to take health: one more than the whole quotient, so an exact
    // division still needs an extra blow; 0 when the damage never gets through.
    static int HitsToKill(int damage, int resistance, int health);
};

}  // namespace thornvale
