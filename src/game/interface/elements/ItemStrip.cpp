#include "game/interface/elements/ItemStrip.h"

#include <algorithm>

#include "game/common/Extensions.h"
#include "game/data/Profile.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemTile.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

bool Consumable(const Item& item) { return item.Params()->Type == ItemType::Supply; }

// The supplies of the list, at most a strip's worth.
std::vector<std::pair<ItemPtr, int>> Stacks(const std::vector<ItemPtr>& equipped) {
    std::vector<std::pair<ItemPtr, int>> stacks;
    for (const auto& item : equipped)
        if (item && Consumable(*item) && stacks.size() < ItemStrip::Slots) stacks.emplace_back(item, item->Count);
    return stacks;
}

}  // namespace

void ItemStrip::Start() {
    if (Profile::Hero) Show(Profile::Hero->Equipped);
}

void ItemStrip::Update() {
    if (Profile::Hero && Stacks(Profile::Hero->Equipped) != _shown) Show(Profile::Hero->Equipped);
}

std::vector<ItemPtr> ItemStrip::Shown() const {
    std::vector<ItemPtr> shown;
    for (const auto& [item, count] : _shown) shown.push_back(item);
    return shown;
}

void ItemStrip::Show(const std::vector<ItemPtr>& equipped) {
    _shown = Stacks(equipped);
    auto* row = Row.Get();
    if (!row) return;
    Extensions::Clear(row->GetTransform());
    const engine::Handle<ItemStrip> self(this);
    for (const auto& [item, count] : _shown)
        ItemTile::Build(row->GetTransform(), *item, false, [self, item] {
            if (auto* strip = self.Get()) strip->OnTap(item);
        });
    for (auto slot = _shown.size(); slot < Slots; ++slot) {
        auto& socket = Style::Element(row->GetTransform(), "Empty", {0.5f, 0.5f}, {ItemTile::Size, ItemTile::Size});
        auto& box = socket.AddComponent<RoundedBox>();
        box.Color = {Style::Ink.r, Style::Ink.g, Style::Ink.b, 0.45f};
        box.CornerRadius = Style::CornerRadius;
        box.Outline = {Style::PanelEdge.r, Style::PanelEdge.g, Style::PanelEdge.b, 0.5f};
        box.OutlineWidth = 3;
        box.RaycastTarget = false;
    }
}

}  // namespace thornvale
