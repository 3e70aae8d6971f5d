#pragma once
// One piece of the assembly game under the pointer: dragged from its tray slot, it tells the game
// where it is, and is placed or sent back when released.

#include "engine/core/Component.h"
#include "engine/ui/PointerHandlers.h"

namespace thornvale::dressup {

class Sticker : public engine::Component, public engine::DragHandler {
public:
    int Piece = 0;

    void OnBeginDrag(const engine::PointerEventData& data) override;
    void OnDrag(const engine::PointerEventData& data) override;
    void OnEndDrag(const engine::PointerEventData& data) override;
};

}  // namespace thornvale::dressup
