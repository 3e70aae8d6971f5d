/*
 * Builds a cell as a small tree of elements: a tappable box, a round swatch holding the icon, a
 * name label and, for a locked item, a dark shade with the price over the swatch. The locked and
 * worn looks are set once while building, and Build returns no reference to the cell, so showing a
 * changed state means building it again. A tap carries just an id to whichever editor exists at
 * that moment.
 */
#include "dressup/ItemCell.h"

#include <cstdlib>

#include "dressup/Catalogue.h"
#include "dressup/DressupStyle.h"
#include "dressup/Editor.h"
#include "dressup/KitLook.h"
#include "dressup/Unlock.h"
#include "engine/kits/HumanoidKit.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale::dressup {
namespace {

constexpr float IconRoom = 84;
// Small pieces (eyes, brows) are enlarged at most this much, so they stay sharp.
constexpr float MostEnlarged = 2.5f;

// Skips the first character, whatever it is, and reads the rest as hexadecimal: "#FF8000" gives
// 0xFF8000, so 255, 128, 0. Empty text is read from its own terminator and gives black.
engine::Color FromHex(const std::string& text) {
    const auto value = std::strtoul(text.c_str() + (text.empty() ? 0 : 1), nullptr, 16);
    return engine::Color::FromBytes((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

// The item's front piece as the kit draws it.
void Icon(engine::Transform& parent, const DressupItem& item) {
    const auto kit = engine::HumanoidKit::Instance();
    const auto* entry = kit ? KitLook::EntryOf(item, *kit->Collection) : nullptr;
    const auto* icon = kit ? KitLook::IconOf(item, *kit->Collection) : nullptr;
    // Without a kit, an entry or a sprite the swatch stays bare, and the rest of the cell is still
    // built.
    if (!entry || !icon) return;
    const engine::Color tint = Catalogue::IsTinted(item.Tab) ? FromHex(item.Color) : entry->Tint;
    DressupStyle::Picture(parent, *icon, tint, {IconRoom, IconRoom}, MostEnlarged);
}

}  // namespace

void ItemCell::Build(engine::Transform& content, const DressupItem* item, bool locked, bool worn) {
    const std::string name = item ? std::to_string(item->Id) : "Empty";
    auto& cell = Style::Element(content, name, {0, 0.5f}, {Width, Height});
    auto& face = DressupStyle::Box(cell, worn ? ThemeRole::Accent : ThemeRole::Cell);
    auto& button = cell.AddComponent<engine::Button>();
    button.TargetGraphic = face;
    std::optional<int> id;
    // The id is copied for the handler, which may run long after the item pointer has gone. A null
    // item leaves it empty, and Choose receives that as the choice of nothing.
    if (item) id = item->Id;
    button.OnClick.AddListener([id] {
        if (Editor::Instance) Editor::Instance->Choose(id);
    });

    auto& swatch = Style::Element(cell.GetTransform(), "Swatch", {0.5f, 0.62f}, {96, 96});
    auto& box = swatch.AddComponent<RoundedBox>();
    // Half of the 96-unit side, which makes the box a circle; the lock's shade below uses the same
    // size to cover it exactly.
    box.CornerRadius = 48;
    box.RaycastTarget = false;
    box.Color = item ? engine::Color{1, 1, 1, 0.75f} : engine::Color{0, 0, 0, 0};
    box.Outline = engine::Color{0, 0, 0, 0.35f};
    box.OutlineWidth = 3;
    if (item) Icon(swatch.GetTransform(), *item);

    // Each item's name is localised under its id ("Dressup.Item.7").
    const std::string key = item ? "Dressup.Item." + std::to_string(item->Id) : "Dressup.Empty";
    auto& label =
        DressupStyle::Label(cell.GetTransform(), "Name", key, DressupStyle::SmallSize, {0.5f, 0.14f}, {Width - 8, 48});
    label.MaxLines = 2;

    // Locking changes only the look: the button stays active, so a tap on a locked item still
    // reaches Choose.
    if (locked && item) {
        auto& lock = Style::Element(cell.GetTransform(), "Lock", {0.5f, 0.62f}, {96, 96});
        auto& shade = lock.AddComponent<RoundedBox>();
        shade.CornerRadius = 48;
        shade.RaycastTarget = false;
        shade.Color = {0, 0, 0, 0.55f};
        const auto state = Unlock::Prepare(Catalogue::Current(), item->Tab, item->Id);
        auto& price = Style::Label(lock.GetTransform(), "Price", "", DressupStyle::BodySize, {0.5f, 0.5f}, {96, 96});
        price.Bold = true;
        price.SetText(std::to_string(state ? state->Price : 0) + " ●");
    }
}

}  // namespace thornvale::dressup
