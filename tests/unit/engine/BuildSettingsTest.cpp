/*
 * Checks which settings file is chosen, what the shipped one contains, and what loading does with
 * files that are missing, badly typed or incomplete.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/BuildSettings.h"
#include "engine/core/Resources.h"
#include "unit/support/TempDir.h"

namespace engine {
namespace {

TEST(BuildSettingsTest, TheShippedFileTurnsTheServersOff) {
    auto settings = BuildSettings::Load(Resources::Root() / "config.json");
    EXPECT_EQ(settings.RemoteConfigUrl, "");
    EXPECT_EQ(settings.AnalyticsUrl, "");
    EXPECT_EQ(settings.SpreadsheetHost, "https://docs.google.com");
    EXPECT_EQ(settings.AdAppId.size(), 7u);
    EXPECT_EQ(settings.StorePackage, "com.thornvale.game");
}

TEST(BuildSettingsTest, TheEnvironmentNamesAnotherFile) {
    // The last argument replaces a value that is already set. The named file need not exist, since
    // File only gives the path.
    setenv("THORNVALE_CONFIG", "/srv/staging.json", 1);
    EXPECT_EQ(BuildSettings::File(), "/srv/staging.json");
    unsetenv("THORNVALE_CONFIG");
    // The answer changes back at once, so the variable has to be read on each call and not
    // remembered.
    EXPECT_EQ(BuildSettings::File(), Resources::Root() / "config.json");
}

TEST(BuildSettingsTest, AMissingOrBadFileIsAnErrorNamingIt) {
    testsupport::TempDir folder;
    auto file = folder.Path() / "config.json";
    // Turns the outcome into text, so a load that does not throw shows up as "no error" in the
    // failed comparison.
    auto message = [&] {
        try {
            BuildSettings::Load(file);
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message(), "Build settings missing: " + file.string());
    std::ofstream(file) << R"({"RemoteConfigUrl": 5})";
    // A value of the wrong type names both the file and the key.
    EXPECT_EQ(message(), "Build settings " + file.string() + ": RemoteConfigUrl: expected a text");
    std::ofstream(file) << R"({"RemoteConfigUrl": "https://cfg.example.com/v1"})";
    EXPECT_EQ(BuildSettings::Load(file).RemoteConfigUrl, "https://cfg.example.com/v1");
    // A key that is left out is no error and reads as empty text.
    EXPECT_EQ(BuildSettings::Load(file).AdAppId, "");
}

}  // namespace
}  // namespace engine
