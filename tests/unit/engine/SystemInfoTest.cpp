#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/SystemInfo.h"

namespace engine {
namespace {

TEST(SystemInfo, TheFirstPreferredLocaleNamesTheLanguage) {
    struct Case {
        std::vector<std::string> Locales;
        std::optional<std::string> Language;
    };
    const Case cases[] = {
        {{"ru_RU"}, "Russian"},
        {{"ru-RU"}, "Russian"},
        {{"ru"}, "Russian"},
        {{"ru_RU.UTF-8"}, "Russian"},
        {{"ru_UA@euro"}, "Russian"},
        {{"RU"}, "Russian"},
        {{"en_US", "ru_RU"}, "English"},
        // A Russian speaker who reads German first still gets German: the device's order is theirs.
        {{"de_DE", "ru_RU"}, "German"},
        {{"pt_BR"}, "Portuguese"},
        {{"uk"}, "Ukrainian"},
        // "u" must not match "uk", nor "rus" match "ru".
        {{"u"}, "Unknown"},
        {{"rus"}, "Unknown"},
        {{"fil_PH"}, "Unknown"},
        {{"C.UTF-8"}, "Unknown"},
        {{""}, "Unknown"},
        {{}, std::nullopt},
    };
    for (const auto& test : cases) {
        const std::string shown = test.Locales.empty() ? "(none)" : test.Locales.front();
        EXPECT_EQ(SystemInfo::LanguageOf(test.Locales), test.Language) << shown;
    }
}

}  // namespace
}  // namespace engine
