#pragma once
// The dress-up mode running in the test's own process on the headless backend, as the executable
// runs it: its composition root, a stand-in ad service, its data folder. Controls are pressed by
// their object path (names joined by "/", each an ancestor of the next) through the pointer
// routing, and any frame can be written to a PNG.

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Vector2.h"
#include "engine/platform/headless/HeadlessPlatform.h"
#include "engine/platform/sdl/SdlFontEngine.h"
#include "engine/render/DrawList.h"

namespace thornvale::dressup::testing {

class DressupRun {
public:
    DressupRun(const std::filesystem::path& dataDir, int width = 1280, int height = 720,
               const std::string& language = "English", const std::string& firstScene = "Pinafold");
    ~DressupRun();

    engine::Scene& Scene();
    void Frames(int count);
    void Seconds(float seconds);
    // The one active object the path names; fails the test when none or several.
    engine::GameObject* Find(const std::string& path);
    // How many active objects the path names.
    std::size_t Count(const std::string& path);
    // A tap at the centre of the named control, and the time for the screens it opens to slide in.
    void Press(const std::string& path);
    // Window pixels of the centre of a named element.
    engine::Vector2 Centre(const std::string& path);
    void Drag(engine::Vector2 from, engine::Vector2 to);
    void Key(const std::string& key);
    // Text typed through the platform's text input (UTF-8), in one frame.
    void Type(const std::string& text);
    // The frame as it stands, written to the file.
    void Shot(const std::filesystem::path& file);

private:
    engine::HeadlessPlatform _platform;
    engine::SdlFontEngine _fonts;
    std::unique_ptr<engine::SceneManager> _scenes;
    engine::DrawList _list;
};

}  // namespace thornvale::dressup::testing
