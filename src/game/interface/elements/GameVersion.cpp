#include "game/interface/elements/GameVersion.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"

namespace thornvale {

void GameVersion::Start() {
    if (auto* text = GetGameObject().GetComponent<engine::Text>()) text->SetText("Version " + engine::Application::Version);
}

}  // namespace thornvale
