#include "engine/core/SystemInfo.h"

#include <cstdlib>
#include <map>
#include <optional>

namespace engine {
namespace {

std::optional<std::string>& Override() {
    static std::optional<std::string> language;
    return language;
}

std::string FromEnvironment() {
    static const std::map<std::string, std::string> names{
        {"en", "English"}, {"ru", "Russian"}, {"de", "German"},     {"fr", "French"},  {"es", "Spanish"},
        {"it", "Italian"}, {"pt", "Portuguese"}, {"uk", "Ukrainian"}, {"pl", "Polish"}, {"tr", "Turkish"},
        {"zh", "Chinese"}, {"ja", "Japanese"}, {"ko", "Korean"}};
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable);
        if (!value || !*value) continue;
        auto it = names.find(std::string(value).substr(0, 2));
        return it != names.end() ? it->second : "Unknown";
    }
    return "English";
}

}  // namespace

std::string SystemInfo::Language() { return Override() ? *Override() : FromEnvironment(); }

void SystemInfo::SetLanguage(std::string language) { Override() = std::move(language); }

}  // namespace engine
