/*
 * Checks the typed name and then warns, asks or stores. Storing writes the editor's current
 * character under that name, goes back and sends "HeroSaved".
 */
#include "dressup/SaveScreen.h"

#include "dressup/DressupDialog.h"
#include "dressup/Editor.h"
#include "dressup/SavedHeroes.h"
#include "engine/core/Localization.h"

namespace thornvale::dressup {

void SaveScreen::OnOpen() {
    if (auto* field = Field.Get()) {
        field->SetValue("");
        field->Edit();
    }
}

void SaveScreen::OnClose() {
    if (auto* field = Field.Get()) field->StopEditing();
}

void SaveScreen::Save() {
    // A missing field counts as an empty name and ends in the warning.
    const std::string name = Field.Get() ? Field->Value() : std::string();
    const auto heroes = SavedHeroes::Load();
    switch (heroes.Check(name)) {
        case SavedHeroes::NameCheck::Empty:
            DressupDialog::Instance->Show(DialogType::Warning, engine::Localization::Localize("Dressup.NameHero"),
                                          false, true);
            return;
        case SavedHeroes::NameCheck::Taken: {
            const engine::Handle<SaveScreen> self(*this);
            // The name is captured by value, so the confirmed save uses the name that was asked
            // about, whatever the field holds by then.
            ConfirmAction(engine::Localization::Localize("Dressup.Override"), [self, name] {
                if (auto* screen = self.Get()) screen->Store(name);
            });
            return;
        }
        case SavedHeroes::NameCheck::Free: Store(name); return;
    }
}

void SaveScreen::Store(const std::string& name) {
    // Loaded again, not taken from Save, because time may have passed while the question was open.
    auto heroes = SavedHeroes::Load();
    heroes.Save(name, Editor::Instance ? Editor::Instance->CharacterJson() : std::string("{}"));
    heroes.Store();
    Back();
    SendEvent("HeroSaved");
}

}  // namespace thornvale::dressup
