// The thornvale executable started headless in "Main": the settings screen opened, a slider dragged
// and the change applied by scripted taps, as a player would; the new volume is in the saved profile.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"
#include "unit/support/TempDir.h"

namespace {

// At 1280x720: the menu's settings button, the music slider (its knob slides from x 692 to 990,
// and at the default volume 0.25 sits near 767) and the apply button.
constexpr const char* MenuScript = R"({"t":1.0,"tap":[640,493]}
{"t":1.6,"down":[767,215]}
{"t":1.7,"move":[800,215]}
{"t":1.8,"move":[880,215]}
{"t":1.9,"up":[880,215]}
{"t":2.3,"tap":[640,581]}
)";

TEST(MainMenuScenario, ASliderMovedInTheSettingsIsInTheProfileAfterApply) {
    testsupport::TempDir dir;
    const auto data = dir.Path() / "data";
    const auto input = dir.Path() / "input.jsonl";
    std::ofstream(input) << MenuScript;
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                                " --headless --frames 180 --size 1280x720 --data-dir " + data.string() + " --input " +
                                input.string() + " 2>" + (dir.Path() / "stderr.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0);

    engine::Prefs::Open(data);
    const auto stored = thornvale::SecureStorage::GetString(thornvale::Profile::ProfileKey);
    engine::Prefs::OpenInMemory();
    ASSERT_TRUE(stored) << "no profile was saved";
    const auto settings = nlohmann::json::parse(*stored).at("Settings");
    // The knob followed the pointer to x 880 of its 692 to 990 way.
    EXPECT_NEAR(settings.at("MusicVolume").get<float>(), (880.0f - 692) / (990 - 692), 0.01f);
    EXPECT_FLOAT_EQ(settings.at("SfxVolume").get<float>(), 0.25f);
}

}  // namespace
