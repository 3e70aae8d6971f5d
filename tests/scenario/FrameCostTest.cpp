// What the title menu costs to draw, counted the machine-independent way (draw calls, triangles,
// overdraw, frames read back) on the headless device, at each graphics quality; and the cached
// backdrop: drawn once, again only when the screen size or its content changes, and the same picture
// as drawing it directly.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/GameObject.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlFontEngine.h"
#include "engine/render/CachedLayer.h"
#include "engine/render/FrameStats.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/InstallGame.h"
#include "game/QualityManager.h"
#include "game/RunState.h"
#include "game/data/Profile.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

constexpr int Width = 1280;
constexpr int Height = 720;
// Two constants drive all timing here: at 60 steps a second, LoadMenu's 120 frames are two seconds
// of menu time.
constexpr float Step = 1.0f / 60;

// Runs the installed game inside the test process. The device, the fonts and the screen size are
// reached through globals, so SetUp points them at this fixture's members and TearDown must undo
// that before the members go.
class FrameCostTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        engine::RenderDevice::Current = &platform.Device();
        engine::FontEngine::Current = &fonts;
        InstallGame(manager);
    }
    void TearDown() override {
        // The cache is emptied while the render device is still the current one; the pointers are
        // cleared after it.
        engine::TextureCache::Clear();
        engine::FontEngine::Current = nullptr;
        engine::RenderDevice::Current = nullptr;
        ResetRunState();
        // The screen size is global and outlives the fixture: a test that narrows it to 960 would
        // otherwise pass that width on to the next one.
        engine::Screen::Width = Width;
        engine::Screen::Height = Height;
    }

    // The title menu at the quality, once its panels have popped in.
    void LoadMenu(int quality) {
        manager.LoadScene("Main");
        // One frame runs before the settings are touched, because both Instance pointers below are
        // used unchecked.
        manager.Frame(Step);
        Profile::Instance->Settings.GraphicsQuality = quality;
        QualityManager::Instance->Refresh();
        for (int i = 0; i < 120; ++i) manager.Frame(Step);
    }
    // Recorded only: the backdrop's texture is drawn while recording, the frame itself needs no pixels.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) {
            // Stepping alone never reaches the backdrop's texture, so each step is followed by a
            // recording, as a real frame would be.
            manager.Frame(Step);
            Record();
        }
    }
    // Draws the scene as it stands without advancing it; the caller steps first. The figures come
    // from the same list the device has just drawn.
    engine::FrameStats Draw() {
        Record();
        platform.Device().Draw(list);
        return engine::FrameStats::Of(list, engine::Screen::Width, engine::Screen::Height);
    }
    void Record() {
        // Without the clearing, the list would pile up frames and the counts would grow with each
        // call.
        list.Clear();
        engine::SceneRenderer::Record(*manager.ActiveScene(), list);
        engine::CanvasRenderer::Record(*manager.ActiveScene(), list);
    }
    // The reference belongs to the scene now active, so fetch it again after each LoadMenu. A
    // scene with no cached layer makes at(0) throw.
    engine::CachedLayer& Backdrop() const { return *manager.ActiveScene()->FindAll<engine::CachedLayer>().at(0); }

    testsupport::TempDir folder;
    engine::HeadlessPlatform platform{Width, Height};
    engine::SdlFontEngine fonts{engine::SdlFontEngine::FindFonts()};
    // Members are destroyed in reverse order, so the manager and its scene go before the fonts and
    // the platform they were using.
    engine::SceneManager manager;
    engine::DrawList list;
};

TEST_F(FrameCostTest, TheTitleMenuStaysInItsBudgetAndEachQualityCostsMoreThanTheOneBelow) {
    engine::FrameStats worst[3];
    for (int quality = 0; quality < 3; ++quality) {
        SCOPED_TRACE(quality);
        LoadMenu(quality);
        // Taken after the menu has settled, so only the 20 drawn frames below can raise the count.
        const std::size_t readBacks = platform.Device().ReadBacks();
        for (int frame = 0; frame < 20; ++frame) {
            manager.Frame(Step);
            const engine::FrameStats stats = Draw();
            // Each measure keeps its own maximum, so the three worst values may come from
            // different frames.
            worst[quality].DrawCalls = std::max(worst[quality].DrawCalls, stats.DrawCalls);
            worst[quality].Triangles = std::max(worst[quality].Triangles, stats.Triangles);
            worst[quality].Overdraw = std::max(worst[quality].Overdraw, stats.Overdraw);
        }
        EXPECT_EQ(platform.Device().ReadBacks(), readBacks);
        EXPECT_LE(worst[quality].DrawCalls, 30u);
        // Overdraw is per screen pixel: at 1280x720, 2.5 allows about 2.3 million drawn pixels for
        // 921,600 on screen.
        EXPECT_LE(worst[quality].Overdraw, 2.5);
        // Every pixel is drawn at least once: the backdrop covers the screen.
        EXPECT_GE(worst[quality].Overdraw, 1.0);
    }
    // Draw calls share one ceiling but are not compared between qualities; triangles and overdraw
    // must rise strictly.
    EXPECT_LT(worst[0].Triangles, worst[1].Triangles);
    EXPECT_LT(worst[1].Triangles, worst[2].Triangles);
    EXPECT_LT(worst[0].Overdraw, worst[1].Overdraw);
    EXPECT_LT(worst[1].Overdraw, worst[2].Overdraw);
}

TEST_F(FrameCostTest, TheBackdropIsDrawnAgainOnlyWhenTheScreenOrItsContentChanges) {
    LoadMenu(2);
    // LoadMenu records nothing, so this is the first recording and accounts for the single redraw
    // expected below.
    Frames(1);
    auto& backdrop = Backdrop();
    const std::size_t drawn = backdrop.Redraws();
    EXPECT_EQ(drawn, 1u);
    Frames(60);
    EXPECT_EQ(backdrop.Redraws(), drawn) << "the fireflies move, the backdrop does not";

    // Of the 30 recordings that follow, one may redraw at the new width; the other 29 must reuse
    // the texture.
    engine::Screen::Width = 960;
    Frames(30);
    EXPECT_EQ(backdrop.Redraws(), drawn + 1);

    // The colour is changed in place and nobody tells the layer, so it has to notice the new
    // content itself.
    for (auto* shapes : manager.ActiveScene()->FindAll<engine::ShapeRenderer>())
        if (shapes->GetGameObject().Name == "Sky") shapes->Shapes.back().Fill = engine::Color{1, 0, 0, 1};
    Frames(30);
    EXPECT_EQ(backdrop.Redraws(), drawn + 2);

    dynamic_cast<engine::SdlRenderDevice&>(platform.Device()).RestoreTextures();
    Frames(30);
    EXPECT_EQ(backdrop.Redraws(), drawn + 3) << "a lost device emptied the texture";
}

TEST_F(FrameCostTest, TheCachedBackdropLooksAsTheBackdropDrawnDirectly) {
    for (int quality : {1, 2}) {
        SCOPED_TRACE(quality);
        LoadMenu(quality);
        Record();
        const engine::Bitmap cached = platform.Device().DrawToBitmap(list, Width, Height);
        // No frame is stepped between the two recordings, so the fireflies stand still and only
        // the caching can differ.
        Backdrop().SetEnabled(false);
        Record();
        const engine::Bitmap direct = platform.Device().DrawToBitmap(list, Width, Height);
        ASSERT_EQ(cached.Pixels.size(), direct.Pixels.size());
        // The screen is opaque: its alpha channel shows nothing.
        int worst = 0;
        // Pixels are four bytes each: indices 0, 1 and 2 are compared, 3 is skipped, and 4 starts
        // the next pixel.
        for (std::size_t i = 0; i < cached.Pixels.size(); ++i)
            if (i % 4 != 3) worst = std::max(worst, std::abs(int(cached.Pixels[i]) - int(direct.Pixels[i])));
        // A channel of 120 against 118 passes, 120 against 117 fails.
        EXPECT_LE(worst, 2);
    }
}

TEST(FrameStatsFlag, TheGamePrintsWhatItsFramesCostPerScene) {
    testsupport::TempDir dir;
    const auto output = dir.Path() / "stdout.txt";
    // Headless, the flag has every frame drawn, not only the screenshots'.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                                " --headless --frames 40 --size 640x360 --frame-stats --data-dir " +
                                (dir.Path() / "data").string() + " >" + output.string() + " 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0);
    std::ifstream file(output);
    // The extra parentheses keep this from being parsed as a function declaration.
    const std::string printed((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    EXPECT_TRUE(printed.starts_with("frame stats Main: 39 frames, ")) << printed;
    EXPECT_NE(printed.find(" draw calls "), std::string::npos) << printed;
    EXPECT_NE(printed.find(" overdraw "), std::string::npos) << printed;
    EXPECT_NE(printed.find(", read-backs 0, atlases "), std::string::npos) << printed;
    // Together with the opening check, this leaves no room for other output before or after the
    // statistics.
    EXPECT_TRUE(printed.ends_with(" MB\n")) << printed;
}

}  // namespace
}  // namespace thornvale
