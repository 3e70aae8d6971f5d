#pragma once
// A clip as the animator sees it: a length, whether it loops, and named events at times within it.
// The poses behind the name are the character kit's business.

#include <string>
#include <vector>

namespace engine {

struct AnimationClip {
    struct Event {
        // Seconds from the clip's start, 0 to Length.
        float Time = 0;
        std::string Name{};
    };

    std::string Name{};
    // Seconds at speed 1. A clip of length 0 is over as soon as it starts.
    float Length = 0;
    bool Loop = false;
    std::vector<Event> Events{};
};

}  // namespace engine
