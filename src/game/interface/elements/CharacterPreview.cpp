#include "game/interface/elements/CharacterPreview.h"

#include <algorithm>

#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UiNode.h"
#include "game/CharacterLooks.h"

namespace thornvale {
namespace {

// A dressed character in kit units: its height with a helmet's crest and its width with a
// two-handed blade at rest.
constexpr float FigureHeight = 2.05f;
constexpr float FigureWidth = 1.1f;

}  // namespace

engine::Character* CharacterPreview::Character() const {
    auto* stand = Stand.Get();
    auto* figure = stand ? stand->GetComponent<CharacterFigure>() : nullptr;
    return figure ? figure->Character.Get() : nullptr;
}

void CharacterPreview::Dress(const std::vector<ItemPtr>& equipment, const engine::CharacterAppearance& appearance) {
    _equipped.clear();
    for (const auto& item : equipment)
        if (item->IsEquipment()) _equipped.push_back(item->Id);
    auto* stand = Stand.Get();
    if (!stand) return;
    auto* character = Character();
    if (!character) {
        auto& figure = stand->AddComponent<CharacterFigure>();
        character = &GetGameObject()
                         .GetScene()
                         .CreateObject("Character", &stand->GetTransform())
                         .AddComponent<engine::Character>();
        // Posed and drawn by the figure, never by the world's camera.
        character->SetEnabled(false);
        character->SetView(engine::CharacterView::Front);
        character->Play("Idle");
        figure.Character = character;
    }
    character->Dress(appearance, CharacterLooks::EquipmentOf(equipment));
}

void CharacterFigure::Update() {
    if (auto* character = Character.Get()) character->UpdatePose(engine::Time::DeltaTime());
}

void CharacterFigure::Record(engine::DrawList& list, const engine::UiNode& node) {
    auto* character = Character.Get();
    if (!character) return;
    character->Color = DrawColor(node);
    if (character->Color.a <= 0) return;
    const auto& area = node.Local;
    const float scale = std::min(area.height / FigureHeight, area.width / FigureWidth);
    const engine::Vector2 feet{area.x + area.width * 0.5f, area.y + (area.height - scale * FigureHeight) * 0.5f};
    const engine::Affine2 toScreen{node.ToScreen.Apply(feet), node.ToScreen.AxisX * scale, node.ToScreen.AxisY * scale};
    character->RecordWith(list, toScreen);
}

}  // namespace thornvale
