#pragma once
// Shared pieces of the interface tests: a font engine with a fixed advance, a render device that
// only counts textures, and a fixture whose scene holds one overlay canvas on a 1600x1000 screen (so
// a reference pixel is a window pixel, and the canvas's centre is the screen's (800, 500)), with the
// event system installed and pointer events fed through whole frames.

#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "SceneTestSupport.h"
#include "engine/core/Input.h"
#include "engine/render/FontEngine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiTree.h"

namespace engine::testing {

// Every character (UTF-8 code point) is half the pixel size wide; lines are the pixel size apart.
class FixedFont : public FontEngine {
public:
    static float Advance(int pixelSize) { return pixelSize * 0.5f; }

    float Measure(std::string_view utf8, int pixelSize, bool = false) override {
        float width = 0;
        for (unsigned char c : utf8)
            if ((c & 0xC0) != 0x80) width += Advance(pixelSize);
        return width;
    }
    int LineHeight(int pixelSize) override { return pixelSize; }
    int Ascent(int pixelSize) override { return pixelSize * 4 / 5; }
    // Draws a solid box where the run's glyphs would be.
    void Draw(Bitmap& target, std::string_view utf8, int pixelSize, Color color, int x, int y, bool bold) override {
        ++Draws;
        const int width = static_cast<int>(Measure(utf8, pixelSize, bold));
        for (int py = std::max(0, y); py < std::min(target.Height, y + pixelSize); ++py)
            for (int px = std::max(0, x); px < std::min(target.Width, x + width); ++px) {
                auto* p = target.At(px, py);
                p[0] = static_cast<std::uint8_t>(color.r * 255);
                p[1] = static_cast<std::uint8_t>(color.g * 255);
                p[2] = static_cast<std::uint8_t>(color.b * 255);
                p[3] = static_cast<std::uint8_t>(color.a * 255);
            }
    }

    int Draws = 0;
};

// Makes textures that are only ids and sizes, and counts them.
class CountingDevice : public RenderDevice {
public:
    int Width() const override { return Screen::Width; }
    int Height() const override { return Screen::Height; }
    std::shared_ptr<Texture> LoadTexture(const std::string&) override { return nullptr; }
    std::shared_ptr<Texture> CreateTexture(const Bitmap& pixels) override {
        ++Created;
        LastBitmap = pixels;
        auto released = Released;
        return std::shared_ptr<Texture>(new Texture{++_lastId, pixels.Width, pixels.Height},
                                        [released](Texture* texture) {
                                            ++*released;
                                            delete texture;
                                        });
    }
    void UpdateTexture(const Texture&, const Bitmap&) override {}
    void ReleaseTexture(std::uint32_t) override {}
    void Draw(const DrawList&) override {}
    Bitmap ReadPixels() override { return {}; }
    void Present() override {}

    int Created = 0;
    std::shared_ptr<int> Released = std::make_shared<int>(0);
    Bitmap LastBitmap;

private:
    std::uint32_t _lastId = 100;
};

// Installs the fake font (and, when asked, the counting device) while it lives.
class UiFixture : public SceneFixture {
protected:
    static constexpr float FrameStep = 1.0f / 60;

    explicit UiFixture(bool withDevice = false) {
        Screen::Width = 1600;
        Screen::Height = 1000;
        Input::Reset();
        FontEngine::Current = &Font;
        if (withDevice) RenderDevice::Current = &Device;
        // The interface's stages as the game adds them.
        Manager.AddInputStage("pointer", [this] { Events.Process(*Manager.ActiveScene(), Input::PointerEvents()); });
        Manager.AddFrameStage("layout", [this] { UiTree::LayOut(*Manager.ActiveScene()); });
    }
    ~UiFixture() override {
        FontEngine::Current = nullptr;
        RenderDevice::Current = nullptr;
        Input::Reset();
        Screen::Width = 1280;
        Screen::Height = 720;
    }

    // Loads a scene of one canvas, and runs its first frame (Start, layout); build adds the elements
    // under the canvas.
    void Build(const std::function<void(Scene&, Transform& canvas)>& build) {
        Load([&](Scene& scene) {
            auto& canvas = scene.CreateObject("Canvas");
            CanvasObject = &canvas;
            canvas.AddComponent<Canvas>();
            build(scene, canvas.GetTransform());
        });
        Frame(FrameStep);
    }

    // An element with an image, hanging from its parent's centre: its own centre at the anchored
    // position (reference pixels, y upwards).
    static GameObject& Box(Scene& scene, const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
        auto& object = scene.CreateObject(name, &parent);
        object.AddComponent<RectTransform>().SizeDelta = size;
        object.GetTransform().LocalPosition = Vector3(position);
        object.AddComponent<Image>();
        return object;
    }

    // The window pixel of a canvas point (reference pixels from the canvas's centre, y upwards).
    static Vector2 At(Vector2 canvas) { return {800 + canvas.x, 500 - canvas.y}; }

    // One frame with the pointer event.
    void Pointer(PointerPhase phase, Vector2 canvas, int id = 0, PointerButton button = PointerButton::Primary) {
        Input::PushPointer({phase, id, button, At(canvas)});
        Frame(FrameStep);
    }
    void Down(Vector2 canvas, int id = 0) { Pointer(PointerPhase::Down, canvas, id); }
    void Move(Vector2 canvas, int id = 0) { Pointer(PointerPhase::Move, canvas, id); }
    void Up(Vector2 canvas, int id = 0) { Pointer(PointerPhase::Up, canvas, id); }
    void Tap(Vector2 canvas, int id = 0) {
        Down(canvas, id);
        Up(canvas, id);
    }

    FixedFont Font;
    CountingDevice Device;
    EventSystem Events;
    GameObject* CanvasObject = nullptr;
};

}  // namespace engine::testing
