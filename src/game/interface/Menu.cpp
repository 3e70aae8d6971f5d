#include "game/interface/Menu.h"

#include "engine/core/Application.h"
#include "game/battle/Battle.h"
#include "game/data/Profile.h"
#include "game/interface/Navigator.h"

namespace thornvale {

void Menu::Play() {
    if (Profile::Instance->Heroes.empty()) {
        Navigator::Instance->LoadScene("StoryComics");
        return;
    }
    // Until the hero selection and the map choose, the last hero fights the first forest location.
    auto& profile = *Profile::Instance;
    profile.LoadHero(profile.LastHero >= 0 && profile.LastHero < static_cast<int>(profile.Heroes.size()) ? profile.LastHero
                                                                                                         : 0);
    Battle::Location = Battle::FindLocation(Battle::DefaultLocation);
    Navigator::Instance->LoadScene("Battle");
}

void Menu::Quit() { engine::Application::Quit(); }

}  // namespace thornvale
