/*
 * Writes the localised version line into the text beside it on enable, then listens for language
 * switches until it is disabled.
 */
#include "game/interface/elements/GameVersion.h"

#include <utility>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Localization.h"
#include "engine/ui/Text.h"
#include "game/interface/LocalizedText.h"

namespace thornvale {

void GameVersion::Apply() {
    if (auto* text = GetGameObject().GetComponent<engine::Text>())
        text->SetText(
            engine::Localization::Format(engine::Localization::Localize("Menu.Version"), engine::Application::Version));
}

void GameVersion::OnEnable() {
    Apply();
    // The listener holds a handle instead of a bare pointer, so a call that comes after this
    // component is gone finds nothing to update.
    _listener = LocalizedText::LanguageChanged.AddListener([self = engine::Handle<GameVersion>(this)] {
        if (auto* version = self.Get()) version->Apply();
    });
}

// Takes the id out and leaves 0, so the same id is not removed twice.
void GameVersion::OnDisable() { LocalizedText::LanguageChanged.RemoveListener(std::exchange(_listener, 0)); }

}  // namespace thornvale
