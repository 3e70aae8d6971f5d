#include "game/interface/Menu.h"

#include "engine/core/Application.h"
#include "game/data/Profile.h"
#include "game/interface/Map.h"
#include "game/interface/Navigator.h"

namespace thornvale {

void Menu::Play() {
    if (Profile::Instance->Heroes.empty()) {
        Navigator::Instance->LoadScene("StoryComics");
        return;
    }
    // Until the hero selection is part of the game: straight to the map with the profile's first hero.
    if (!Profile::Hero) Profile::Instance->LoadHero(0);
    Map::Instance->Open();
}

void Menu::Quit() { engine::Application::Quit(); }

}  // namespace thornvale
