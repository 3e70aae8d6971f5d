#pragma once

#include <string>

namespace engine {

// Facts about the device. The language is an English language name ("English", "Russian", …);
// the platform layer sets it, and without one the environment's locale decides.
class SystemInfo {
public:
    static std::string Language();
    static void SetLanguage(std::string language);
};

}  // namespace engine
