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
    // Until the hero selection is part of the game: straight to the map with the last hero.
    auto& profile = *Profile::Instance;
    if (!Profile::Hero)
        profile.LoadHero(
            profile.LastHero >= 0 && profile.LastHero < static_cast<int>(profile.Heroes.size()) ? profile.LastHero : 0);
    Map::Instance->Open();
}

void Menu::Quit() { engine::Application::Quit(); }

}  // namespace thornvale
