/*
 * Runs the editing session, turning button presses into changes of the character, the open tab and
 * the coin count. The stage holds the current character: an edit copies it, changes the copy and
 * hands it back, and the item list is rebuilt when the worn items may differ. The character goes
 * to the profile on pause and on destruction, whereas coins are saved as soon as they are added.
 * Callbacks that may run later hold a handle to the editor and check it before use.
 */
#include "dressup/Editor.h"

#include "dressup/Catalogue.h"
#include "dressup/DressupDialog.h"
#include "dressup/DressupProfile.h"
#include "dressup/DressupSounds.h"
#include "dressup/ItemCell.h"
#include "dressup/Themes.h"
#include "dressup/Unlock.h"
#include "engine/core/Application.h"
#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "game/service/Events.h"

namespace thornvale::dressup {

void Editor::Start() {
    auto& profile = DressupProfile::Instance();
    if (Themes::Instance) Themes::Instance->Apply(profile.Theme);
    // The character is set before SelectTab runs, because the list built there marks what is worn.
    if (!profile.CharacterJson.empty()) LoadCharacter(profile.CharacterJson);
    else if (auto* stage = Stage.Get()) stage->SetCharacter(DressupCharacter::Random(Catalogue::Current()));
    if (auto* panel = EditorPanel.Get()) panel->Open();
    SelectTab(_tab);
    ShowCoins();
    engine::RewardedAds::Current().AddListener(*this);
    const engine::Handle<Editor> self(*this);
    _pauseListener = engine::Application::OnPause.AddListener([self](bool paused) {
        if (auto* editor = self.Get(); editor && paused) editor->StoreCharacter();
    });
}

void Editor::OnDestroy() {
    engine::Application::OnPause.RemoveListener(_pauseListener);
    // The ad service was given the editor itself, not a handle, so it must let go of it here.
    engine::RewardedAds::Current().RemoveListener(*this);
    // The run ends (or the assembly game takes over, which stored it already).
    if (Stage.Get()) StoreCharacter();
}

// An unknown tab throws before anything changes. For "Hair" the caption's key is
// "Dressup.Tab.Hair".
void Editor::SelectTab(const std::string& tab) {
    if (!Catalogue::IsTab(tab)) throw std::invalid_argument("Unknown dress-up tab: " + tab);
    _tab = tab;
    if (auto* caption = Caption.Get()) caption->SetText(engine::Localization::Localize("Dressup.Tab." + tab));
    if (auto* button = ColorButton.Get()) button->SetActive(Catalogue::IsTinted(tab));
    RebuildItems();
}

void Editor::RebuildItems() {
    auto* contentObject = ItemContent.Get();
    if (!contentObject) return;
    auto* content = &contentObject->GetTransform();
    for (auto* child : content->Children()) child->GetGameObject().GetScene().Destroy(child->GetGameObject());
    const auto& profile = DressupProfile::Instance();
    const auto* stage = Stage.Get();
    std::optional<int> worn;
    if (stage) {
        auto it = stage->Character().Items.find(_tab);
        if (it != stage->Character().Items.end()) worn = it->second;
    }
    // Body tabs offer no "Empty" choice; on other tabs it comes first and is marked when nothing
    // is worn.
    if (!Catalogue::IsBodyTab(_tab)) ItemCell::Build(*content, nullptr, false, !worn);
    // An empty worn equals no id, so no item is marked then; a worn 7 marks the item with id 7.
    // The lock shows until the profile has the item unlocked.
    for (const auto* item : Catalogue::Current().ItemsOf(_tab))
        ItemCell::Build(*content, item, item->Locked && !profile.IsUnlocked(item->Id), worn == item->Id);
}

void Editor::Choose(std::optional<int> itemId) {
    auto* stage = Stage.Get();
    if (!stage) return;
    if (itemId) {
        const auto* item = Catalogue::Current().Find(_tab, *itemId);
        if (!item) throw std::invalid_argument("Dress-up item missed: " + std::to_string(*itemId));
        // A locked item is not put on: the question takes over and the character stays as it is.
        if (item->Locked && !DressupProfile::Instance().IsUnlocked(item->Id)) {
            SelectLockedItem(item->Id);
            return;
        }
    }
    auto character = stage->Character();
    character.Wear(_tab, itemId);
    stage->SetCharacter(std::move(character));
    RebuildItems();
}

void Editor::SelectLockedItem(int itemId) {
    // No state means there is nothing to ask. Otherwise the lambda keeps its own copy until the
    // player answers.
    auto state = Unlock::Prepare(Catalogue::Current(), _tab, itemId);
    if (!state) return;
    const engine::Handle<Editor> self(*this);
    DressupDialog::Instance->Show(DialogType::Message, Unlock::Question(*state), true, true, [self, state](bool yes) {
        auto* editor = self.Get();
        if (!yes || !editor) return;
        // The character is read when the player answers, not when the question is shown.
        const auto answer = Unlock::Confirm(*state, editor->CharacterJson());
        // A scene name sends the player there; an empty one means staying here and seeing the
        // answer's message.
        if (!answer.Scene.empty()) {
            editor->GetGameObject().GetScene().Manager().LoadScene(answer.Scene);
            return;
        }
        DressupDialog::Instance->Show(DialogType::Warning, answer.Message, false, true);
    });
}

void Editor::PickColour(const std::string& hex) {
    auto* stage = Stage.Get();
    if (!stage || !Catalogue::IsTinted(_tab)) return;
    auto character = stage->Character();
    // Kept under the tab's name, not the item's id. The worn items do not change, so the list
    // needs no rebuild.
    character.Colors[_tab] = hex;
    stage->SetCharacter(std::move(character));
}

void Editor::SetDirection(int direction) {
    if (auto* stage = Stage.Get()) stage->SetDirection(direction);
}

void Editor::NewCharacter() {
    const engine::Handle<Editor> self(*this);
    DressupDialog::Instance->Show(DialogType::Warning, engine::Localization::Localize("Dressup.NewHeroQuestion"), true,
                                  true, [self](bool yes) {
                                      auto* editor = self.Get();
                                      if (!yes || !editor) return;
                                      if (auto* stage = editor->Stage.Get())
                                          stage->SetCharacter(DressupCharacter::Random(Catalogue::Current()));
                                      // The random character may wear other items, so the marks
                                      // must be drawn again.
                                      editor->RebuildItems();
                                  });
}

// Adds no coins itself: they come through OnAdFinished once the ad has ended.
void Editor::EarnCoins() {
    auto& ads = engine::RewardedAds::Current();
    if (ads.IsReady(Placement)) {
        ads.Show(Placement);
        return;
    }
    DressupDialog::Instance->Show(DialogType::Warning, engine::Localization::Localize("Dressup.AdNotReady"), false,
                                  true);
}

void Editor::OnAdFinished(const std::string& placement, engine::ShowResult result) {
    // Another placement, or any result but Finished, earns nothing.
    if (placement == Placement && result == engine::ShowResult::Finished) AddCoins(AdCoins);
}

// Saves before updating the display: 40 coins and an ad's 25 are stored as 65, then shown.
void Editor::AddCoins(int coins) {
    DressupProfile::Instance().Coins += coins;
    DressupProfile::Save();
    ShowCoins();
    if (auto* spring = CoinsSpring.Get()) {
        // Reset comes before enabling so that coins added during a jump start it over.
        spring->Reset();
        spring->SetEnabled(true);
    }
    if (DressupSounds::Instance) DressupSounds::Instance->Coin();
    Events::Event("af_fakeImpression", "imp", std::string("1"));
}

void Editor::ShowCoins() {
    if (auto* text = CoinsText.Get()) text->SetText(std::to_string(DressupProfile::Instance().Coins));
}

std::string Editor::CharacterJson() const {
    const auto* stage = Stage.Get();
    return stage ? engine::WriteJsonText(stage->Character()) : std::string();
}

void Editor::LoadCharacter(const std::string& json) {
    auto* stage = Stage.Get();
    if (!stage) return;
    try {
        // The text is parsed before SetCharacter is called, so unreadable JSON is logged and
        // leaves the stage's character and the item list as they were.
        stage->SetCharacter(engine::ReadJsonText<DressupCharacter>(json));
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("The character could not be read: ") + error.what());
        return;
    }
    RebuildItems();
}

void Editor::StoreCharacter() {
    DressupProfile::Instance().CharacterJson = CharacterJson();
    DressupProfile::Save();
}

}  // namespace thornvale::dressup
