#include "game/interface/elements/CharacterFigure.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/ui/UiNode.h"
#include "game/CharacterLooks.h"

namespace thornvale {

void CharacterFigure::Awake() {
    auto& object = GetGameObject().GetScene().CreateObject("Character", &GetTransform());
    auto& figure = object.AddComponent<engine::Character>();
    // Drawn and posed here, never by the world's camera.
    figure.SetEnabled(false);
    figure.SetView(engine::CharacterView::Front);
    _figure = figure;
}

engine::Character& CharacterFigure::Figure() {
    auto* figure = _figure.Get();
    if (!figure) throw std::logic_error("A character figure without its character: " + GetGameObject().Name);
    return *figure;
}

void CharacterFigure::Dress(const engine::CharacterAppearance& appearance, const std::vector<ItemPtr>& equipment) {
    Figure().Dress(appearance, CharacterLooks::EquipmentOf(equipment));
}

void CharacterFigure::Update() {
    if (auto* figure = _figure.Get()) figure->UpdatePose(engine::Time::DeltaTime());
}

void CharacterFigure::Record(engine::DrawList& list, const engine::UiNode& node) {
    auto* figure = _figure.Get();
    if (!figure || node.Local.height <= 0) return;
    const float scale = node.Local.height / FigureHeight;
    engine::Affine2 local{{node.Local.x + node.Local.width * 0.5f, node.Local.y}, {scale, 0}, {0, scale}};
    const auto& outer = node.ToScreen;
    const engine::Affine2 toScreen{outer.Apply(local.Origin), outer.AxisX * scale, outer.AxisY * scale};
    figure->RecordWith(list, toScreen);
}

}  // namespace thornvale
