// The assembly scene: the board with the item's outlines, rivets and pieces, the tray, the tip, the
// Back button and the model who wears the finished item.

#include "dressup/CharacterView.h"
#include "dressup/Constructor.h"
#include "dressup/DressupScenes.h"
#include "dressup/DressupStyle.h"
#include "dressup/ThemeLink.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/Style.h"

namespace thornvale::dressup {

void DressupScenes::BuildConstructor(engine::Scene& scene) {
    auto& canvas = BuildCommon(scene);
    auto& model = scene.CreateObject("Model");
    model.GetTransform().LocalPosition = {0, 0.3f, 0};
    model.GetTransform().LocalScale = {1.6f, 1.6f, 1};
    auto& view = model.AddComponent<CharacterView>();
    model.SetActive(false);

    auto& root = Style::Fill(canvas, "Constructor");
    auto& game = root.AddComponent<Constructor>();
    game.Model = engine::Handle<CharacterView>(view);

    auto& tray = Style::Element(root.GetTransform(), "Tray", {0.5f, 0.5f}, {1200, 170});
    tray.GetTransform().LocalPosition = {0, -320, 0};
    DressupStyle::Box(tray, ThemeRole::Panel, false);
    tray.SetActive(false);
    game.Tray = tray;

    auto& board = Style::Element(root.GetTransform(), "Board", {0.5f, 0.5f}, {10, 10});
    game.Board = *board.GetComponent<engine::RectTransform>();

    // At the foot of the screen, clear of the Back button, the item and the tray.
    auto& tip = DressupStyle::Label(root.GetTransform(), "Tip", "", DressupStyle::BodySize, {0.5f, 0}, {1200, 80});
    tip.GetTransform().LocalPosition = {0, 50, 0};
    game.Tip = tip;
    // The tip sits on the backdrop: light text.
    tip.Color = {1, 1, 1, 1};
    tip.GetGameObject().GetComponent<ThemeLink>()->SetEnabled(false);

    auto& back = DressupStyle::Button(root.GetTransform(), "BackButton", "Common.Back", {0, 1}, {200, 88});
    back.GetTransform().LocalPosition = {130, -70, 0};
    const engine::Handle<Constructor> handle(game);
    back.OnClick.AddListener([handle] {
        if (auto* g = handle.Get()) g->Back();
    });
}

}  // namespace thornvale::dressup
