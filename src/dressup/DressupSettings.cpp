/*
 * Carries the music volume and theme between the profile, the screen's controls and the running
 * sounds and themes. SetMusic and SetTheme act at once but leave the profile alone; OnClose reads
 * the controls back and saves.
 */
#include "dressup/DressupSettings.h"

#include "dressup/DressupProfile.h"
#include "dressup/DressupSounds.h"
#include "dressup/Themes.h"

namespace thornvale::dressup {

void DressupSettings::Start() {
    const auto& profile = DressupProfile::Instance();
    SetMusic(profile.MusicVolume);
    SetTheme(profile.Theme);
}

void DressupSettings::OnOpen() {
    const auto& profile = DressupProfile::Instance();
    if (auto* slider = Music.Get()) slider->SetValueWithoutNotify(profile.MusicVolume);
    if (auto* blue = Blue.Get()) blue->SetIsOnWithoutNotify(profile.Theme == DressupProfile::BlueTheme);
    if (auto* pink = Pink.Get()) pink->SetIsOnWithoutNotify(profile.Theme != DressupProfile::BlueTheme);
}

void DressupSettings::SetMusic(float value) {
    // Kept even when no sounds object exists. A slider at 0.8 gives 0.4.
    _musicLevel = MusicLevel(value);
    if (DressupSounds::Instance) DressupSounds::Instance->SetMusicLevel(_musicLevel);
}

void DressupSettings::SetTheme(int theme) {
    if (Themes::Instance) Themes::Instance->Apply(theme);
}

void DressupSettings::OnClose() {
    auto& profile = DressupProfile::Instance();
    if (auto* slider = Music.Get()) profile.MusicVolume = slider->Value();
    // The blue toggle alone decides: when it is off or missing, pink is stored.
    profile.Theme = Blue.Get() && Blue->IsOn() ? DressupProfile::BlueTheme : DressupProfile::PinkTheme;
    DressupProfile::Save();
}

}  // namespace thornvale::dressup
