/*
 * Fills one section with a scrolling list on the left and, on the right, a colour grid above a
 * block that fades in and out. The list's content is a strip taller than its viewport, with rows
 * placed by hand, while the grid leaves the placing of its cells to GridLayout. The fade runs on
 * its own through PingPong and acts on a CanvasGroup, so the block and its label change together.
 */
#include "app/game/gallery/ListsSectionBuilder.h"

#include <cmath>
#include <numbers>

#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GallerySection.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollList.h"
#include "game/common/tweens/Tween.h"

namespace thornvale::gallery {
namespace {

// A full turn of the hue circle, in radians.
constexpr float HueTurn = 2 * std::numbers::pi_v<float>;

}  // namespace

using engine::Color;
using engine::Scene;
using engine::TextAlignment;
using engine::Transform;
namespace colors = palette;

void ListsSectionBuilder::Build(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Lists and groups", 0, 1);
    auto& body = Element(scene, "Body", section.GetTransform());
    // The body takes what the heading and the bottom padding leave: 445 - 62 - 16 = 367.
    TopRow(body, ContentTop, 445 - ContentTop - Pad);

    auto& viewport = Element(scene, "Scroll list", body.GetTransform());
    // This column and the side column meet at 0.52 and must use the same gap: each gives up 8 on
    // its inner edge, which makes 16 between them.
    Column(viewport, 0, 0.52f, 16);
    Fill(viewport, colors::Inset);
    auto& list = viewport.AddComponent<engine::ScrollList>();
    auto& content = Element(scene, "Content", viewport.GetTransform());
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    constexpr int Rows = 40;
    constexpr float RowHeight = 44;
    // The strip hangs from the viewport's top edge and is 40 * 44 = 1760 high, so the list opens
    // at row 1. Its height has to match the rows placed below, or the last ones could not be
    // reached properly.
    contentRect.AnchorMin = {0, 1};
    contentRect.AnchorMax = {1, 1};
    contentRect.Pivot = {0.5f, 1};
    contentRect.SizeDelta = {0, Rows * RowHeight};
    list.Content = contentRect;
    for (int i = 0; i < Rows; ++i) {
        auto& row = Element(scene, "Row " + std::to_string(i + 1), content.GetTransform());
        TopRow(row, float(i) * RowHeight, RowHeight, 0, 0);
        // The stripes take no pointer, which leaves presses and drags to the viewport's own image
        // behind them.
        Fill(row, i % 2 == 0 ? colors::Panel : colors::Inset).RaycastTarget = false;
        auto& inset = Element(scene, "Inset", row.GetTransform());
        inset.GetComponent<engine::RectTransform>()->Stretch(14, 10, 0, 0);
        // i counts from 0 while the labels count from 1, so i % 5 == 4 puts the star on rows 5,
        // 10, 15 and so on up to 40.
        Label(scene, inset.GetTransform(),
              "Row " + std::to_string(i + 1) + (i % 5 == 4 ? " <color=#F0C45A>★</color>" : ""), 22);
    }

    auto& side = Element(scene, "Side", body.GetTransform());
    Column(side, 0.52f, 1, 16);
    auto& grid = Element(scene, "Grid", side.GetTransform());
    auto& gridRect = *grid.GetComponent<engine::RectTransform>();
    // Three cells of 40 and two gaps of 6 come to 132 each way, just enough for the 3 x 3 grid;
    // the caption follows at 134.
    gridRect.SetAnchored({0.5f, 1}, {3 * 40 + 2 * 6, 3 * 40 + 2 * 6});
    gridRect.Pivot = {0.5f, 1};
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.CellSize = {40, 40};
    layout.Spacing = {6, 6};
    layout.Constraint = engine::GridConstraint::FixedColumnCount;
    layout.ConstraintCount = 3;
    for (int i = 0; i < 9; ++i) {
        auto& cell = Element(scene, "Cell", grid.GetTransform());
        const float hue = float(i) / 9;
        // Three cosines a third of a turn apart give the channels, each between 0 and 0.9. Cell 0
        // is red at about {0.9, 0.225, 0.225}, and cell 3, a third of the way round, peaks in
        // green. Dividing by 9 stops short of a full turn, which would repeat the red.
        Fill(cell, Color{0.45f + 0.45f * std::cos(HueTurn * hue), 0.45f + 0.45f * std::cos(HueTurn * (hue - 1.0f / 3)),
                         0.45f + 0.45f * std::cos(HueTurn * (hue - 2.0f / 3)), 1})
            .RaycastTarget = false;
    }
    auto& gridCaption = Element(scene, "Grid caption", side.GetTransform());
    TopRow(gridCaption, 134, 30, 0, 0);
    Label(scene, gridCaption.GetTransform(), "grid 3 × 3", 19, TextAlignment::Center, colors::Muted);

    auto& fading = Element(scene, "Fading group", side.GetTransform());
    TopRow(fading, 184, 120, 0, 0);
    auto& group = fading.AddComponent<engine::CanvasGroup>();
    Fill(fading, colors::Accent).RaycastTarget = false;
    auto& fadingLabel =
        Label(scene, fading.GetTransform(), "Canvas\ngroup", 24, TextAlignment::Center, Color{1, 1, 1, 1});
    fadingLabel.Bold = true;
    // Forward fades from 1 to 0.15 and the way back from 0.15 to 1, so each tween starts where the
    // last one ended. Once the group is gone the handle yields null, and returning null ends the
    // loop.
    PingPong([target = engine::Handle<engine::CanvasGroup>(group)](bool forward) -> TweenComponent* {
        auto* fader = target.Get();
        if (!fader) return nullptr;
        auto& tween = Tween::Alpha(*fader, forward ? 1.0f : 0.15f, forward ? 0.15f : 1.0f, 1.2f);
        tween.AnimationCurve = EaseInOut;
        return &tween;
    });
    // The caption belongs to the side column and not to the fading group, so it stays readable
    // while the block fades.
    auto& fadingCaption = Element(scene, "Fading caption", side.GetTransform());
    TopRow(fadingCaption, 310, 30, 0, 0);
    Label(scene, fadingCaption.GetTransform(), "alpha 1 ↔ 0.15", 17, TextAlignment::Center, colors::Muted);
}

}  // namespace thornvale::gallery
