#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/ui/PointerHandlers.h"

namespace thornvale {

// A button that reports press and release apart (hold to block, hold to charge), for the primary
// pointer only. Disabling it while held releases it, so a hold never stays stuck.
class PressButton : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    engine::Event<> OnPress;
    engine::Event<> OnRelease;

    bool Pressed() const { return _pressed; }

    void OnPointerDown(const engine::PointerEventData& data) override;
    // Only a held button is released: a release never fires twice for one press.
    void OnPointerUp(const engine::PointerEventData& data) override;

protected:
    void OnDisable() override;

private:
    void Release();

    bool _pressed = false;
};

}  // namespace thornvale
