/*
 * Routes the title menu's buttons, reading the hero list at each press: an empty one loads
 * "StoryComics", otherwise the hero selection opens in place.
 */
#include "game/interface/Menu.h"

#include "engine/core/Application.h"
#include "game/data/Profile.h"
#include "game/interface/HeroSelect.h"
#include "game/interface/Navigator.h"

namespace thornvale {

void Menu::Play() {
    if (Profile::Instance->Heroes.empty()) {
        Navigator::Instance->LoadScene("StoryComics");
        return;
    }
    HeroSelect::Instance->Open();
}

void Menu::Quit() { engine::Application::Quit(); }

}  // namespace thornvale
