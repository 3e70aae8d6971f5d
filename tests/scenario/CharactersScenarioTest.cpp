// The thornvale executable run headless on the Characters scene: it draws its heroes, goblins and
// monsters from the built atlases without a word in the log, and its two buttons change the picture.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/platform/sdl/PngFile.h"
#include "unit/support/TempDir.h"

namespace {

class CharactersScenario : public ::testing::Test {
protected:
    // The exit status; the standard error is kept in Errors.
    int Game(const std::string& arguments) {
        const auto errors = _dir.Path() / "stderr.txt";
        const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                                    " --headless --scene Characters --size 640x360 --data-dir " +
                                    (_dir.Path() / "data").string() + " " + arguments + " 2>" + errors.string();
        const int status = std::system(command.c_str());
        std::ifstream file(errors);
        std::stringstream text;
        text << file.rdbuf();
        Errors = text.str();
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

    std::string Path(const std::string& name) const { return (_dir.Path() / name).string(); }

    std::string Errors;

private:
    testsupport::TempDir _dir;
};

// Pixels of the rectangle that differ between the two pictures.
int Changed(const engine::Bitmap& a, const engine::Bitmap& b, int left, int top, int width, int height) {
    int changed = 0;
    for (int y = top; y < top + height; ++y)
        for (int x = left; x < left + width; ++x) changed += !std::equal(a.At(x, y), a.At(x, y) + 3, b.At(x, y));
    return changed;
}

TEST_F(CharactersScenario, EveryCharacterIsDrawnAndTheButtonsStepAnimationAndView) {
    ASSERT_EQ(Game("--frames 40 --screenshot " + Path("still.png")), 0) << Errors;
    // Nothing warned about: every part and item of the scene has its look.
    EXPECT_EQ(Errors.find("Warning"), std::string::npos) << Errors;
    EXPECT_EQ(Errors.find("Error"), std::string::npos) << Errors;

    // The animation button (top right, left of the view button), then the view button.
    std::ofstream(Path("animation.jsonl")) << R"({"t":0.2,"tap":[465,10]})"
                                           << "\n";
    std::ofstream(Path("view.jsonl")) << R"({"t":0.2,"tap":[578,10]})"
                                      << "\n";
    ASSERT_EQ(Game("--frames 40 --input " + Path("animation.jsonl") + " --screenshot " + Path("animated.png")), 0)
        << Errors;
    ASSERT_EQ(Game("--frames 40 --input " + Path("view.jsonl") + " --screenshot " + Path("viewed.png")), 0) << Errors;
    const auto still = engine::PngFile::Read(Path("still.png"));
    const auto animated = engine::PngFile::Read(Path("animated.png"));
    const auto viewed = engine::PngFile::Read(Path("viewed.png"));
    ASSERT_TRUE(still && animated && viewed);

    // Each of the 37 characters' places shows more than the ground behind it: the heroes in four
    // rows of eight, the five goblins under them.
    const float gap = 2.05f * 36;  // world units at 36 pixels each
    for (int row = 0; row < 5; ++row)
        for (int column = 0; column < (row < 4 ? 8 : 5); ++column) {
            const int x = int(320 + (column - 3.5f) * gap) - 12;
            const int feet = row < 4 ? int(180 - (2.3f - 1.55f * row) * 36) : int(180 + 4.35f * 36);
            int inked = 0;
            for (int y = feet - 40; y < feet; ++y)
                for (int dx = 0; dx < 24; ++dx) {
                    const auto* pixel = still->At(x + dx, y);
                    inked += pixel[0] > 120 || pixel[1] > 120;
                }
            EXPECT_GT(inked, 20) << "row " << row << " column " << column;
        }
    // The monsters beside the goblins, two rows of them.
    int monsters = 0;
    for (int y = int(180 + 2.8f * 36); y < int(180 + 4.4f * 36); ++y)
        for (int x = int(320 + 2.1f * 36); x < int(320 + 7.8f * 36); ++x) {
            const auto* pixel = still->At(x, y);
            monsters += pixel[0] > 120 || pixel[1] > 120;
        }
    EXPECT_GT(monsters, 300);
    EXPECT_GT(Changed(*still, *animated, 0, 40, 640, 320), 2000);
    // One view for everybody draws them larger, elsewhere.
    EXPECT_GT(Changed(*still, *viewed, 0, 40, 640, 320), 10000);
}

TEST_F(CharactersScenario, TheItemsButtonShowsEveryItemsIconOverTheStage) {
    // The Items button stands left of the animation button.
    std::ofstream(Path("items.jsonl")) << R"({"t":0.2,"tap":[350,10]})"
                                       << "\n";
    ASSERT_EQ(Game("--frames 40 --screenshot " + Path("still.png")), 0) << Errors;
    ASSERT_EQ(Game("--frames 40 --input " + Path("items.jsonl") + " --screenshot " + Path("items.png")), 0) << Errors;
    EXPECT_EQ(Errors.find("Warning"), std::string::npos) << Errors;
    const auto still = engine::PngFile::Read(Path("still.png"));
    const auto items = engine::PngFile::Read(Path("items.png"));
    ASSERT_TRUE(still && items);
    // The grid of tiles covers the stage; its first tile, the worker's clothes, is tinted blue-grey.
    EXPECT_GT(Changed(*still, *items, 0, 40, 640, 320), 60000);
    int tinted = 0;
    for (int y = 40; y < 60; ++y)
        for (int x = 24; x < 44; ++x) {
            const auto* pixel = items->At(x, y);
            tinted += pixel[2] > 150 && pixel[2] > pixel[0];
        }
    EXPECT_GT(tinted, 40);
}

}  // namespace
