#pragma once
// The game's seven quests and their four givers, built into the program. Each quest becomes available
// when a named location has been completed (or from the start) and is fulfilled by completing a
// target location or by holding a number of given items. The level reward raises the "Quest" notice
// from this table and the map shows the locations the available quests own; the quests screen that
// lists them and pays their rewards hangs on this class too.

#include <vector>

#include "game/data/HumanoidParams.h"
#include "game/data/Quest.h"

namespace thornvale {

class Quests {
public:
    // A new list each time it is read, in the table's order; callers may change it freely.
    static std::vector<QuestPtr> QuestList();
    // The four givers, made once; every quest's Author is one of these very objects.
    static const std::vector<HumanoidParamsPtr>& QuestAuthors();
};

}  // namespace thornvale
