#pragma once
// The game's quests, in order: who makes each available (a location to complete, or none), the side
// locations that belong to it, and what it asks and gives. The map hides a quest's side locations
// until the quest is offered.

#include <vector>

#include "game/data/Quest.h"

namespace thornvale {

class QuestList {
public:
    static const std::vector<QuestPtr>& All();
};

}  // namespace thornvale
