/*
 * Hands out clips from one shared map and asks the audio device just for paths the map does not
 * hold. The key is the path as passed in, not the resolved one. A folder load sends each file
 * through the same lookup, so a later request for "folder/file" reuses its clip.
 */
#include "engine/audio/AudioClipCache.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "engine/audio/AudioDevice.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace engine {

AudioClipCache::ClipPtr AudioClipCache::Get(const std::string& path) {
    if (auto found = _clips.find(path); found != _clips.end()) return found->second;
    ClipPtr clip = AudioDevice::Current().Load(Resources::Find(path));
    if (clip) _clips.emplace(path, clip);
    return clip;
}

std::vector<AudioClipCache::ClipPtr> AudioClipCache::LoadFolder(const std::string& folder) {
    std::vector<std::string> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(Resources::Find(folder), error)) {
        auto extension = entry.path().extension().string();
        // The lowered copy serves the test alone: Hit.WAV matches .wav and keeps its own spelling
        // in the path.
        std::ranges::transform(extension, extension.begin(), [](unsigned char c) { return std::tolower(c); });
        if (entry.is_regular_file() && (extension == ".wav" || extension == ".ogg"))
            files.push_back(entry.path().filename().string());
    }
    if (error) Log::Error("Sound folder not found: " + folder);
    // Directory iteration has no defined order, so the names are sorted to give a repeatable list.
    std::ranges::sort(files);
    std::vector<ClipPtr> clips;
    for (const auto& file : files)
        if (auto clip = Get(folder + "/" + file)) clips.push_back(std::move(clip));
    return clips;
}

}  // namespace engine
