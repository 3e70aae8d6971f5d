#pragma once
// The title menu, the first screen of "Main": play (the hero selection once the profile has a hero,
// else the opening comic, which ends there), settings and quit.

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
