/*
 * Mirrors the hero's equipped items as a row of tiles. Update compares the current stacks with the
 * ones last shown and calls Show only when they differ, so the tiles are not rebuilt every frame.
 */
#include "game/interface/elements/ItemStrip.h"

#include <algorithm>

#include "game/common/Extensions.h"
#include "game/data/Profile.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {
namespace {

// The list's items in order, at most a strip's worth.
std::vector<std::pair<ItemPtr, int>> Stacks(const std::vector<ItemPtr>& equipped) {
    // Null entries are skipped without using up a slot. The count is stored beside the item so
    // that a stack going from 3 to 2 compares as changed, though the item is the same.
    std::vector<std::pair<ItemPtr, int>> stacks;
    for (const auto& item : equipped)
        if (item && stacks.size() < ItemStrip::Slots) stacks.emplace_back(item, item->Count);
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
    // A tap can come after the strip is gone, so the action holds a handle and looks it up then.
    // OnTap is also read at that moment, so it may be set after the tiles are built.
    const engine::Handle<ItemStrip> self(this);
    for (const auto& [item, count] : _shown)
        ItemTile::Build(row->GetTransform(), *item, false, [self, item] {
            if (auto* strip = self.Get()) strip->OnTap(item);
        });
}

}  // namespace thornvale
