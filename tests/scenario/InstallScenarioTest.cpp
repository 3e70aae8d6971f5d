// `cmake --install` gives a game that runs outside the source tree: the installed executables find
// the installed assets and fonts beside them, from any working folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/platform/sdl/PngFile.h"
#include "scenario/ShellRun.h"

namespace {

TEST(InstallScenario, TheInstalledGameRunsFromAnotherFolderOnItsOwnAssets) {
    testsupport::ShellRun shell;
    const std::string prefix = shell.Path("prefix");
    const auto install = shell.Run(std::string(THORNVALE_CMAKE_COMMAND) + " --install " + THORNVALE_BUILD_DIR +
                                   " --strip --prefix " + prefix);
    ASSERT_EQ(install.Status, 0) << install.Out << install.Err;
    const std::filesystem::path assets = std::filesystem::path(prefix) / "share/thornvale/assets";
    for (const char* file :
         {"bin/thornvale", "bin/thornvale-tool", "share/thornvale/assets/GameParams.json",
          "share/thornvale/assets/Localization.csv", "share/thornvale/assets/config.json",
          "share/thornvale/assets/fonts/DejaVuSans.ttf", "share/thornvale/assets/fonts/DejaVuSans-Bold.ttf"})
        EXPECT_TRUE(std::filesystem::exists(std::filesystem::path(prefix) / file)) << file;

    // From the temporary folder, with no hint of where the assets are.
    const auto game = shell.Run("env -u THORNVALE_ASSETS SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + prefix +
                                "/bin/thornvale --headless --frames 30 --size 640x360 --data-dir data"
                                " --screenshot shot.png");
    ASSERT_EQ(game.Status, 0) << game.Err;
    EXPECT_NE(game.Err.find("Assets: " + assets.string() + "\n"), std::string::npos) << game.Err;
    const auto shot = engine::PngFile::Read(shell.Path("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->Width, 640);

    const std::string tool = "env -u THORNVALE_ASSETS " + prefix + "/bin/thornvale-tool --data-dir data params";
    const auto params = shell.Run(tool);
    EXPECT_EQ(params.Status, 0) << params.Err;
    EXPECT_TRUE(params.Out.starts_with("{")) << params.Out.substr(0, 200);
    // The tool reads the installed balance, not the source tree's.
    std::filesystem::remove(assets / "GameParams.json");
    const auto missing = shell.Run(tool);
    EXPECT_EQ(missing.Status, 1);
    EXPECT_NE(missing.Err.find((assets / "GameParams.json").string()), std::string::npos) << missing.Err;
}

}  // namespace
