// The thornvale executable run headless on the Gallery: screenshots exist, show something, repeat
// exactly with the same seed and input, and follow the scripted input: taps on a button and a
// toggle and a drag of the slider each change what their part of the screen shows.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/sdl/PngFile.h"
#include "scenario/BitmapCompare.h"
#include "unit/support/TempDir.h"

namespace {

using testsupport::Differs;

struct GameRun {
    int Status = -1;
    std::string Errors;
};

class GalleryScenario : public ::testing::Test {
protected:
    // Headless runs open no display or sound card; the drivers say so for anything that looks.
    GameRun Game(const std::string& arguments, const std::string& videoDriver = "dummy") const {
        const auto errors = _dir.Path() / "stderr.txt";
        // The offscreen driver loads the system's GL libraries, whose own leaks are not ours to find.
        const std::string leaks = videoDriver == "dummy" ? "" : "ASAN_OPTIONS=detect_leaks=0 ";
        const std::string command = leaks + "SDL_VIDEODRIVER=" + videoDriver + " SDL_AUDIODRIVER=dummy " +
                                    std::string(THORNVALE_GAME_PATH) + " --data-dir " +
                                    (_dir.Path() / "data").string() + " " + arguments + " 2>" + errors.string();
        const int status = std::system(command.c_str());
        std::ifstream file(errors);
        std::stringstream text;
        text << file.rdbuf();
        return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, text.str()};
    }

    std::string Path(const std::string& name) const { return (_dir.Path() / name).string(); }

    std::string Write(const std::string& name, const std::string& text) const {
        std::ofstream(Path(name)) << text;
        return Path(name);
    }

    static std::string Bytes(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        std::stringstream bytes;
        bytes << file.rdbuf();
        return bytes.str();
    }

private:
    testsupport::TempDir _dir;
};

bool IsBlank(const engine::Bitmap& bitmap) {
    for (std::size_t i = 4; i < bitmap.Pixels.size(); i += 4)
        if (!std::equal(&bitmap.Pixels[i], &bitmap.Pixels[i] + 4, bitmap.Pixels.data())) return false;
    return true;
}

// Window pixels of a 640x360 run (the layout scales with the window's height): "Tap me" twice, the
// "Bow" toggle, the volume slider's handle dragged to the right, the F key and the skill button.
constexpr const char* GalleryScript = R"({"t":0.2,"tap":[42,70]}
{"t":0.4,"tap":[42,70]}
{"t":0.6,"tap":[80,105]}
{"t":0.8,"down":[89,136]}
{"t":0.9,"move":[100,136]}
{"t":1.0,"move":[115,136]}
{"t":1.1,"up":[115,136]}
{"t":0.3,"key":"F"}
{"t":1.3,"tap":[509,291]}
)";

TEST_F(GalleryScenario, AHeadlessRunLeavesAScreenshotThatIsNotBlank) {
    const auto input = Write("input.jsonl", GalleryScript);
    const GameRun run = Game("--headless --scene Gallery --frames 90 --seed 7 --size 640x360 --input " + input +
                             " --screenshot " + Path("shot.png"));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const auto shot = engine::PngFile::Read(Path("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width, 640);
    EXPECT_EQ(shot->Height, 360);
    EXPECT_FALSE(IsBlank(*shot));
}

TEST_F(GalleryScenario, EscapeLeadsOutOfTheGalleryToTheTitleMenu) {
    const auto input = Write("escape.jsonl", R"({"t":0.5,"key":"Escape"})"
                                             "\n");
    const GameRun left = Game("--headless --scene Gallery --frames 150 --seed 7 --size 640x360 --input " + input +
                              " --screenshot " + Path("left.png"));
    ASSERT_EQ(left.Status, 0) << left.Errors;
    const GameRun menu =
        Game("--headless --scene Main --frames 90 --seed 7 --size 640x360 --screenshot " + Path("menu.png"));
    ASSERT_EQ(menu.Status, 0) << menu.Errors;
    const auto shot = engine::PngFile::Read(Path("left.png"));
    const auto title = engine::PngFile::Read(Path("menu.png"));
    ASSERT_TRUE(shot && title);
    // The play button stands where the title menu has it (the painted sky behind may move).
    EXPECT_FALSE(Differs(*shot, *title, 260, 185, 120, 28));
}

TEST_F(GalleryScenario, TheSameSeedAndInputGiveIdenticalScreenshots) {
    const auto input = Write("input.jsonl", GalleryScript);
    const std::string arguments = "--headless --scene Gallery --frames 90 --seed 11 --size 640x360 --input " + input;
    ASSERT_EQ(Game(arguments + " --screenshot " + Path("a.png")).Status, 0);
    ASSERT_EQ(Game(arguments + " --screenshot " + Path("b.png")).Status, 0);
    const std::string a = Bytes(Path("a.png"));
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Bytes(Path("b.png")));

    ASSERT_EQ(
        Game("--headless --scene Gallery --frames 90 --seed 11 --size 640x360 --screenshot " + Path("c.png")).Status,
        0);
    EXPECT_NE(a, Bytes(Path("c.png")));
}

TEST_F(GalleryScenario, EachScriptedGestureChangesItsPartOfTheScreen) {
    const auto input = Write("input.jsonl", GalleryScript);
    const std::string arguments = "--headless --scene Gallery --frames 90 --seed 3 --size 640x360 --screenshot ";
    ASSERT_EQ(Game(arguments + Path("touched.png") + " --input " + input).Status, 0);
    ASSERT_EQ(Game(arguments + Path("untouched.png")).Status, 0);
    const auto touched = engine::PngFile::Read(Path("touched.png"));
    const auto untouched = engine::PngFile::Read(Path("untouched.png"));
    ASSERT_TRUE(touched && untouched);

    const struct {
        const char* Part;
        int Left, Top, Width, Height;
    } parts[] = {
        {"the Sword toggle's box", 8, 97, 18, 16}, {"the Bow toggle's box", 56, 97, 18, 16},
        {"the slider's handle", 80, 122, 14, 28},  {"the line the controls report on", 8, 154, 140, 16},
        {"the frame rate", 580, 8, 56, 18},        {"the skill button", 490, 272, 40, 40},
    };
    for (const auto& part : parts)
        EXPECT_TRUE(Differs(*touched, *untouched, part.Left, part.Top, part.Width, part.Height)) << part.Part;
    // The shapes' section has nothing that takes a tap: it shows the same either way.
    EXPECT_FALSE(Differs(*touched, *untouched, 330, 72, 120, 52));
}

// The window's own path (SDL video, a hardware-or-software renderer, fonts, the frame pacing), on
// SDL's offscreen video driver, which needs no display.
TEST_F(GalleryScenario, TheWindowedGameRunsOnAnOffscreenDisplay) {
    const GameRun run = Game("--frames 30 --size 640x360 --screenshot " + Path("window.png"), "offscreen");
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const auto shot = engine::PngFile::Read(Path("window.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width, 640);
    EXPECT_FALSE(IsBlank(*shot));
}

TEST_F(GalleryScenario, ScreenshotEveryKeepsOnePicturePerInterval) {
    const GameRun run =
        Game("--headless --scene Gallery --seconds 1 --size 320x180 --screenshot-every 0.25 " + Path("shots"));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    for (const char* name : {"frame-000015.png", "frame-000030.png", "frame-000045.png", "frame-000060.png"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Path("shots")) / name)) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("shots")), {}), 4);
}

TEST_F(GalleryScenario, BadCommandLinesPrintTheUsageAndExitWith2) {
    for (const char* arguments :
         {"--frames", "--frames 0", "--seconds -1", "--size 12", "--bogus", "--screenshot-every 1", "--seed x"}) {
        const GameRun run = Game(std::string("--headless ") + arguments);
        EXPECT_EQ(run.Status, 2) << arguments;
        EXPECT_NE(run.Errors.find("usage: thornvale"), std::string::npos) << arguments;
    }
    const GameRun unknownScene = Game("--headless --frames 1 --scene Nowhere");
    EXPECT_EQ(unknownScene.Status, 2);
    EXPECT_NE(unknownScene.Errors.find("Scene not found: Nowhere"), std::string::npos);
}

TEST_F(GalleryScenario, ABadInputLineIsNamedAndFailsTheRun) {
    const auto input = Write("bad.jsonl", "{\"t\":0.1,\"tap\":[10,10]}\n{\"t\":0.2,\"tap\":[10]}\n");
    const GameRun run = Game("--headless --frames 5 --input " + input);
    EXPECT_EQ(run.Status, 1);
    EXPECT_NE(run.Errors.find("line 2"), std::string::npos) << run.Errors;
}

}  // namespace
