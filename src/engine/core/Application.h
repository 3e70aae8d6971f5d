#pragma once
// What the game knows of the application around it: its version, the window going to the
// background and back, and a request to quit.

#include <string>

#include "engine/core/Event.h"

namespace engine {

class Application {
public:
    static inline std::string Version = "0.1.0";
    // Fires true when the application goes to the background, false when it returns.
    static inline Event<bool> OnPause;
    static void Quit() { _quitRequested = true; }
    static bool QuitRequested() { return _quitRequested; }
    static void Reset() { _quitRequested = false; }

private:
    static inline bool _quitRequested = false;
};

}  // namespace engine
