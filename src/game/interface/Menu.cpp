#include "game/interface/Menu.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/data/Profile.h"
#include "game/interface/Navigator.h"

namespace thornvale {

void Menu::Play() {
    if (Profile::Instance->Heroes.empty()) {
        Navigator::Instance->LoadScene("StoryComics");
        return;
    }
    // The hero selection screen is not part of the game yet.
    engine::Log::Info("Play: the profile has a hero; the hero selection screen would open now.");
}

void Menu::Quit() { engine::Application::Quit(); }

}  // namespace thornvale
