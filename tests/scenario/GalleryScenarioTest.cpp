// The thornvale executable run headless on the Gallery: screenshots exist, show something, repeat
// exactly with the same seed and input, and follow the scripted input.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/sdl/PngFile.h"
#include "unit/support/TempDir.h"

namespace {

struct GameRun {
    int Status = -1;
    std::string Errors;
};

class GalleryScenario : public ::testing::Test {
protected:
    GameRun Game(const std::string& arguments) const {
        const auto errors = _dir.Path() / "stderr.txt";
        // Headless runs open no display or sound card; the drivers say so for anything that looks.
        const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                                    " --data-dir " + (_dir.Path() / "data").string() +
                                    " " + arguments + " 2>" + errors.string();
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

constexpr const char* Script = R"({"t":0.2,"move":[300,500]}
{"t":0.5,"tap":[300,500]}
{"t":0.7,"key":"B"}
)";

TEST_F(GalleryScenario, AHeadlessRunLeavesAScreenshotThatIsNotBlank) {
    const auto input = Write("input.jsonl", Script);
    const GameRun run = Game("--headless --frames 60 --seed 7 --size 640x360 --input " + input + " --screenshot " +
                         Path("shot.png"));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    const auto shot = engine::PngFile::Read(Path("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width, 640);
    EXPECT_EQ(shot->Height, 360);
    EXPECT_FALSE(IsBlank(*shot));
}

TEST_F(GalleryScenario, TheSameSeedAndInputGiveIdenticalScreenshots) {
    const auto input = Write("input.jsonl", Script);
    const std::string arguments = "--headless --frames 45 --seed 11 --size 480x270 --input " + input;
    ASSERT_EQ(Game(arguments + " --screenshot " + Path("a.png")).Status, 0);
    ASSERT_EQ(Game(arguments + " --screenshot " + Path("b.png")).Status, 0);
    const std::string a = Bytes(Path("a.png"));
    EXPECT_FALSE(a.empty());
    EXPECT_EQ(a, Bytes(Path("b.png")));

    // The tap moved the marker, so the picture without the input differs.
    ASSERT_EQ(Game("--headless --frames 45 --seed 11 --size 480x270 --screenshot " + Path("c.png")).Status, 0);
    EXPECT_NE(a, Bytes(Path("c.png")));
}

TEST_F(GalleryScenario, ScreenshotEveryKeepsOnePicturePerInterval) {
    const GameRun run = Game("--headless --seconds 1 --size 320x180 --screenshot-every 0.25 " + Path("shots"));
    ASSERT_EQ(run.Status, 0) << run.Errors;
    for (const char* name : {"frame-000015.png", "frame-000030.png", "frame-000045.png", "frame-000060.png"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(Path("shots")) / name)) << name;
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(Path("shots")), {}), 4);
}

TEST_F(GalleryScenario, BadCommandLinesPrintTheUsageAndExitWith2) {
    for (const char* arguments : {"--frames", "--frames 0", "--seconds -1", "--size 12", "--bogus",
                                  "--screenshot-every 1", "--seed x"}) {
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
