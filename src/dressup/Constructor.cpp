/*
 * Runs a small assembly game whose progress lives in an Assembly, while this code turns that state
 * into board objects. Start settles which item to build and BuildBoard makes the objects, with the
 * pieces hidden. Taps on the rivets lead to a routine that reveals the pieces; drags and drops
 * then go to the assembly, and ShowPiece draws its answer. A drop that completes it starts Finish,
 * which shows the model, asks for confirmation and calls Unlock::Complete. The routines wait in
 * between, so they hold a handle and look the component up again after each wait.
 */
#include "dressup/Constructor.h"

#include "dressup/Catalogue.h"
#include "dressup/DressupCharacter.h"
#include "dressup/DressupDialog.h"
#include "dressup/DressupProfile.h"
#include "dressup/DressupStyle.h"
#include "dressup/KitLook.h"
#include "dressup/Sticker.h"
#include "dressup/Themes.h"
#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/HumanoidKit.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale::dressup {
namespace {

// In pixels, unlike the two centres below, which are in units of 100 pixels: TrayCentre's -3.2 is
// 320 pixels below the board's centre, the height BuildConstructor gives the tray.
constexpr engine::Vector2 PieceSize{150, 80};
constexpr engine::Vector2 ItemCentre{0, 0.9f};
constexpr engine::Vector2 TrayCentre{0, -3.2f};
constexpr float ModelDelay = 1;
constexpr float CongratsDelay = 2;

// Small pieces (a forearm) are enlarged at most this much on the board.
constexpr float MostEnlarged = 2.5f;

// The item's entry in the character kit: its pieces' pictures and colour.
const engine::BrightkeepEntry* ItemEntry(const UnlockState& state) {
    // The first id alone decides the pictures and the colour. No id, an unknown id or no kit gives
    // null, which ItemColour answers with light grey and PiecePicture with no picture.
    const auto* item = state.ItemIds.empty() ? nullptr : Catalogue::Current().Find(state.ItemIds.front());
    const auto kit = engine::HumanoidKit::Instance();
    return item && kit ? KitLook::EntryOf(*item, *kit->Collection) : nullptr;
}

engine::Color ItemColour(const UnlockState& state) {
    const auto* entry = ItemEntry(state);
    return entry ? entry->Tint : engine::Color{0.8f, 0.8f, 0.8f, 1};
}

// The piece's picture on a board block; null when the kit lacks it.
engine::Image* PiecePicture(engine::GameObject& block, const UnlockState& state, const std::string& piece,
                            engine::Color tint) {
    const auto* entry = ItemEntry(state);
    const auto* sprite = entry ? entry->Sprite(piece) : nullptr;
    return sprite ? DressupStyle::Picture(block.GetTransform(), *sprite, tint, PieceSize - engine::Vector2{10, 8},
                                          MostEnlarged)
                  : nullptr;
}

// Takes the place in units but the size in pixels: units {0, 0.9} become a local position of 0,
// 90. takesPointer is true for pieces and rivets, false for the frame and outlines.
engine::GameObject& Block(engine::Transform& parent, const std::string& name, engine::Vector2 units,
                          engine::Vector2 size, engine::Color colour, bool takesPointer) {
    auto& object = Style::Element(parent, name, {0.5f, 0.5f}, size);
    object.GetTransform().LocalPosition = {units.x * Constructor::PixelsPerUnit, units.y * Constructor::PixelsPerUnit,
                                           0};
    auto& box = object.AddComponent<RoundedBox>();
    box.CornerRadius = 16;
    box.Color = colour;
    box.RaycastTarget = takesPointer;
    return object;
}

}  // namespace

// An item that Unlock::Prepare gives no state for is passed over, and the search goes on in
// catalogue order.
std::optional<UnlockState> Constructor::FirstLocked() {
    const auto& profile = DressupProfile::Instance();
    for (const auto& item : Catalogue::Current().Items())
        if (item.Locked && !profile.IsUnlocked(item.Id))
            if (auto state = Unlock::Prepare(Catalogue::Current(), item.Tab, item.Id)) return state;
    return std::nullopt;
}

void Constructor::Start() {
    // The player's theme, as in the editor.
    if (Themes::Instance) Themes::Instance->Apply(DressupProfile::Instance().Theme);
    // Opened on its own (for development), it builds the first item still locked.
    if (!Unlock::Current) Unlock::Current = FirstLocked();
    // Nothing left to unlock: leaving here keeps _assembly null, which DragPiece and DropPiece
    // check for.
    if (!Unlock::Current) {
        Back();
        return;
    }
    // A copy, so the state outlasts the reset of Unlock::Current.
    _state = *Unlock::Current;
    _assembly = std::make_unique<Assembly>(_state.Pieces, ConnectionCount, ItemCentre, TrayCentre);
    BuildBoard();
}

void Constructor::BuildBoard() {
    auto* board = Board.Get();
    if (!board) return;
    const engine::Color colour = ItemColour(_state);
    const auto& pieces = _assembly->Pieces();
    // The frame the item sits in while the rivets hold it: as tall as its column of outlines.
    const float frameHeight = static_cast<float>(pieces.size()) * 0.9f + 0.5f;
    // Three pieces give 3 * 0.9 + 0.5 = 3.2 units, a frame 320 pixels tall.
    auto& frame = Block(board->GetTransform(), "Frame", ItemCentre, {420, frameHeight * PixelsPerUnit},
                        engine::Color::FromBytes(120, 90, 60), false);
    _frame = frame;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto& outline = Block(board->GetTransform(), "Outline" + std::to_string(i), pieces[i].Target, PieceSize,
                              {1, 1, 1, 1}, false);
        // The border is the item's colour at 60 percent: a channel of 0.8 becomes 0.48.
        outline.GetComponent<RoundedBox>()->Outline =
            engine::Color{colour.r * 0.6f, colour.g * 0.6f, colour.b * 0.6f, 1};
        outline.GetComponent<RoundedBox>()->OutlineWidth = 4;
        outline.GetComponent<RoundedBox>()->Color = {1, 1, 1, 0.25f};
        // The piece's shape, white until its piece comes close.
        _shapes.emplace_back(PiecePicture(outline, _state, pieces[i].Name, {1, 1, 1, 1}));
        _outlines.emplace_back(outline);
    }
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        auto& piece = Block(board->GetTransform(), pieces[i].Name, pieces[i].Tray, PieceSize, {1, 1, 1, 0.55f}, true);
        // The index ties the sticker to its entry in _pieces, _shapes and the assembly's list. The
        // loops add one entry per piece in the same order, a null shape included, so the indexes
        // stay in step.
        piece.AddComponent<Sticker>().Piece = static_cast<int>(i);
        PiecePicture(piece, _state, pieces[i].Name, colour);
        piece.SetActive(false);
        _pieces.emplace_back(piece);
    }
    // The rivets that hold the item: on the frame's left and right sides and its top.
    const engine::Vector2 rivets[ConnectionCount] = {{-2.1f, 0}, {2.1f, 0}, {0, frameHeight * 0.5f + 0.1f}};
    for (int i = 0; i < ConnectionCount; ++i) {
        // The rivets are offsets from the item's centre. With a frame of 3.2 units the top one is
        // at 0.9 + 1.6 + 0.1 = 2.6, just above the frame's edge.
        const engine::Vector2 at = ItemCentre + rivets[i];
        auto& rivet = Block(board->GetTransform(), "Connection" + std::to_string(i), at, {96, 96},
                            engine::Color::FromBytes(150, 110, 60), true);
        rivet.GetComponent<RoundedBox>()->CornerRadius = 48;
        auto& button = rivet.AddComponent<engine::Button>();
        button.TargetGraphic = *rivet.GetComponent<RoundedBox>();
        // The listener holds a handle instead of this, so a click that comes after the component
        // is gone does nothing.
        const engine::Handle<Constructor> self(*this);
        button.OnClick.AddListener([self, i] {
            if (auto* game = self.Get()) game->TapConnection(i);
        });
        _connections.emplace_back(rivet);
    }
    if (auto* tip = Tip.Get()) tip->SetText(engine::Localization::Localize("Dressup.TapConnections"));
}

void Constructor::TapConnection(int index) {
    auto* rivet = _connections.at(static_cast<std::size_t>(index)).Get();
    // A rivet already tapped is hidden, and a second tap on it must not reach the assembly as
    // another connection.
    if (!rivet || !rivet->ActiveSelf()) return;
    rivet->SetActive(false);
    if (auto* tip = Tip.Get()) tip->SetText("");
    // On false the frame stays and the pieces remain hidden; on true the routine below opens the
    // board after a second.
    if (!_assembly->TapConnection()) return;
    // The handle is a parameter, not a capture: a coroutine copies its parameters into its own
    // frame, while captures would die with this temporary lambda at the first wait.
    StartRoutine([](engine::Handle<Constructor> self) -> engine::Routine {
        co_await engine::Seconds(1);
        auto* game = self.Get();
        if (!game) co_return;
        if (auto* frame = game->_frame.Get()) frame->SetActive(false);
        if (auto* tray = game->Tray.Get()) tray->SetActive(true);
        for (std::size_t i = 0; i < game->_pieces.size(); ++i) game->ShowPiece(static_cast<int>(i));
        if (auto* tip = game->Tip.Get()) tip->SetText(engine::Localization::Localize("Dressup.DragPieces"));
    }(engine::Handle<Constructor>(*this)));
}

// Draws one piece as the assembly holds it. Position is read back after each drag or drop, so the
// object appears where the assembly put the piece, which need not be where the pointer is.
void Constructor::ShowPiece(int piece) {
    auto* object = _pieces.at(static_cast<std::size_t>(piece)).Get();
    if (!object) return;
    const auto& state = _assembly->Pieces()[static_cast<std::size_t>(piece)];
    object->SetActive(true);
    object->GetTransform().LocalPosition = {state.Position.x * PixelsPerUnit, state.Position.y * PixelsPerUnit, 0};
    if (auto* shape = _shapes.at(static_cast<std::size_t>(piece)).Get()) {
        // Close enough to snap: the outline takes the item's look; otherwise it shows white.
        const bool near =
            state.Placed || engine::Vector2::Distance(state.Position, state.Target) < Assembly::SnapDistance;
        shape->Color = near ? ItemColour(_state) : engine::Color{1, 1, 1, 1};
    }
}

// From window pixels to board units: a local point of 150, -320 becomes 1.5, -3.2. Without a
// board, or when the point cannot be mapped, the answer is the board's centre.
engine::Vector2 Constructor::ToBoard(engine::Vector2 screen) const {
    const auto* board = Board.Get();
    const auto local = board ? board->ScreenToLocal(screen) : std::nullopt;
    return local ? *local * (1 / PixelsPerUnit) : engine::Vector2{};
}

// Ignored before the assembly exists, while the connections hold the item and once the piece is
// placed, so a placed piece cannot be pulled off its outline. An index out of range throws from
// at().
void Constructor::DragPiece(int piece, engine::Vector2 screen) {
    if (!_assembly || _assembly->Held() || _assembly->Pieces().at(static_cast<std::size_t>(piece)).Placed) return;
    _assembly->Drag(piece, ToBoard(screen));
    ShowPiece(piece);
}

void Constructor::DropPiece(int piece, engine::Vector2 screen) {
    if (!_assembly || _assembly->Held() || _assembly->Pieces().at(static_cast<std::size_t>(piece)).Placed) return;
    _assembly->Drop(piece, ToBoard(screen));
    ShowPiece(piece);
    // Checked after ShowPiece, so the last piece is drawn in its final place before the outlines
    // go. The guard above turns placed pieces away, so a finished board does not start Finish
    // again.
    if (_assembly->Complete()) Finish();
}

// Clears the board's aids at once, then runs on a timer: the model after one second, the box two
// seconds later.
void Constructor::Finish() {
    for (const auto& outline : _outlines)
        if (auto* object = outline.Get()) object->SetActive(false);
    if (auto* tray = Tray.Get()) tray->SetActive(false);
    if (auto* tip = Tip.Get()) tip->SetText("");
    StartRoutine([](engine::Handle<Constructor> self) -> engine::Routine {
        co_await engine::Seconds(ModelDelay);
        auto* game = self.Get();
        if (!game) co_return;
        if (auto* model = game->Model.Get()) {
            // The model facing down, wearing the new item over the kept character.
            DressupCharacter character = DressupCharacter::Default(Catalogue::Current());
            if (const auto& json = DressupProfile::Instance().CharacterJson; !json.empty()) {
                try {
                    // The assignment happens only when the read succeeds, so a throw leaves the
                    // default character whole.
                    character = engine::ReadJsonText<DressupCharacter>(json);
                } catch (const std::exception&) {
                    // A kept character that cannot be read: the default one models the item.
                }
            }
            // All ids go to the one tab, where Wear replaces the entry: of 4 and 9, the model ends
            // up in 9.
            for (int id : game->_state.ItemIds) character.Wear(game->_state.Tab, id);
            // Activated before Show, which returns early until the view's Awake has made the
            // figure.
            model->GetGameObject().SetActive(true);
            model->Show(character, ViewDirection::Down);
        }
        // The board is a child of this component's object, so hiding it leaves that object active
        // for the rest of the routine.
        if (auto* board = game->Board.Get()) board->GetGameObject().SetActive(false);
        co_await engine::Seconds(CongratsDelay);
        game = self.Get();
        if (!game) co_return;
        // Confirm is the one button offered, so the callback ignores its argument and treats an
        // answer as consent.
        DressupDialog::Instance->Show(DialogType::Congrats, engine::Localization::Localize("Dressup.Unlocked"), false,
                                      true, [self](bool) {
                                          auto* done = self.Get();
                                          if (!done) return;
                                          // Completes the unlock before the scene is left.
                                          // Clearing Current afterwards keeps the next Start from
                                          // taking up this item again.
                                          Unlock::Complete(done->_state);
                                          Unlock::Current.reset();
                                          done->GetGameObject().GetScene().Manager().LoadScene("Pinafold");
                                      });
    }(engine::Handle<Constructor>(*this)));
}

// Drops the pending unlock without calling Unlock::Complete, so nothing is paid and a later Start
// does not resume it.
void Constructor::Back() {
    Unlock::Current.reset();
    GetGameObject().GetScene().Manager().LoadScene("Pinafold");
}

}  // namespace thornvale::dressup
