#pragma once
// The title menu, the first screen of "Main": play (a battle in the first forest location with the
// last hero until the hero selection and the map come, else the opening comic), settings and quit.

#include "game/common/SceneSingleton.h"
#include "game/interface/BaseInterface.h"

namespace thornvale {

class Menu : public BaseInterface, public SceneSingleton<Menu> {
public:
    Menu() : SceneSingleton(this) {}

    std::string ClassName() const override { return "Menu"; }

    void Play();
    void Quit();
};

}  // namespace thornvale
