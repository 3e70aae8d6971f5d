#pragma once
// What a benchmark of the game's scenes stands on: a data folder of its own, preferences in memory
// and a clock from zero, and for one that draws, the headless platform at its window size with the
// system's fonts. On the way out the textures, the fonts and the device go and the game's run state
// is reset, so the next benchmark starts as fresh. Declare it before the scene manager.

#include <optional>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlFontEngine.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/ui/CanvasRenderer.h"
#include "game/RunState.h"
#include "unit/support/TempDir.h"

namespace bench {

class BenchGame {
public:
    // Nothing drawn.
    BenchGame() { Begin(); }
    BenchGame(int width, int height) {
        Begin();
        _platform.emplace(width, height);
        _fonts.emplace(engine::SdlFontEngine::FindFonts());
        engine::RenderDevice::Current = &_platform->Device();
        engine::FontEngine::Current = &*_fonts;
    }
    ~BenchGame() {
        engine::TextureCache::Clear();
        engine::FontEngine::Current = nullptr;
        engine::RenderDevice::Current = nullptr;
        thornvale::ResetRunState();
    }
    BenchGame(const BenchGame&) = delete;
    BenchGame& operator=(const BenchGame&) = delete;

    engine::RenderDevice& Device() { return _platform->Device(); }

    // The scene's world and interface recorded into the list, as a frame draws them.
    static void Record(engine::Scene& scene, engine::DrawList& list) {
        list.Clear();
        engine::SceneRenderer::Record(scene, list);
        engine::CanvasRenderer::Record(scene, list);
    }

private:
    void Begin() {
        engine::Time::Reset();
        engine::DataFolder::Set(_folder.Path());
        engine::Prefs::OpenInMemory();
    }

    testsupport::TempDir _folder;
    std::optional<engine::HeadlessPlatform> _platform;
    std::optional<engine::SdlFontEngine> _fonts;
};

}  // namespace bench
