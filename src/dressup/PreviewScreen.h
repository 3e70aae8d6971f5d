#pragma once
// The photo taken: shown with its aspect kept; written as a PNG to the temporary folder, then saved
// to the gallery's album named after the product (on the desktop a folder of the pictures folder,
// which the message names) or offered to the share sheet (on the desktop: opened with the system's
// opener), both back to the editor; Return goes back to the capture screen.

#include <filesystem>
#include <string>

#include "dressup/DressupScreen.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"

namespace thornvale::dressup {

class PreviewScreen : public DressupScreen {
public:
    engine::Handle<engine::Image> Picture;
    engine::Handle<DressupScreen> Capture;
    engine::Handle<DressupScreen> EditorPanel;

    std::string ClassName() const override { return "PreviewScreen"; }
    // Opens with the picture.
    void Show(engine::Bitmap picture);
    const engine::Bitmap& Photo() const { return _picture; }
    void Save();
    void Share();
    void Return();

    // The application's name, from the build settings; the album's name.
    static std::string ProductName();
    // "Made with #" + the product name without spaces + "!".
    static std::string ShareText();
    const std::filesystem::path& LastFile() const { return _lastFile; }

private:
    engine::Bitmap _picture;
    std::filesystem::path _lastFile;
};

}  // namespace thornvale::dressup
