#pragma once
// The font engine over SDL_ttf with the bundled DejaVu Sans (regular and bold; Latin and Cyrillic),
// one opened font per pixel size and weight.

#include <filesystem>
#include <map>
#include <utility>

#include "engine/render/FontEngine.h"

typedef struct _TTF_Font TTF_Font;

namespace engine {

class SdlFontEngine : public FontEngine {
public:
    // The first folder that holds DejaVuSans.ttf and DejaVuSans-Bold.ttf: the assets' fonts/ folder
    // (where an install puts them), the copy made by the build, then the system's. Throws std::runtime_error when none does.
    static std::filesystem::path FindFonts();

    explicit SdlFontEngine(std::filesystem::path folder);
    ~SdlFontEngine() override;
    SdlFontEngine(const SdlFontEngine&) = delete;
    SdlFontEngine& operator=(const SdlFontEngine&) = delete;

    float Measure(std::string_view utf8, int pixelSize, bool bold = false) override;
    int LineHeight(int pixelSize) override;
    int Ascent(int pixelSize) override;
    void Draw(Bitmap& target, std::string_view utf8, int pixelSize, Color color, int x, int y,
              bool bold = false) override;

private:
    // Null (with an error logged once) when the file cannot be opened.
    TTF_Font* Font(int pixelSize, bool bold);

    std::filesystem::path _folder;
    std::map<std::pair<int, bool>, TTF_Font*> _fonts;
};

}  // namespace engine
