/*
 * Answers with the language that was set, or else derives one from the locale variables of the
 * environment on each call. Both the environment path and callers with a list of locales go
 * through LanguageOf, so they share one table.
 */
#include "engine/core/SystemInfo.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <map>

namespace engine {
namespace {

std::optional<std::string>& LanguageOverride() {
    static std::optional<std::string> language;
    return language;
}

std::string FromEnvironment() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        // An empty variable counts as unset. The list passed here has one element, so LanguageOf
        // returns a value and the dereference holds.
        if (value && *value) return *SystemInfo::LanguageOf({value});
    }
    return "English";
}

}  // namespace

std::string SystemInfo::Language() { return LanguageOverride() ? *LanguageOverride() : FromEnvironment(); }

void SystemInfo::SetLanguage(std::string language) { LanguageOverride() = std::move(language); }

std::optional<std::string> SystemInfo::LanguageOf(const std::vector<std::string>& locales) {
    static const std::map<std::string, std::string> names{
        {"en", "English"}, {"ru", "Russian"},    {"de", "German"},    {"fr", "French"}, {"es", "Spanish"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"uk", "Ukrainian"}, {"pl", "Polish"}, {"tr", "Turkish"},
        {"zh", "Chinese"}, {"ja", "Japanese"},   {"ko", "Korean"}};
    if (locales.empty()) return std::nullopt;
    const std::string& locale = locales.front();
    // "ru_RU.UTF-8" is cut at the underscore to "ru"; with no separator the search gives npos and
    // the whole string is kept.
    std::string code = locale.substr(0, locale.find_first_of("_-.@"));
    std::transform(code.begin(), code.end(), code.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    auto found = names.find(code);
    return found != names.end() ? found->second : "Unknown";
}

}  // namespace engine
