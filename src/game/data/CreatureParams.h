#pragma once

#include <memory>
#include <string>

#include "game/data/CreatureState.h"
#include "game/enums/Race.h"

namespace thornvale {

// The parameters of one creature: a monster, a humanoid enemy or the hero.
class CreatureParams {
public:
    std::string Id;
    std::string Nickname;
    std::string Name;
    std::string Prefab;  // the visual template: "Dummy" for humanoids, the kind id for monsters
    bool Male = false;
    bool Humanoid = false;
    thornvale::Race Race = Race::Human;
    std::string AppearanceJson;
    int Level = 1;
    CreatureStatePtr State;  // computed battle statistics, never saved

    virtual ~CreatureParams() = default;

    template <class V>
    void Visit(V& v) {
        v("Id", Id);
        v("Nickname", Nickname);
        v("Name", Name);
        v("Prefab", Prefab);
        v("Male", Male);
        v("Humanoid", Humanoid);
        v("Race", Race);
        v("AppearanceJson", AppearanceJson);
        v("Level", Level);
    }
};

using CreatureParamsPtr = std::shared_ptr<CreatureParams>;

}  // namespace thornvale
