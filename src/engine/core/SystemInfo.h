#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {

// Facts about the device. The language is an English language name ("English", "Russian", …): the
// platform layer sets it from the device's preferred locales, and without one (headless, the tool)
// the environment's locale decides.
class SystemInfo {
public:
    static std::string Language();
    static void SetLanguage(std::string language);
    // The language of the first locale ("ru_RU", "ru-RU", "ru_RU.UTF-8", "ru"): "Unknown" for one
    // this table has no name for, none for an empty list. The first locale is the user's choice;
    // later ones are only fallbacks the device offers for text it lacks.
    static std::optional<std::string> LanguageOf(const std::vector<std::string>& locales);
};

}  // namespace engine
