#pragma once
// The settings screen ("Settings"; the class name differs from the profile's settings record):
// music and effects volume, graphics quality and language. Every change applies at once; Apply
// saves the profile and closes the screen.

#include <array>
#include <string>

#include "engine/core/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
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
};

}  // namespace thornvale
