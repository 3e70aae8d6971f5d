#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/HumanoidParams.h"
#include "game/data/Item.h"
#include "game/enums/QuestType.h"

namespace thornvale {

class Quest {
public:
    std::string Id;
    std::string UnlockedBy;  // a location id
    std::vector<std::string> UnlockedLocations;
    HumanoidParamsPtr Author;  // the character who gives the quest
    QuestType Type = QuestType::CompleteLocation;
    std::string Meta;  // CompleteLocation: the location id; CollectItems: a JSON array of items
    std::vector<ItemPtr> Reward;

    std::vector<ItemPtr> Items() const;
    void SetItems(const std::vector<ItemPtr>& items);
    // Whether the profile meets the quest now.
    bool Completed() const;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("UnlockedBy", UnlockedBy);
        v("UnlockedLocations", UnlockedLocations);
        v("Author", Author);
        v("Type", Type);
        v("Meta", Meta);
        v("Reward", Reward);
    }
};

using QuestPtr = std::shared_ptr<Quest>;

}  // namespace thornvale
