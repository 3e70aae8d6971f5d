#include "game/interface/elements/CharacterPreview.h"

#include "game/common/Extensions.h"
#include "game/interface/elements/ItemTile.h"

namespace thornvale {

void CharacterPreview::Dress(const std::vector<ItemPtr>& equipment, const engine::CharacterAppearance&) {
    _equipped.clear();
    auto* stand = Stand.Get();
    if (stand) Extensions::Clear(stand->GetTransform());
    for (const auto& item : equipment) {
        if (!item->IsEquipment()) continue;
        _equipped.push_back(item->Id);
        if (stand) ItemTile::Build(stand->GetTransform(), *item, false, [] {});
    }
}

}  // namespace thornvale
