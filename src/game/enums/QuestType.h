/*
 * Selects how Quest::Completed reads Meta; a new type needs a case there.
 */
#pragma once

#include "engine/core/EnumNames.h"

namespace thornvale {

#define THORNVALE_QUEST_TYPE_MEMBERS(X) \
    X(CompleteLocation, 0)              \
    X(CollectItems, 1)
THORNVALE_ENUM(QuestType, THORNVALE_QUEST_TYPE_MEMBERS)

}  // namespace thornvale
