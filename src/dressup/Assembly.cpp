/*
 * Keeps the state of one assembly puzzle and answers pointer input with it. The constructor gives
 * each piece a fixed outline and a shuffled tray slot, and TapConnection counts down until the
 * pieces are free. From then on PieceAt picks the index that Drag and Drop take, and Complete
 * reads the Placed flags that Drop sets.
 */
#include "dressup/Assembly.h"

#include <algorithm>

#include "engine/core/Random.h"

namespace thornvale::dressup {
namespace {

// Room between the outlines of an item's pieces and between tray slots.
constexpr float OutlineStep = 0.9f;
// Wider than two grab radii (1.0), so no point in the tray can reach two resting pieces.
constexpr float TrayStep = 1.7f;
constexpr float GrabRadius = 0.5f;

float Distance(engine::Vector2 a, engine::Vector2 b) { return engine::Vector2::Distance(a, b); }

}  // namespace

Assembly::Assembly(const std::vector<std::string>& pieces, int connections, engine::Vector2 centre,
                   engine::Vector2 tray)
    : _connections(std::max(connections, 0)) {
    const float count = static_cast<float>(pieces.size());
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        Piece piece;
        piece.Name = pieces[i];
        // Centres the column on `centre`, the first piece on top: three pieces sit at +0.9, 0 and
        // -0.9.
        piece.Target =
            centre + engine::Vector2{0, (count - 1) * OutlineStep * 0.5f - static_cast<float>(i) * OutlineStep};
        _pieces.push_back(piece);
    }
    std::vector<std::size_t> order(pieces.size());
    for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
    // Fisher-Yates on the run's random source, so a seeded run lays the tray out the same way.
    for (std::size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1], order[static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(i)))]);
    // order[slot] is the piece that lands in that slot, so only the tray is shuffled and _pieces
    // keeps the caller's order. Three slots lie at -1.7, 0 and 1.7 from `tray`.
    for (std::size_t slot = 0; slot < order.size(); ++slot) {
        auto& piece = _pieces[order[slot]];
        piece.Tray = tray + engine::Vector2{(static_cast<float>(slot) - (count - 1) * 0.5f) * TrayStep, 0};
        piece.Position = piece.Tray;
    }
}

bool Assembly::TapConnection() {
    // A tap after the last connection returns false, so true is reported just once.
    if (_connections == 0) return false;
    return --_connections == 0;
}

int Assembly::PieceAt(engine::Vector2 point) const {
    if (Held()) return -1;
    // Where pieces overlap, the lowest index wins.
    for (std::size_t i = 0; i < _pieces.size(); ++i)
        if (!_pieces[i].Placed && Distance(_pieces[i].Position, point) < GrabRadius) return static_cast<int>(i);
    return -1;
}

bool Assembly::Drag(int piece, engine::Vector2 point) {
    // at() throws for PieceAt's -1, which the cast turns into a huge index.
    auto& dragged = _pieces.at(static_cast<std::size_t>(piece));
    dragged.Position = point;
    return Distance(point, dragged.Target) < SnapDistance;
}

bool Assembly::Drop(int piece, engine::Vector2 point) {
    auto& dropped = _pieces.at(static_cast<std::size_t>(piece));
    // Measures from the point given here and not from the last Drag, so the release position
    // decides.
    if (Distance(point, dropped.Target) < SnapDistance) {
        dropped.Position = dropped.Target;
        dropped.Placed = true;
    } else {
        dropped.Position = dropped.Tray;
    }
    return dropped.Placed;
}

bool Assembly::Complete() const {
    // Also true for an item with no pieces.
    return std::all_of(_pieces.begin(), _pieces.end(), [](const Piece& piece) { return piece.Placed; });
}

}  // namespace thornvale::dressup
