#pragma once

#include <memory>
#include <string>
#include <vector>

namespace thornvale {

// A scripted stage: the enemies, their levels and position slots run in parallel.
class EnemyGroup {
public:
    int Index = 0;  // the stage index it replaces
    std::vector<std::string> Enemies;
    std::vector<int> Levels;
    std::vector<int> Positions;

    template <class V>
    void Visit(V& v) {
        v("Index", Index);
        v("Enemies", Enemies);
        v("Levels", Levels);
        v("Positions", Positions);
    }
};

using EnemyGroupPtr = std::shared_ptr<EnemyGroup>;

}  // namespace thornvale
