#pragma once
// The photo's capture: four frames switched in turn (the whole screen, a square, a wide strip, a
// small portrait square raised a little), a background stepped either way through a list (an empty
// entry shows none), and the shot: the character painted with a transparent background at the
// frame's size, a white flash, then the preview.

#include <optional>
#include <vector>

#include "dressup/DressupScreen.h"
#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace thornvale::dressup {

class CharacterStage;
class PreviewScreen;

class CaptureScreen : public DressupScreen {
public:
    struct FrameLook {
        bool Shown;
        engine::Vector2 Mask;
        // Of the mask, in reference pixels, and of the camera, in world units.
        float Raise;
        float CameraSize;
        float CameraRaise;
        // 0: the screen's size.
        int PictureWidth;
        int PictureHeight;
    };
    static const FrameLook Frames[4];
    static constexpr float FlashSeconds = 0.25f;

    engine::Handle<CharacterStage> Stage;
    engine::Handle<PreviewScreen> Preview;
    engine::Handle<engine::RectTransform> Mask;
    engine::Handle<engine::Image> Flash;
    engine::Handle<engine::GameObject> Background;
    std::vector<std::optional<engine::Color>> Backgrounds;

    std::string ClassName() const override { return "CaptureScreen"; }
    int Frame() const { return _frame; }
    int BackgroundIndex() const { return _background; }
    void NextFrame();
    void StepBackground(int step);
    void Take();
    // The picture of the current frame and background, as Take captures it.
    engine::Bitmap Capture() const;

protected:
    void OnOpen() override;
    void OnClose() override;

private:
    void ShowFrame();
    void ShowBackground();

    int _frame = 0;
    int _background = 0;
    bool _taking = false;
};

}  // namespace thornvale::dressup
