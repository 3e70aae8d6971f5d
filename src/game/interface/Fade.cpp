#include "game/interface/Fade.h"

#include <stdexcept>
#include <utility>

#include "engine/core/GameObject.h"
#include "game/common/tweens/TweenUnscaled.h"

namespace thornvale {

void Fade::Show(std::function<void()> callback) {
    if (Raised()) {
        if (!callback) return;
        if (_rising) _pending.push_back(std::move(callback));
        else callback();
        return;
    }
    auto* image = Image.Get();
    if (!image) throw std::logic_error("The overlay '" + GetGameObject().Name + "' has no image.");
    ++_count;
    _raised = true;
    GetGameObject().SetActive(true);
    image->RaycastTarget = true;
    if (callback) _pending.push_back(std::move(callback));
    _rising = true;
    TweenUnscaled::Alpha(*image, Alpha, Duration).OnComplete = [self = engine::Handle<Fade>(this)] {
        if (auto* fade = self.Get()) fade->Risen();
    };
}

void Fade::Risen() {
    _rising = false;
    // Taken out first: a callback may show this overlay again.
    for (auto& callback : std::exchange(_pending, {})) callback();
}

void Fade::Hide() {
    if (!Raised()) return;
    --_count;
    _raised = false;
    auto* image = Image.Get();
    if (!image) return;
    image->RaycastTarget = false;
    TweenUnscaled::Alpha(*image, 0, Duration).OnComplete = [self = engine::Handle<Fade>(this)] {
        if (auto* fade = self.Get()) fade->GetGameObject().SetActive(false);
    };
    // A fall that interrupts a rise still lets the waiting switches happen, under the falling
    // overlay; one of them may raise it again.
    if (_rising) Risen();
}

void Fade::OnDestroy() {
    // An overlay left up when its scene unloads no longer counts as raised.
    if (_raised) --_count;
}

}  // namespace thornvale
