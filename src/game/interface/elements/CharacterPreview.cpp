#include "game/interface/elements/CharacterPreview.h"

#include "game/interface/elements/CharacterFigure.h"

namespace thornvale {

engine::Character* CharacterPreview::Character() const {
    auto* stand = Stand.Get();
    auto* figure = stand ? stand->GetComponent<CharacterFigure>() : nullptr;
    return figure ? &figure->Figure() : nullptr;
}

void CharacterPreview::Dress(const std::vector<ItemPtr>& equipment, const engine::CharacterAppearance& appearance) {
    _equipped.clear();
    for (const auto& item : equipment)
        if (item->IsEquipment()) _equipped.push_back(item->Id);
    auto* stand = Stand.Get();
    if (!stand) return;
    auto* figure = stand->GetComponent<CharacterFigure>();
    if (!figure) {
        figure = &stand->AddComponent<CharacterFigure>();
        // A dressed character in kit units: its height with a helmet's crest and its width with a
        // two-handed blade at rest.
        figure->Height = 2.05f;
        figure->Width = 1.1f;
        figure->Figure().SetView(View);
        figure->Figure().Play("Idle");
    }
    figure->Dress(appearance, equipment);
}

}  // namespace thornvale
