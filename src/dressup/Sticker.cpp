/*
 * Forwards the pointer's position for its piece to the Constructor, if there is one; the start of
 * a drag already counts as a move.
 */
#include "dressup/Sticker.h"

#include "dressup/Constructor.h"

namespace thornvale::dressup {

void Sticker::OnBeginDrag(const engine::PointerEventData& data) { OnDrag(data); }

void Sticker::OnDrag(const engine::PointerEventData& data) {
    if (Constructor::Instance) Constructor::Instance->DragPiece(Piece, data.Position);
}

void Sticker::OnEndDrag(const engine::PointerEventData& data) {
    if (Constructor::Instance) Constructor::Instance->DropPiece(Piece, data.Position);
}

}  // namespace thornvale::dressup
