#pragma once
// The assembly game of the item being unlocked: the item held by connections the player taps away,
// then its pieces dragged from the tray onto their outlines (an outline shows white until its piece
// is close enough to snap). When the last piece is placed a model wearing the item appears, then
// the box "New equipment unlocked!", whose confirmation pays the price and goes back to the editor.
// Back leaves for the editor without paying.

#include <memory>
#include <vector>

#include "dressup/Assembly.h"
#include "dressup/CharacterView.h"
#include "dressup/Unlock.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"

namespace thornvale::dressup {

class Constructor : public engine::Component, public SceneSingleton<Constructor> {
public:
    Constructor() : SceneSingleton(this) {}
    static constexpr int ConnectionCount = 3;
    // Reference pixels of the canvas per world unit.
    static constexpr float PixelsPerUnit = 100;
    static constexpr float ConnectionFade = 0.25f;

    // The board all pieces, outlines and connections stand on (its centre is the origin).
    engine::Handle<engine::RectTransform> Board;
    engine::Handle<engine::Text> Tip;
    engine::Handle<engine::GameObject> Tray;
    engine::Handle<CharacterView> Model;

    const Assembly* Game() const { return _assembly.get(); }
    const UnlockState& State() const { return _state; }
    void TapConnection(int index);
    // Window pixels.
    void DragPiece(int piece, engine::Vector2 screen);
    void DropPiece(int piece, engine::Vector2 screen);
    void Back();
    // The first item of the catalogue still locked: what the scene opens on by itself.
    static std::optional<UnlockState> FirstLocked();

protected:
    void Start() override;

private:
    void BuildBoard();
    engine::Vector2 ToBoard(engine::Vector2 screen) const;
    void ShowPiece(int piece);
    void Finish();

    UnlockState _state;
    std::unique_ptr<Assembly> _assembly;
    engine::Handle<engine::GameObject> _frame;
    std::vector<engine::Handle<engine::GameObject>> _connections;
    std::vector<engine::Handle<engine::GameObject>> _pieces;
    std::vector<engine::Handle<engine::GameObject>> _outlines;
    // The shape in each outline (null where the kit lacks the piece).
    std::vector<engine::Handle<engine::Image>> _shapes;
};

}  // namespace thornvale::dressup
