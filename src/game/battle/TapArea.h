#pragma once

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace thornvale {

// The invisible touch surface over the battlefield. A press on the hero's half (world x below 0)
// holds a block, or an evasion for a hero who cannot block, until a release on that half; a press
// on the enemies' half attacks the living enemy nearest to it. Only the first touch (or the left
// mouse button) counts.
class TapArea : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    void OnPointerDown(const engine::PointerEventData& data) override;
    void OnPointerUp(const engine::PointerEventData& data) override;
};

}  // namespace thornvale
