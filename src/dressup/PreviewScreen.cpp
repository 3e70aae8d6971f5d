/*
 * Keeps the photo given to Show until the next one replaces it. Save and Share each encode it anew
 * into the temporary folder and pass the file to the sharing service, and _lastFile remembers
 * where the latest one went. Exceptions from either are shown in an error dialog. Both lead back
 * to the editor panel, Save after its dialog is answered and Share at once when it succeeds.
 */
#include "dressup/PreviewScreen.h"

#include <algorithm>

#include "dressup/DressupDialog.h"
#include "dressup/PhotoFile.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/render/RenderDevice.h"
#include "engine/services/Sharing.h"
#include "engine/ui/RectTransform.h"

namespace thornvale::dressup {
namespace {

// The room the picture has on the preview panel.
constexpr engine::Vector2 PictureArea{900, 620};

}  // namespace

// Unreadable build settings cost only a warning: they and an empty name both give the fixed name,
// so a photo can still be saved.
std::string PreviewScreen::ProductName() {
    try {
        const auto& name = engine::BuildSettings::Current().ProductName;
        if (!name.empty()) return name;
    } catch (const std::exception& error) {
        engine::Log::Warning(error.what());
    }
    return "Thornvale";
}

std::string PreviewScreen::ShareText() {
    std::string name = ProductName();
    // Spaces would end the tag early: "My Game" becomes "MyGame".
    std::erase(name, ' ');
    return engine::Localization::Format(engine::Localization::Localize("Dressup.MadeWith"), name);
}

void PreviewScreen::Show(engine::Bitmap picture) {
    // Stored before the checks below, so the photo can be saved even when there is no image
    // element or render device to show it.
    _picture = std::move(picture);
    // The width is tested because the scale below divides by it.
    if (auto* image = Picture.Get(); image && engine::RenderDevice::Current && _picture.Width > 0) {
        auto sprite = std::make_shared<engine::Sprite>();
        sprite->Name = "Photo";
        sprite->Source = engine::RenderDevice::Current->CreateTexture(_picture);
        sprite->Area = {0, 0, static_cast<float>(_picture.Width), static_cast<float>(_picture.Height)};
        image->Sprite = sprite;
        image->PreserveAspect = true;
        // The smaller ratio makes the picture fit both ways: 1800 by 620 gives min(0.5, 1), so 900
        // by 310. Small pictures are enlarged: 300 by 310 gives min(3, 2), so 600 by 620.
        const float scale = std::min(PictureArea.x / _picture.Width, PictureArea.y / _picture.Height);
        if (auto* rect = image->GetGameObject().GetComponent<engine::RectTransform>())
            rect->SizeDelta = {_picture.Width * scale, _picture.Height * scale};
    }
    Open();
    if (auto* capture = Capture.Get()) capture->Close();
}

void PreviewScreen::Save() {
    const engine::Handle<PreviewScreen> self(*this);
    // Runs for the success and the error dialog alike and ignores which answer was given. The
    // handle is needed because the screen may be gone by the time the player answers.
    auto answered = [self](bool) {
        if (auto* screen = self.Get(); screen && screen->EditorPanel.Get()) screen->EditorPanel->Open();
    };
    try {
        const auto file = PhotoFile::Save(_picture, std::filesystem::temp_directory_path());
        const std::string where = engine::Sharing::Current().SaveToGallery(file, ProductName(), file.stem().string());
        // An empty result means the gallery named no path, so the temporary file is remembered
        // instead.
        _lastFile = where.empty() ? file : std::filesystem::path(where);
        engine::Log::Info("Photo saved: " + _lastFile.string());
        std::string message =
            engine::Localization::Format(engine::Localization::Localize("Dressup.SavedToAlbum"), ProductName());
        // A desktop's album is a folder: the player is told which.
        if (!where.empty()) message += "\n" + where;
        DressupDialog::Instance->Show(DialogType::Message, message, false, true, answered);
    } catch (const std::exception& error) {
        DressupDialog::Instance->Show(DialogType::Error, error.what(), false, true, answered);
    }
}

void PreviewScreen::Share() {
    try {
        _lastFile = PhotoFile::Save(_picture, std::filesystem::temp_directory_path());
        const std::string sharing = engine::Localization::Localize("Dressup.Sharing");
        engine::Sharing::Current().Share(_lastFile, sharing, ShareText(), "image/*");
    } catch (const std::exception& error) {
        DressupDialog::Instance->Show(DialogType::Error, error.what(), false, true);
        // Leaves without opening the editor panel, unlike a failed Save, which opens it once the
        // dialog is answered.
        return;
    }
    if (auto* panel = EditorPanel.Get()) panel->Open();
}

void PreviewScreen::Return() {
    if (auto* capture = Capture.Get()) capture->Open();
}

}  // namespace thornvale::dressup
