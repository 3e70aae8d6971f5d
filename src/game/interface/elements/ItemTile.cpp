/*
 * Assembles an item's tile from atlas layers, from back to front: face, rim, picture, grade badge,
 * then the count. The button sits on the tile's root and takes the face as its target graphic, so
 * a face of some kind must exist before the button is set up. The other layers and labels ignore
 * taps, which leaves the face to catch them.
 */
#include "game/interface/elements/ItemTile.h"

#include "engine/core/Localization.h"
#include "engine/ui/Button.h"
#include "game/ItemLooks.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemIcon.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

// In a 120-unit tile this leaves 10 on each side of the picture.
constexpr float TilePictureSide = 100;
// As the badge is drawn, in reference pixels.
constexpr float TileBadgeSide = 36;
constexpr int BadgeTextSize = 26;
constexpr int CountSize = 30;

}  // namespace

// The language is read at the call, so a name fetched earlier does not follow a later change of
// language.
std::string ItemTile::Name(const Item& item) {
    return item.Params()->GetLocalizedName(engine::Localization::GetLanguage());
}

engine::GameObject& ItemTile::Build(engine::Transform& parent, const Item& item, bool selected,
                                    std::function<void()> onTap) {
    auto params = item.Params();
    const auto look = ItemLooks::OfWarned(*params);
    auto& object = Style::Element(parent, item.Id, {0.5f, 0.5f}, {Size, Size});
    // The face, rim, picture and badge come from one atlas, so a tile draws in one go.
    engine::Graphic* face = ItemIcon::Layers(object.GetTransform(), "Tile/Face", 1, Style::TileFace);
    // Layers returns null when the atlas or the face sprite is missing. Its images ignore taps by
    // default, so the face has to be switched on here.
    if (face) {
        face->RaycastTarget = true;
    } else {
        // Without the atlas, a plain face still takes taps.
        auto& box = object.AddComponent<RoundedBox>();
        box.Color = Style::TileFace;
        box.CornerRadius = Style::CornerRadius;
        face = &box;
    }
    auto& button = object.AddComponent<engine::Button>();
    button.TargetGraphic = *face;
    button.OnClick.AddListener(std::move(onTap));
    // One rim sprite is drawn, never both: gold replaces the rarity colour while the tile is
    // selected.
    ItemIcon::Layers(object.GetTransform(), selected ? "Tile/Selected" : "Tile/Rim", 1,
                     selected ? Style::TitleGold : look.Rarity);
    ItemIcon::Build(object.GetTransform(), *params, TilePictureSide);

    auto& badge = Style::Element(object.GetTransform(), "Grade", {0, 1}, {TileBadgeSide, TileBadgeSide});
    // Half the badge plus 4 is 36 / 2 + 4 = 22, which leaves a gap of 4 to the tile's left and top
    // edges.
    badge.GetTransform().LocalPosition = {TileBadgeSide / 2 + 4, -TileBadgeSide / 2 - 4, 0};
    ItemIcon::Layers(badge.GetTransform(), "Tile/TileBadgeSide", 1, ItemLooks::GradeColor(params->Grade()));
    // The letters A to E are drawn with the tile; another grade is written.
    if (!ItemIcon::Layers(badge.GetTransform(), "Tile/Grade" + params->Grade(), 1, {1, 1, 1, 1})) {
        // Layers has drawn nothing under this grade's name, so the grade's own text is written in
        // its place.
        auto& grade = Style::Label(badge.GetTransform(), "Letter", "", BadgeTextSize, {0.5f, 0.5f},
                                   {TileBadgeSide, TileBadgeSide});
        grade.SetText(params->Grade());
        grade.Bold = true;
        grade.RaycastTarget = false;
    }
    // A single item shows no number.
    if (item.Count > 1) {
        auto& count = Style::Label(object.GetTransform(), "Count", "", CountSize, {1, 0}, {80, 40});
        // The 80 by 40 box is centred 44 in from the right and 22 up, so its right edge ends 4
        // inside the tile and its bottom 2 above the lower edge.
        count.GetTransform().LocalPosition = {-44, 22, 0};
        count.Alignment = engine::TextAlignment::Right;
        count.SetText(std::to_string(item.Count));
        count.Bold = true;
        count.OutlineWidth = 3;
        count.RaycastTarget = false;
    }
    return object;
}

}  // namespace thornvale
