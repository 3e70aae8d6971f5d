/*
 * Keeps one character and shows it through four views from different sides, all at once or one
 * alone. SetCharacter stores it and pushes it to the views; SetDirection places and animates them;
 * Record projects the active ones into a flat picture. An unset view is passed over, and the index
 * of each view fixes the side it shows.
 */
#include "dressup/CharacterStage.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/common/tweens/TweenUnscaled.h"

namespace thornvale::dressup {

void CharacterStage::SetCharacter(DressupCharacter character) {
    _character = std::move(character);
    Redraw();
}

void CharacterStage::SetDirection(int direction) {
    if (direction < 0 || direction > 4)
        throw std::invalid_argument("Unknown view direction: " + std::to_string(direction));
    _direction = direction;
    if (auto* groupObject = Group.Get()) {
        auto* group = &groupObject->GetTransform();
        const bool single = direction != 0;
        group->LocalPosition = {0, single ? SingleHeight : 0, 0};
        const float scale = single ? SingleScale : 1;
        group->LocalScale = {scale, scale, 1};
    }
    for (int i = 0; i < 4; ++i) {
        auto* view = Views[static_cast<std::size_t>(i)].Get();
        if (!view) continue;
        // Views run in ViewDirection order, one lower: direction 2 shows index 1 alone. In the
        // row, 1.5 is the middle of indexes 0 to 3, so the views stand at x = -2.85, -0.95, 0.95
        // and 2.85.
        const bool shown = direction == 0 || direction == i + 1;
        view->GetGameObject().SetActive(shown);
        view->Play(direction == 0 ? "Idle" : "Walk");
        view->GetTransform().LocalPosition = {direction == 0 ? (static_cast<float>(i) - 1.5f) * Spacing : 0, 0, 0};
    }
}

void CharacterStage::Raise(bool raised, float seconds, const engine::AnimationCurve& curve) {
    TweenUnscaled::Position(GetTransform(), {0, raised ? RaisedHeight : LoweredHeight, 0}, seconds).AnimationCurve =
        curve;
}

void CharacterStage::Redraw() {
    for (int i = 0; i < 4; ++i)
        if (auto* view = Views[static_cast<std::size_t>(i)].Get())
            view->Show(_character, static_cast<ViewDirection>(i + 1));
}

void CharacterStage::Record(engine::DrawList& list, engine::Vector2 pictureSize, engine::Vector2 centre,
                            float pixelsPerUnit) const {
    // Picture y grows downward, hence the minus: in a 400 by 300 picture centred on 0,0 at 100
    // pixels per unit, world 1,1 lands on 300,50.
    auto toPicture = [&](engine::Vector3 world) {
        return engine::Vector2{pictureSize.x * 0.5f + (world.x - centre.x) * pixelsPerUnit,
                               pictureSize.y * 0.5f - (world.y - centre.y) * pixelsPerUnit};
    };
    for (const auto& handle : Views) {
        const auto* view = handle.Get();
        const auto* figure = view ? view->Figure() : nullptr;
        if (!figure || !view->GetGameObject().ActiveInHierarchy()) continue;
        const auto& transform = figure->GetTransform();
        const auto origin = toPicture(transform.TransformPoint({0, 0, 0}));
        // Taking origin off the two projected unit points leaves the figure's axes as directions
        // with lengths, which carry its scale into the picture.
        figure->RecordWith(list, {origin, toPicture(transform.TransformPoint({1, 0, 0})) - origin,
                                  toPicture(transform.TransformPoint({0, 1, 0})) - origin});
    }
}

}  // namespace thornvale::dressup
