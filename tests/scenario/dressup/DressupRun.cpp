/*
 * Drives the dress-up scenes from a test at a fixed step of a sixtieth of a second and turns
 * object paths into pointer input. The constructor fills the engine's process-wide state (time,
 * input, prefs, ads, device, fonts) before it loads the first scene, and the destructor takes it
 * down, so one run must end before the next begins. Press, Drag, Key and Type queue events and
 * then run frames for the scene to act on them. Paths are looked up afresh in the active scene on
 * each call, so they go on working after a scene change.
 */
#include "scenario/dressup/DressupRun.h"

#include <gtest/gtest.h>

#include <sstream>
#include <vector>

#include "dressup/DressupProfile.h"
#include "dressup/InstallDressup.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Input.h"
#include "engine/core/Localization.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/kits/HumanoidKit.h"
#include "engine/platform/sdl/PngFile.h"
#include "engine/render/SceneRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"
#include "engine/services/SimulatedAds.h"
#include "engine/ui/CanvasRenderer.h"
#include "engine/ui/RectTransform.h"

namespace thornvale::dressup::testing {
namespace {

constexpr float Step = 1.0f / 60;
// Long enough for a screen to wait for the one it closes to slide out, then slide in itself.
constexpr float Settle = 0.9f;

// "Dialog/ConfirmButton" gives {"Dialog", "ConfirmButton"}. An empty path gives no names, while
// Matches needs at least one.
std::vector<std::string> Split(const std::string& path) {
    std::vector<std::string> names;
    std::stringstream stream(path);
    for (std::string name; std::getline(stream, name, '/');) names.push_back(name);
    return names;
}

// Whether the object's ancestors (and itself last) hold the names in order.
bool Matches(engine::GameObject& object, const std::vector<std::string>& names) {
    if (object.Name != names.back()) return false;
    std::size_t next = names.size() - 1;
    // Ancestors that don't match are skipped, so a path may leave out levels: for
    // "Dialog/ConfirmButton" the climb starts at the button with next = 1 and succeeds once some
    // ancestor is named "Dialog".
    for (auto* up = object.GetTransform().Parent(); up && next > 0; up = up->Parent())
        if (up->GetGameObject().Name == names[next - 1]) --next;
    return next == 0;
}

void Collect(engine::Transform& at, const std::vector<std::string>& names, std::vector<engine::GameObject*>& found) {
    auto& object = at.GetGameObject();
    // An inactive object hides its whole subtree from the search, so finding a control also proves
    // that its screen is open.
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    if (Matches(object, names)) found.push_back(&object);
    for (auto* child : at.Children()) Collect(*child, names, found);
}

}  // namespace

DressupRun::DressupRun(const std::filesystem::path& dataDir, int width, int height, const std::string& language,
                       const std::string& firstScene)
    : _platform(width, height), _fonts(engine::SdlFontEngine::FindFonts()) {
    engine::Time::Reset();
    engine::Input::Reset();
    engine::Random::InitState(1);
    engine::DataFolder::Set(dataDir);
    engine::Prefs::Open(dataDir);
    // Drops the profile an earlier run left in memory, so that the next use reads the prefs just
    // opened.
    DressupProfile::Unload();
    engine::Localization::Read("Localization");
    engine::Localization::SetLanguage(language);
    // The game's simulated service, scripted: every ad is watched to the end.
    auto ads = std::make_unique<engine::SimulatedAds>();
    ads->Answer = engine::ShowResult::Finished;
    ads->Initialize("test");
    engine::RewardedAds::Install(std::move(ads));
    engine::RenderDevice::Current = &_platform.Device();
    engine::FontEngine::Current = &_fonts;
    _scenes = std::make_unique<engine::SceneManager>();
    InstallDressup(*_scenes);
    _scenes->LoadScene(firstScene);
    Seconds(Settle);
}

DressupRun::~DressupRun() {
    // The scenes go first, while the device, the fonts and the ads they use are still installed;
    // left to the member's own destruction, they would outlive all three.
    _scenes.reset();
    // The kit's sprites hold this run's device's textures: the next run loads its own.
    engine::HumanoidKit::Clear();
    engine::TextureCache::Clear();
    engine::RewardedAds::Install(nullptr);
    engine::FontEngine::Current = nullptr;
    engine::RenderDevice::Current = nullptr;
    engine::Localization::SetLanguage("English");
    DressupProfile::Unload();
    // Later code in this process must not write to the run's data folder, which the test may
    // delete.
    engine::Prefs::OpenInMemory();
}

engine::Scene& DressupRun::Scene() { return *_scenes->ActiveScene(); }

void DressupRun::Frames(int count) {
    for (int i = 0; i < count; ++i) _scenes->Frame(Step);
}

// The cast cuts off a part frame, and the quotient may land just under a whole number; the extra
// frame keeps the wait from falling short.
void DressupRun::Seconds(float seconds) { Frames(static_cast<int>(seconds / Step) + 1); }

std::size_t DressupRun::Count(const std::string& path) {
    const auto names = Split(path);
    std::vector<engine::GameObject*> found;
    for (auto* root : Scene().RootObjects()) Collect(root->GetTransform(), names, found);
    return found.size();
}

engine::GameObject* DressupRun::Find(const std::string& path) {
    const auto names = Split(path);
    std::vector<engine::GameObject*> found;
    for (auto* root : Scene().RootObjects()) Collect(root->GetTransform(), names, found);
    // An EXPECT doesn't stop the test, so callers get null and must cope with it, as Centre does.
    EXPECT_EQ(found.size(), 1u) << path;
    return found.size() == 1 ? found.front() : nullptr;
}

engine::Vector2 DressupRun::Centre(const std::string& path) {
    auto* object = Find(path);
    auto* rect = object ? object->GetComponent<engine::RectTransform>() : nullptr;
    if (!rect) {
        ADD_FAILURE() << "no element: " << path;
        return {};
    }
    const auto area = rect->ScreenRect();
    return {area.x + area.width / 2, area.y + area.height / 2};
}

void DressupRun::Press(const std::string& path) {
    const auto at = Centre(path);
    engine::Input::PushPointer({engine::PointerPhase::Down, 0, engine::PointerButton::Primary, at});
    // Down and up fall in separate frames, as in a real tap.
    Frames(1);
    engine::Input::PushPointer({engine::PointerPhase::Up, 0, engine::PointerButton::Primary, at});
    Seconds(Settle);
}

void DressupRun::Drag(engine::Vector2 from, engine::Vector2 to) {
    engine::Input::PushPointer({engine::PointerPhase::Down, 0, engine::PointerButton::Primary, from});
    Frames(1);
    constexpr int Moves = 10;
    // Ten even moves, a frame each: from x = 100 to 200 they go to 110, 120 and so on, and the
    // last one is on the target before the release.
    for (int i = 1; i <= Moves; ++i) {
        const float t = static_cast<float>(i) / Moves;
        engine::Input::PushPointer(
            {engine::PointerPhase::Move, 0, engine::PointerButton::Primary, from + (to - from) * t});
        Frames(1);
    }
    engine::Input::PushPointer({engine::PointerPhase::Up, 0, engine::PointerButton::Primary, to});
    Frames(2);
}

void DressupRun::Key(const std::string& key) {
    engine::Input::PushKey({key, true});
    Frames(1);
    engine::Input::PushKey({key, false});
    Frames(1);
}

void DressupRun::Type(const std::string& text) {
    engine::Input::PushText(text);
    Frames(1);
}

void DressupRun::Shot(const std::filesystem::path& file) {
    _list.Clear();
    // The scene is recorded before the canvas, so the interface is drawn over it.
    engine::SceneRenderer::Record(Scene(), _list);
    engine::CanvasRenderer::Record(Scene(), _list);
    auto bitmap = _platform.Device().DrawToBitmap(_list, engine::Screen::Width, engine::Screen::Height);
    // Every fourth byte is a pixel's alpha; set to 255, it makes the picture opaque whatever
    // blending left there.
    for (std::size_t i = 3; i < bitmap.Pixels.size(); i += 4) bitmap.Pixels[i] = 255;
    std::filesystem::create_directories(file.parent_path());
    EXPECT_TRUE(engine::PngFile::Write(bitmap, file)) << file;
}

}  // namespace thornvale::dressup::testing
