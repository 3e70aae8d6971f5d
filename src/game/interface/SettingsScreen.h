#pragma once
// The settings screen ("Settings"; the class name differs from the profile's settings record):
// music and effects volume, graphics quality and language. Every change applies at once; Apply
// saves the profile and closes the screen. Closing it any other way (its close button, Back or
// Escape) puts back the settings it opened with, the music's volume and the language too.

#include <array>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/common/SceneSingleton.h"
#include "game/data/Settings.h"
#include "game/interface/BaseInterface.h"

namespace thornvale {

class SettingsScreen : public BaseInterface, public SceneSingleton<SettingsScreen> {
public:
    SettingsScreen() : SceneSingleton(this) {}

    // The names of the quality levels 0 to 2, as their localisation keys end.
    static constexpr std::array<const char*, 3> QualityNames{"Performance", "Balanced", "Quality"};

    engine::Handle<engine::Slider> MusicVolume;
    engine::Handle<engine::Slider> SfxVolume;
    // Whole numbers 0 to 2.
    engine::Handle<engine::Slider> GraphicsQuality;
    engine::Handle<engine::Text> GraphicsQualityText;
    // The language choices, each with the language it switches to.
    struct LanguageButton {
        std::string Language;
        engine::Handle<engine::Toggle> Toggle;
    };
    std::vector<LanguageButton> LanguageButtons;

    std::string ClassName() const override { return "Settings"; }

    void OnMusicVolumeChanged(float volume);
    void OnSfxVolumeChanged(float volume);
    void OnGraphicsQualityChanged(float value);
    // Re-localises every label on screen at once.
    void SwitchLanguage(const std::string& language);
    void Apply();
    // "Graphics: Balanced" in the current language; a level outside 0 to 2 throws.
    void UpdateGraphicsQualityText();

protected:
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

private:
    // The controls show the settings; their handlers apply them.
    void Show(const thornvale::Settings& settings);

    // What the screen opened with, and what closing puts back; Apply moves it on.
    thornvale::Settings _kept;
};

}  // namespace thornvale
