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
        const bool shown = direction == 0 || direction == i + 1;
        view->GetGameObject().SetActive(shown);
        view->GetTransform().LocalPosition = {direction == 0 ? (static_cast<float>(i) - 1.5f) * Spacing : 0, 0, 0};
    }
}

void CharacterStage::Raise(bool raised) {
    // As the panel slides: on the real clock, easing out.
    auto& tween = TweenUnscaled::Position(GetTransform(), {0, raised ? RaisedHeight : LoweredHeight, 0}, MoveSeconds);
    tween.AnimationCurve = engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
}

void CharacterStage::Redraw() {
    for (int i = 0; i < 4; ++i)
        if (auto* view = Views[static_cast<std::size_t>(i)].Get())
            view->Show(_character, static_cast<ViewDirection>(i + 1));
}

void CharacterStage::Paint(engine::Bitmap& picture, engine::Vector2 centre, float pixelsPerUnit) const {
    for (const auto& handle : Views) {
        auto* view = handle.Get();
        if (!view || !view->GetGameObject().ActiveInHierarchy()) continue;
        const auto world = view->GetTransform().Position();
        const float scale = view->GetTransform().LossyScale().y;
        const engine::Vector2 origin{picture.Width * 0.5f + (world.x - centre.x) * pixelsPerUnit,
                                     picture.Height * 0.5f - (world.y - centre.y) * pixelsPerUnit};
        view->Paint(picture, origin, pixelsPerUnit * scale);
    }
}

}  // namespace thornvale::dressup
