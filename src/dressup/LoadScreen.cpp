/*
 * Shows the saved characters as toggles in one group and keeps the chosen name in _selection,
 * which Load and Delete act on. Rebuild runs on opening and after a deletion, and puts the
 * selection back on the first entry. The name is all that is kept between calls: each action reads
 * the saved characters afresh.
 */
#include "dressup/LoadScreen.h"

#include "dressup/DressupDialog.h"
#include "dressup/DressupStyle.h"
#include "dressup/Editor.h"
#include "dressup/SavedHeroes.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"

namespace thornvale::dressup {
namespace {

constexpr engine::Vector2 EntrySize{560, 76};

void NothingSelected() {
    DressupDialog::Instance->Show(DialogType::Warning, engine::Localization::Localize("Dressup.NothingSelected"), false,
                                  true);
}

}  // namespace

void LoadScreen::OnOpen() { Rebuild(); }

void LoadScreen::Rebuild() {
    auto* listObject = List.Get();
    auto* group = Group.Get();
    if (!listObject || !group) return;
    auto* list = &listObject->GetTransform();
    for (auto* child : list->Children()) child->GetGameObject().GetScene().Destroy(child->GetGameObject());
    _selection.reset();
    const auto heroes = SavedHeroes::Load();
    const engine::Handle<LoadScreen> self(*this);
    bool first = true;
    for (const auto& [name, json] : heroes.Entries()) {
        auto& toggle = DressupStyle::Choice(*list, name, "", {0.5f, 0.5f}, EntrySize, *group);
        // The label is taken as the toggle's second child, so this depends on the order in which
        // DressupStyle::Choice adds the children.
        if (auto* label =
                toggle.GetGameObject().GetTransform().GetChild(1).GetGameObject().GetComponent<engine::Text>())
            label->SetText(name);
        // Set without raising the change event; the matching _selection is assigned directly
        // below.
        toggle.SetIsOnWithoutNotify(first);
        const std::string entry = name;
        toggle.OnValueChanged.AddListener([self, entry](bool on) {
            // A toggle reports going off as well as on. Only the one going on selects, so the
            // previous choice cannot overwrite the new one.
            if (auto* screen = self.Get(); screen && on) screen->Select(entry);
        });
        if (first) _selection = name;
        first = false;
    }
    if (auto* note = EmptyNote.Get()) note->SetActive(heroes.Entries().empty());
}

void LoadScreen::Select(const std::string& name) { _selection = name; }

void LoadScreen::Load() {
    if (!_selection) return NothingSelected();
    const auto heroes = SavedHeroes::Load();
    auto it = heroes.Entries().find(*_selection);
    // The name may have been removed since the list was built; that counts as nothing selected.
    if (it == heroes.Entries().end()) return NothingSelected();
    if (Editor::Instance) Editor::Instance->LoadCharacter(it->second);
    Back();
    SendEvent("HeroLoaded");
}

void LoadScreen::Delete() {
    if (!_selection) return NothingSelected();
    const engine::Handle<LoadScreen> self(*this);
    // Copied before asking, so the answer deletes the character the question was about even if the
    // selection changes meanwhile.
    const std::string name = *_selection;
    ConfirmAction(engine::Localization::Localize("Dressup.DeleteQuestion"), [self, name] {
        // Read again when the answer comes, so changes saved while the question was open are kept.
        // The deletion does not need the screen; only the rebuild and the event do.
        auto heroes = SavedHeroes::Load();
        heroes.Remove(name);
        heroes.Store();
        if (auto* screen = self.Get()) {
            screen->Rebuild();
            screen->SendEvent("HeroDeleted");
        }
    });
}

}  // namespace thornvale::dressup
