/*
 * Runs a kit character by hand inside an interface element. Awake creates it on a child object and
 * keeps a handle; from then on Update advances its pose and Record places it in the element's
 * rectangle. Figure and Dress throw when the character is missing, so they need Awake to have run,
 * while Update and Record just do nothing.
 */
#include "game/interface/elements/CharacterFigure.h"

#include <algorithm>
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
    const auto& area = node.Local;
    if (!figure || area.height <= 0) return;
    figure->Color = DrawColor(node);
    if (figure->Color.a <= 0) return;
    // The tighter side decides: with Height 2.05 and Width 1.1, an area 410 high and 110 wide
    // gives min(200, 100) = 100.
    const float scale = Width > 0 ? std::min(area.height / Height, area.width / Width) : area.height / Height;
    // When the width decides, the spare height is split evenly above and below; otherwise the
    // offset is zero.
    const engine::Vector2 feet{area.x + area.width * 0.5f, area.y + (area.height - scale * Height) * 0.5f};
    const auto& outer = node.ToScreen;
    figure->RecordWith(list, {outer.Apply(feet), outer.AxisX * scale, outer.AxisY * scale});
}

}  // namespace thornvale
