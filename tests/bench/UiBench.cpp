/*
 * Times a game frame over a crowded interface plus the recording of its draw list, with the
 * drawing itself left out. A box-filling font and a device that only numbers textures are
 * installed through the static Current pointers, so no window or font file is needed. The scene
 * builder runs when the registered scene loads, and one frame passes before the timed loop so that
 * the loop finds a live scene. A counter read around the loop shows whether unchanged labels are
 * rasterised again. The pointers aim at locals, so they are cleared before those go.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/FontEngine.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/Screen.h"
#include "engine/render/TextCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Text.h"
#include "game/InstallGame.h"

namespace {

using namespace engine;

// Glyphs of a fixed advance drawn as boxes: rasterising costs about what a real font's would.
class BoxFont : public FontEngine {
public:
    // Counts bytes, not characters: the 7 bytes of "Label 7" at 20 pixels measure 7 * 20 * 0.5 =
    // 70.
    float Measure(std::string_view utf8, int pixelSize, bool) override { return utf8.size() * pixelSize * 0.5f; }
    int LineHeight(int pixelSize) override { return pixelSize; }
    int Ascent(int pixelSize) override { return pixelSize * 4 / 5; }
    // Treats y as the top of the box, not a baseline, and sets just the fourth byte of each pixel,
    // ignoring the colour. Both loops are clipped to the bitmap: at size 20, y = -3 fills rows 0
    // to 16.
    void Draw(Bitmap& target, std::string_view utf8, int pixelSize, Color, int x, int y, bool bold) override {
        const int width = static_cast<int>(Measure(utf8, pixelSize, bold));
        for (int py = std::max(0, y); py < std::min(target.Height, y + pixelSize); ++py)
            for (int px = std::max(0, x); px < std::min(target.Width, x + width); ++px) target.At(px, py)[3] = 255;
    }
};

class NullDevice : public RenderDevice {
public:
    int Width() const override { return Screen::Width; }
    int Height() const override { return Screen::Height; }
    std::shared_ptr<Texture> LoadTexture(const std::string&) override { return nullptr; }
    // Unlike LoadTexture, this returns a real object carrying the bitmap's size; the id is raised
    // before use, so the first is 1.
    std::shared_ptr<Texture> CreateTexture(const Bitmap& pixels) override {
        return std::make_shared<Texture>(Texture{++_lastId, pixels.Width, pixels.Height});
    }
    void UpdateTexture(const Texture&, const Bitmap&) override {}
    void ReleaseTexture(std::uint32_t) override {}
    void Draw(const DrawList&) override {}
    Bitmap ReadPixels() override { return {}; }
    void Present() override {}

private:
    std::uint32_t _lastId = 0;
};

GameObject& Element(Scene& scene, const std::string& name, Transform& parent, Vector2 position, Vector2 size) {
    auto& object = scene.CreateObject(name, &parent);
    object.AddComponent<RectTransform>().SizeDelta = size;
    object.GetTransform().LocalPosition = Vector3(position);
    return object;
}

// A screen of 200 elements: ten panels (some faded by a group, one a scrolling list of a grid), each
// with a background, buttons and icons, and 50 labels among them.
void BuildScreen(Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<Canvas>();
    int labels = 0;
    for (int p = 0; p < 10; ++p) {
        // Positions run from x = -700 to 650 in steps of 150, so panels 140 wide leave gaps of 10.
        auto& panel = Element(scene, "Panel", canvas.GetTransform(), {-700.0f + 150 * p, 0}, {140, 900});
        panel.AddComponent<Image>().Color = {0.2f, 0.2f, 0.3f, 0.9f};
        if (p % 3 == 0) panel.AddComponent<CanvasGroup>().Alpha = 0.8f;
        Transform* holder = &panel.GetTransform();
        if (p == 9) {
            auto& list = panel.AddComponent<ScrollList>();
            // Taller than its 900-unit panel, so there is something to scroll.
            auto& content = Element(scene, "Content", panel.GetTransform(), {}, {140, 1200});
            auto* rect = content.GetComponent<RectTransform>();
            rect->AnchorMin = rect->AnchorMax = rect->Pivot = {0.5f, 1};
            auto& grid = content.AddComponent<GridLayout>();
            // The content's width of 140 has room for one 130 cell, so the 14 direct children need
            // 14 * 60 + 13 * 4 = 892 units of height.
            grid.CellSize = {130, 60};
            grid.Spacing = {0, 4};
            list.Content = *rect;
            holder = &content.GetTransform();
        }
        // 19 children each: 5 buttons with a label, 9 icons.
        for (int b = 0; b < 5; ++b) {
            auto& button = Element(scene, "Button", *holder, {0, 380.0f - 90 * b}, {130, 88});
            button.AddComponent<Image>();
            button.AddComponent<Button>();
            auto& label = scene.CreateObject("Label", &button.GetTransform()).AddComponent<Text>();
            // The number runs on across the panels, so all 50 texts differ. Every fourth label
            // carries a colour tag: label 4 reads "40 Gold" with the number in yellow.
            label.SetText(labels % 4 == 0 ? "<color=yellow>" + std::to_string(labels * 10) + "</color> Gold"
                                          : "Label " + std::to_string(labels));
            label.OutlineWidth = labels % 5 == 0 ? 2.0f : 0.0f;
            ++labels;
        }
        for (int i = 0; i < 9; ++i) {
            auto& icon = Element(scene, "Icon", *holder, {-40.0f + 40 * (i % 3), -100.0f - 40 * (i / 3)}, {36, 36});
            auto& image = icon.AddComponent<Image>();
            if (i % 2) {
                image.Fill = FillMethod::Radial360;
                image.FillAmount = 0.6f;
            }
        }
    }
}

void BM_InterfaceScreenUpdateAndRecord(benchmark::State& state) {
    Time::Reset();
    Screen::Width = 1920;
    Screen::Height = 1080;
    BoxFont font;
    NullDevice device;
    FontEngine::Current = &font;
    RenderDevice::Current = &device;
    {
        // The manager and the list live in an inner block so that they are destroyed while the
        // font and the device are still installed.
        SceneManager manager;
        thornvale::InstallGame(manager);
        DrawList list;
        manager.Register("Screen", BuildScreen);
        manager.LoadScene("Screen");
        manager.Frame(Time::DefaultFixedStep);
        // Read before the first Record, so pictures made while recording are counted, those of the
        // first pass included.
        const auto before = TextCache::RasterisedCount();
        for (auto _ : state) {
            manager.Frame(Time::DefaultFixedStep);
            list.Clear();
            CanvasRenderer::Record(*manager.ActiveScene(), list);
            benchmark::DoNotOptimize(list.TriangleCount());
        }
        // 1 when every one of the 50 unchanging labels was drawn into pixels once, however many frames ran.
        state.counters["RasterisedPerLabel"] = static_cast<double>(TextCache::RasterisedCount() - before) / 50;
    }
    FontEngine::Current = nullptr;
    RenderDevice::Current = nullptr;
    Time::Reset();
}
BENCHMARK(BM_InterfaceScreenUpdateAndRecord)->Unit(benchmark::kMicrosecond);

}  // namespace
