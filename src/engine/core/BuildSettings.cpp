/*
 * Keeps one process-wide settings object, filled from a JSON file on first use unless Set has
 * already supplied one.
 */
#include "engine/core/BuildSettings.h"

#include <cstdlib>
#include <optional>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Resources.h"

namespace engine {
namespace {

std::optional<BuildSettings>& Loaded() {
    static std::optional<BuildSettings> settings;
    return settings;
}

}  // namespace

const BuildSettings& BuildSettings::Current() {
    // The assignment happens only after Load returns, so a throw leaves the optional empty and the
    // next call loads again.
    if (!Loaded()) Loaded() = Load(File());
    return *Loaded();
}

void BuildSettings::Set(BuildSettings settings) { Loaded() = std::move(settings); }

std::filesystem::path BuildSettings::File() {
    // A variable that is set but empty counts as unset.
    if (const char* file = std::getenv("THORNVALE_CONFIG"); file && *file) return file;
    return Resources::Root() / "config.json";
}

BuildSettings BuildSettings::Load(const std::filesystem::path& file) {
    auto text = ReadFileText(file);
    if (!text) throw std::runtime_error("Build settings missing: " + file.string());
    BuildSettings settings;
    try {
        ReadMembers(ParseJson(*text), settings);
    } catch (const std::exception& error) {
        // Parsing and member errors are rethrown with the path in front.
        throw std::runtime_error("Build settings " + file.string() + ": " + error.what());
    }
    return settings;
}

}  // namespace engine
