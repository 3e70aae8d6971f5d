#pragma once

#include <string>

namespace thornvale {

// The player's settings, saved with the profile.
class Settings {
public:
    std::string Language = "English";  // a language of the localisation table
    float MusicVolume = 0.25f;
    float SfxVolume = 0.25f;
    int GraphicsQuality = 1;

    template <class V>
    void Visit(V& v) {
        v("Language", Language);
        v("MusicVolume", MusicVolume);
        v("SfxVolume", SfxVolume);
        v("GraphicsQuality", GraphicsQuality);
    }
};

}  // namespace thornvale
