#pragma once
// A sound loaded by the audio device (WAV or OGG). The name is the file's name without extension,
// which is how game code picks clips.

#include <cstdint>
#include <string>

namespace engine {

struct AudioClip {
    std::string Name;
    // Seconds at pitch 1.
    float Length = 0;
    // The device's handle of the decoded sound.
    std::uint32_t Id = 0;
};

}  // namespace engine
