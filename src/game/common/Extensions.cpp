/*
 * Small engine-facing helpers: each hands its work straight to the scene, a colour field or an
 * engine routine.
 */
#include "game/common/Extensions.h"

#include <utility>

#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Graphic.h"

namespace thornvale {

void Extensions::Clear(engine::Transform& transform) {
    // Each child is destroyed through the scene that holds it; the transform's own object stays.
    for (auto* child : transform.Children()) child->GetGameObject().GetScene().Destroy(child->GetGameObject());
}

void Extensions::SetAlpha(engine::SpriteRenderer& renderer, float alpha) { renderer.Color.a = alpha; }

void Extensions::SetAlpha(engine::Graphic& graphic, float alpha) { graphic.Color.a = alpha; }

engine::RoutineHandle Extensions::ExecuteInNextUpdate(engine::Component& owner, std::function<void()> action) {
    // The engine:: qualifier matters: without it the name finds this member, which would call
    // itself without end.
    return engine::ExecuteInNextUpdate(owner, std::move(action));
}

engine::RoutineHandle Extensions::ExecuteIn(engine::Component& owner, std::function<void()> action, float seconds) {
    return engine::ExecuteIn(owner, std::move(action), seconds);
}

}  // namespace thornvale
