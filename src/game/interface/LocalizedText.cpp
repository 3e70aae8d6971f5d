/*
 * Puts the translation of Key into the Text on the same object, if there is one, and listens for
 * language changes only while enabled.
 */
#include "game/interface/LocalizedText.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Localization.h"
#include "engine/ui/Text.h"

namespace thornvale {

void LocalizedText::Apply() {
    if (auto* text = GetGameObject().GetComponent<engine::Text>()) text->SetText(engine::Localization::Localize(Key));
}

void LocalizedText::OnEnable() {
    Apply();
    _listener = LanguageChanged.AddListener([self = engine::Handle<LocalizedText>(this)] {
        if (auto* text = self.Get()) text->Apply();
    });
}

// Exchanging the id for 0 forgets the listener as it is removed.
void LocalizedText::OnDisable() { LanguageChanged.RemoveListener(std::exchange(_listener, 0)); }

}  // namespace thornvale
