#pragma once

#include <memory>
#include <string>

namespace thornvale {

// A creature kind that a location may put on a stage, with its level range and pick weight.
class LocationEnemy {
public:
    std::string Id;
    int LevelMin = 0;
    int LevelMax = 0;
    int Chance = 0;
    std::string Meta;

    LocationEnemy() = default;
    LocationEnemy(std::string id, int levelMin, int levelMax, int chance, std::string meta)
        : Id(std::move(id)), LevelMin(levelMin), LevelMax(levelMax), Chance(chance), Meta(std::move(meta)) {}
    LocationEnemy(std::string id, int level) : Id(std::move(id)), LevelMin(level), LevelMax(level), Chance(1) {}

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("LevelMin", LevelMin);
        v("LevelMax", LevelMax);
        v("Chance", Chance);
        v("Meta", Meta);
    }
};

using LocationEnemyPtr = std::shared_ptr<LocationEnemy>;

}  // namespace thornvale
