#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/data/EnemyGroup.h"
#include "game/data/LocationEnemy.h"
#include "game/data/LocationReward.h"

namespace thornvale {

// One battle location of the map.
class Location {
public:
    std::string Id;  // for example "Forest.Main.1"
    std::string ZoneId;
    std::string UnlockedBy;  // the location whose completion unlocks this one
    std::string Background;
    int EnemyCount = 0;  // regular stages
    std::vector<LocationEnemyPtr> Enemies;
    LocationEnemyPtr Boss;  // an empty Id means no boss
    LocationEnemyPtr Lootbox;
    LocationRewardPtr Reward;
    std::vector<EnemyGroupPtr> EnemyGroups;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("ZoneId", ZoneId);
        v("UnlockedBy", UnlockedBy);
        v("Background", Background);
        v("EnemyCount", EnemyCount);
        v("Enemies", Enemies);
        v("Boss", Boss);
        v("Lootbox", Lootbox);
        v("Reward", Reward);
        v("EnemyGroups", EnemyGroups);
    }
};

using LocationPtr = std::shared_ptr<Location>;

}  // namespace thornvale
