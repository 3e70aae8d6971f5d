#pragma once
// The rules of the assembly game, apart from its drawing: the item is first held by connections the
// player taps away; then each piece is dragged from the tray onto its outline and placed when
// dropped closer than 0.2 units to it, or goes back to the tray. The item is whole when every piece
// is placed. Positions are world units.

#include <string>
#include <vector>

#include "engine/core/Vector2.h"

namespace thornvale::dressup {

class Assembly {
public:
    static constexpr float SnapDistance = 0.2f;

    struct Piece {
        std::string Name;
        engine::Vector2 Target;
        engine::Vector2 Tray;
        engine::Vector2 Position;
        bool Placed = false;
    };

    // The pieces' outlines stacked on the item's place at `centre`, their tray slots in a row below,
    // shuffled by the run's random source.
    Assembly(const std::vector<std::string>& pieces, int connections, engine::Vector2 centre, engine::Vector2 tray);

    int Connections() const { return _connections; }
    // Removes one connection; true when it was the last, so the pieces come out.
    bool TapConnection();
    bool Held() const { return _connections > 0; }

    const std::vector<Piece>& Pieces() const { return _pieces; }
    // The piece a point falls on (within half a unit of its position), not yet placed; -1 for none.
    int PieceAt(engine::Vector2 point) const;
    // The dragged piece follows the pointer; true while it is close enough to snap.
    bool Drag(int piece, engine::Vector2 point);
    // True when placed; otherwise the piece is back in its tray slot.
    bool Drop(int piece, engine::Vector2 point);
    bool Complete() const;

private:
    std::vector<Piece> _pieces;
    int _connections;
};

}  // namespace thornvale::dressup
