#pragma once
// The overlay a screen rises before it opens: a full blackout under which screens switch, or a
// dimmer behind a modal screen. It rises and falls on the real-time clock, so it also works while
// the game is paused, and swallows every tap while it is up or rising.
//
// Show with a callback runs the callback once the overlay is up: when the rise completes, or at
// once when it already is up, so a screen whose opening was asked for always opens.

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"

namespace thornvale {

class Fade : public engine::Component {
public:
    engine::Handle<engine::Image> Image;
    // The opacity when raised: 1 for a blackout, lower for a dimmer.
    float Alpha = 1;
    // Real-time seconds of each rise and fall.
    float Duration = 0.25f;
    // A blackout screen on this overlay keeps it raised while the screen is open.
    bool Leave = false;

    void Show() { Show(nullptr); }
    void Show(std::function<void()> callback);
    void Hide();
    // Up or rising: taps go nowhere else.
    bool Raised() const { return _raised; }
    // Some overlay is raised now.
    static bool Opened() { return _count > 0; }

protected:
    void OnDestroy() override;

private:
    void Risen();

    static inline int _count = 0;
    bool _raised = false;
    bool _rising = false;
    std::vector<std::function<void()>> _pending;
};

}  // namespace thornvale
