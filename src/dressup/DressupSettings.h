#pragma once
// The mode's settings: the music volume (the music plays at half the slider's value) and the theme
// (blue or pink), both kept in the dress-up profile when the screen closes.

#include "dressup/DressupScreen.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"

namespace thornvale::dressup {

class DressupSettings : public DressupScreen {
public:
    engine::Handle<engine::Slider> Music;
    engine::Handle<engine::Toggle> Blue;
    engine::Handle<engine::Toggle> Pink;

    std::string ClassName() const override { return "SettingsScreen"; }
    void SetMusic(float value);
    void SetTheme(int theme);

    // What the music plays at for a slider value.
    static float MusicLevel(float sliderValue) { return sliderValue * 0.5f; }
    // The level the mode's music is set to.
    float CurrentMusicLevel() const { return _musicLevel; }

protected:
    void Start() override;
    void OnOpen() override;
    void OnClose() override;

private:
    float _musicLevel = 0;
};

}  // namespace thornvale::dressup
