#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"
#include "engine/ui/Image.h"
#include "game/interface/elements/PressButton.h"

namespace thornvale {

// A skill button. In cooldown mode a press performs the skill and, if it was performed, locks the
// button for the cooldown (scaled time, so a pause pauses it): the icon turns grey and the Progress
// overlay empties from 1 to 0. In hold mode press and release go straight to the skill.
class ActionButton : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    // Fill amount 1 just used, 0 ready.
    engine::Handle<engine::Image> Progress;
    // The icon's look while locked.
    engine::Shading GrayScale = engine::Shading::Grayscale;
    engine::Handle<thornvale::PressButton> PressButton;
    // Shown in hold mode only: the skill charges while the button is held.
    engine::Handle<engine::GameObject> HoldMark;

    // Cooldown mode: `action` performs the skill and answers whether it did.
    void Initialize(std::function<bool()> action, float timeout);
    // Hold mode: no cooldown.
    void Initialize(std::function<void()> onPress, std::function<void()> onRelease);

    // Does nothing while cooling down.
    void Use();
    // Not cooling down.
    bool Ready() const;

private:
    std::function<bool()> _action;
    float _timeout = 0;
    // Scaled game time at which the button can be used again.
    float _unlockTime = 0;
};

}  // namespace thornvale
