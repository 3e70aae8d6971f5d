/*
 * Lets the player choose a photo's frame and background, then takes the shot. Two indices hold the
 * choice: ShowFrame and ShowBackground apply them to the scene's objects, while Capture reads the
 * same indices to draw a separate picture. Take captures first, plays the flash over the following
 * frames and then hands the picture to the preview.
 */
#include "dressup/CaptureScreen.h"

#include <cmath>

#include "dressup/CharacterStage.h"
#include "dressup/DressupSounds.h"
#include "dressup/PreviewScreen.h"
#include "dressup/ShapePainter.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"

namespace thornvale::dressup {

// The shot's camera sees what the mask frames on the screen's camera (5 units tall above and below
// its centre): its size is 5 × the mask's height / 1000.
const CaptureScreen::FrameLook CaptureScreen::Frames[4] = {
    {false, {0, 0}, 0, 5, 0, 0, 0},
    {true, {600, 600}, 0, 3, 0, 1024, 1024},
    {true, {1024, 512}, 0, 2.56f, 0, 1024, 512},
    {true, {300, 300}, 30, 1.5f, 0.3f, 1024, 1024},
};

void CaptureScreen::OnOpen() {
    ShowFrame();
    ShowBackground();
}

void CaptureScreen::OnClose() {
    // The background is its own object and has to be hidden here. Both indices are kept, so OnOpen
    // brings back the last choice.
    if (auto* background = Background.Get()) background->SetActive(false);
}

void CaptureScreen::NextFrame() {
    _frame = (_frame + 1) % 4;
    ShowFrame();
}

void CaptureScreen::StepBackground(int step) {
    const int count = static_cast<int>(Backgrounds.size());
    if (count == 0) return;
    // C++ remainders keep the sign, hence the second addition: with 5 entries, a step of -1 from 0
    // gives -1, then 4.
    _background = ((_background + step) % count + count) % count;
    ShowBackground();
}

void CaptureScreen::ShowFrame() {
    const auto& look = Frames[_frame];
    if (auto* mask = Mask.Get()) {
        mask->GetGameObject().SetActive(look.Shown);
        mask->SizeDelta = look.Mask;
        // The mask and the shot's camera must rise together. 1000 reference pixels span 10 world
        // units, so the portrait's 30 pixels match its camera's 0.3.
        mask->GetTransform().LocalPosition = {0, look.Raise, 0};
    }
}

void CaptureScreen::ShowBackground() {
    auto* background = Background.Get();
    if (!background) return;
    // An empty list counts as no background, the same as an empty entry.
    const auto colour = Backgrounds.empty() ? std::nullopt : Backgrounds[static_cast<std::size_t>(_background)];
    background->SetActive(colour.has_value());
    if (auto* renderer = background->GetComponent<engine::ShapeRenderer>(); renderer && colour)
        renderer->Color = *colour;
}

engine::Bitmap CaptureScreen::Capture() const {
    const auto& look = Frames[_frame];
    const int width = look.PictureWidth ? look.PictureWidth : engine::Screen::Width;
    const int height = look.PictureHeight ? look.PictureHeight : engine::Screen::Height;
    // CameraSize is half the visible height, so the wide strip gets 512 / 5.12 = 100 pixels per
    // unit. The width then shows whatever fits at that scale.
    const float pixelsPerUnit = static_cast<float>(height) / (2 * look.CameraSize);
    const auto colour = Backgrounds.empty() ? std::nullopt : Backgrounds[static_cast<std::size_t>(_background)];
    engine::DrawList list;
    // Transparent where nothing is drawn, unless a background was chosen.
    list.Background = colour.value_or(engine::Color{0, 0, 0, 0});
    if (const auto* stage = Stage.Get())
        stage->Record(list, {static_cast<float>(width), static_cast<float>(height)}, {0, look.CameraRaise},
                      pixelsPerUnit);
    // Without a current device the recorded list goes unused, and the picture gets just its size
    // and any chosen colour.
    if (auto* device = engine::RenderDevice::Current) return device->DrawToBitmap(list, width, height);
    engine::Bitmap picture(width, height);
    if (colour) ShapePainter::FillRect(picture, 0, 0, width, height, *colour);
    return picture;
}

void CaptureScreen::Take() {
    // Ignores further shots until the flash has ended and the routine clears the flag.
    if (_taking) return;
    _taking = true;
    auto picture = std::make_shared<engine::Bitmap>(Capture());
    if (auto* mask = Mask.Get()) mask->GetGameObject().SetActive(false);
    if (DressupSounds::Instance) DressupSounds::Instance->Shutter();
    // The routine outlives this call and the lambda object, so it gets its data as parameters,
    // which are copied into the coroutine, and not as captures. The screen is looked up through
    // the handle after each wait, since it may be gone by then.
    StartRoutine([](engine::Handle<CaptureScreen> self, std::shared_ptr<engine::Bitmap> shot) -> engine::Routine {
        // Counts frames at a nominal 60 per second, about 15 of them, and not measured time. The
        // white goes from clear towards opaque.
        for (float t = 0; t < FlashSeconds; t += 1.0f / 60) {
            if (auto* screen = self.Get(); screen && screen->Flash.Get()) {
                screen->Flash->GetGameObject().SetActive(true);
                screen->Flash->Color = {1, 1, 1, t / FlashSeconds};
            }
            co_await engine::NextFrame();
        }
        auto* screen = self.Get();
        if (!screen) co_return;
        if (auto* flash = screen->Flash.Get()) flash->GetGameObject().SetActive(false);
        screen->_taking = false;
        // Brings the mask back if the current frame has one.
        screen->ShowFrame();
        if (auto* preview = screen->Preview.Get()) preview->Show(std::move(*shot));
    }(engine::Handle<CaptureScreen>(*this), picture));
}

}  // namespace thornvale::dressup
