#pragma once
// What the game knows of the application around it: its version, the window going to the
// background and back, a request to quit, and opening web or store addresses.

#include <functional>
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

    // Installed by the platform (the system browser or store); without one an address opens nowhere.
    static inline std::function<void(const std::string&)> UrlOpener;
    static void OpenURL(const std::string& url) {
        if (UrlOpener) UrlOpener(url);
    }

private:
    static inline bool _quitRequested = false;
};

}  // namespace engine
