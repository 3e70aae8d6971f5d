#pragma once
// Switches scenes behind a fade and a music fade-out, opens the first screen of "Main" (the title
// menu, or whatever OnStart asks for, once), and goes back. Escape and the phone's Back key dismiss
// the topmost open modal screen (settings, pause, a message box); with none open they go back from
// the first open screen, and in a fight, where no screen is open, they pause it. Once a scene switch
// has begun they do nothing.

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "game/common/SceneSingleton.h"

namespace thornvale {

class Fade;

class Navigator : public engine::Component, public SceneSingleton<Navigator> {
public:
    Navigator() : SceneSingleton(this) {}

    static constexpr float SwitchDelay = 1;

    engine::Handle<thornvale::Fade> Fade;
    // Set by whoever leaves a scene for "Main"; the next "Main" runs it instead of opening the title
    // menu, and clears it.
    static inline std::function<void()> OnStart;

    // An unknown scene name is an error, and nothing switches.
    void LoadScene(const std::string& sceneName);
    // Opens the return screen of the first (oldest) open screen, if it has one.
    void Back();
    // What Escape and the Back key do.
    void OnBackKey();

protected:
    void Start() override;
    void Update() override;

private:
    bool _leaving = false;
};

}  // namespace thornvale
