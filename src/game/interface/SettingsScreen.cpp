/*
 * Edits the profile's settings in place and undoes the edits unless they were applied. Opening
 * copies the record to _kept, the handlers write each change straight to the profile, and closing
 * restores the copy. Apply saves and renews the copy, so the close that follows changes nothing.
 */
#include "game/interface/SettingsScreen.h"

#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Localization.h"
#include "game/MusicManager.h"
#include "game/QualityManager.h"
#include "game/data/Profile.h"
#include "game/interface/LocalizedText.h"

namespace thornvale {
namespace {

thornvale::Settings& Saved() { return Profile::Instance->Settings; }

}  // namespace

void SettingsScreen::Start() { Show(Saved()); }

void SettingsScreen::OnOpen() { _kept = Saved(); }

// The language is restored separately because Show only moves the toggles. The comparison avoids
// re-localising every label when it did not change.
void SettingsScreen::OnClose() {
    if (Saved().Language != _kept.Language) SwitchLanguage(_kept.Language);
    Show(_kept);
}

// The controls are set silently and the handlers then called by hand, so each setting is applied
// once, even where the control already held that value.
void SettingsScreen::Show(const thornvale::Settings& settings) {
    MusicVolume->SetValueWithoutNotify(settings.MusicVolume);
    SfxVolume->SetValueWithoutNotify(settings.SfxVolume);
    GraphicsQuality->SetValueWithoutNotify(static_cast<float>(settings.GraphicsQuality));
    OnMusicVolumeChanged(MusicVolume->Value());
    OnSfxVolumeChanged(SfxVolume->Value());
    OnGraphicsQualityChanged(GraphicsQuality->Value());
    for (const auto& button : LanguageButtons)
        if (auto* toggle = button.Toggle.Get()) toggle->SetIsOnWithoutNotify(button.Language == settings.Language);
}

void SettingsScreen::OnMusicVolumeChanged(float volume) {
    Saved().MusicVolume = volume;
    if (MusicManager::Instance)
        if (auto* source = MusicManager::Instance->AudioSource.Get()) source->SetVolume(volume);
}

void SettingsScreen::OnSfxVolumeChanged(float volume) {
    // Sound effects read the setting each time they play.
    Saved().SfxVolume = volume;
}

void SettingsScreen::OnGraphicsQualityChanged(float value) {
    Saved().GraphicsQuality = static_cast<int>(value);
    if (QualityManager::Instance) QualityManager::Instance->Refresh();
    UpdateGraphicsQualityText();
}

void SettingsScreen::SwitchLanguage(const std::string& language) {
    // The language is set before the event so that listeners look up their texts in the new one.
    // The quality text is composed here, not by key, and needs its own update.
    engine::Localization::SetLanguage(language);
    Saved().Language = language;
    LocalizedText::LanguageChanged.Invoke();
    UpdateGraphicsQualityText();
}

void SettingsScreen::UpdateGraphicsQualityText() {
    const int level = Saved().GraphicsQuality;
    // Checked before the array is indexed: with three names, 2 is the last valid level and 3
    // throws.
    if (level < 0 || level >= static_cast<int>(QualityNames.size()))
        throw std::out_of_range("Graphics quality out of range: " + std::to_string(level));
    if (auto* text = GraphicsQualityText.Get())
        text->SetText(engine::Localization::Localize("Settings.Graphics") + ": " +
                      engine::Localization::Localize(std::string("Settings.Graphics.") + QualityNames[level]));
}

void SettingsScreen::Apply() {
    Profile::Instance->Save();
    // Must come before the screen closes, or OnClose would put the old settings back. If Save
    // throws, _kept stays as it was and closing still undoes the changes.
    _kept = Saved();
    if (auto* returnTo = ReturnTo.Get()) returnTo->Open();
    else Close();
}

}  // namespace thornvale
