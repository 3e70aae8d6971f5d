#pragma once
// Clips loaded once per run by asset path (as the resource store finds it), through the current
// audio device.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioClipCache {
public:
    using ClipPtr = std::shared_ptr<const AudioClip>;

    // Null, with an error logged by the device, when the file cannot be read (not remembered, so a
    // fixed file loads on the next call).
    static ClipPtr Get(const std::string& path);
    // The clips of the .wav and .ogg files directly in an asset folder, in file-name order; none
    // (and an error logged) when the folder does not exist.
    static std::vector<ClipPtr> LoadFolder(const std::string& folder);
    static void Clear() { _clips.clear(); }

private:
    static inline std::map<std::string, ClipPtr> _clips;
};

}  // namespace engine
