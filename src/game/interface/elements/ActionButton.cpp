/*
 * Runs a skill button in one of two modes, chosen by which Initialize is called. In cooldown mode
 * a press goes through Use, where `_unlockTime` alone decides whether the button is locked; the
 * grey icon and the emptying overlay only show it. In hold mode `_action` stays empty, so Use does
 * nothing.
 */
#include "game/interface/elements/ActionButton.h"

#include <utility>

#include "engine/core/Time.h"
#include "game/common/tweens/Tween.h"

namespace thornvale {

void ActionButton::Initialize(std::function<bool()> action, float timeout) {
    _action = std::move(action);
    _timeout = timeout;
    if (auto* button = PressButton.Get()) {
        button->OnPress.AddListener([self = engine::Handle<ActionButton>(this)] {
            if (auto* actionButton = self.Get()) actionButton->Use();
        });
    }
}

void ActionButton::Initialize(std::function<void()> onPress, std::function<void()> onRelease) {
    if (auto* mark = HoldMark.Get()) mark->SetActive(true);
    if (auto* button = PressButton.Get()) {
        button->OnPress.AddListener(std::move(onPress));
        button->OnRelease.AddListener(std::move(onRelease));
    }
}

bool ActionButton::Ready() const { return engine::Time::GameTime() >= _unlockTime; }

void ActionButton::Use() {
    float now = engine::Time::GameTime();
    // The action is called last, so it never runs during a cooldown, and one that answers false
    // leaves the button free for another try at once.
    if (now < _unlockTime || !_action || !_action()) return;
    _unlockTime = now + _timeout;
    if (auto* icon = Icon.Get()) icon->Material = GrayScale;
    auto& cooldown = Tween::Common(
        *this,
        [progress = Progress](float fill) {
            if (auto* overlay = progress.Get()) overlay->FillAmount = fill;
        },
        999, 1, 0, _timeout);
    cooldown.OnComplete = [icon = Icon] {
        if (auto* image = icon.Get()) image->Material = engine::Shading::Normal;
    };
}

}  // namespace thornvale
