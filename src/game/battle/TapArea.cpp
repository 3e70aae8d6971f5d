/*
 * Turns presses and releases into commands for the hero through the shared Actions instance. A
 * press is converted from screen to world and split on x: the left half sets a tap flag on
 * Actions, the right half calls Attack on the hero. A release clears the flags.
 */
#include "game/battle/TapArea.h"

#include "engine/render/Camera.h"
#include "game/battle/Actions.h"

namespace thornvale {
namespace {

// The first touch, or the left mouse button: other fingers are the action buttons' business.
bool Primary(const engine::PointerEventData& data) {
    return data.Button == engine::PointerButton::Primary && data.PointerId == 0;
}

engine::Vector2 WorldPoint(engine::Vector2 screen) {
    auto* camera = engine::Camera::Main();
    if (!camera) return screen;
    auto world = camera->ScreenToWorld(screen);
    return {world.x, world.y};
}

// Null for a missing action panel, a missing hero or a dead one, so callers need a single check.
Humanoid* LivingHero() {
    auto* actions = Actions::Instance;
    auto* hero = actions ? actions->Hero.Get() : nullptr;
    return hero && !hero->State->Dead() ? hero : nullptr;
}

}  // namespace

void TapArea::OnPointerDown(const engine::PointerEventData& data) {
    if (!Primary(data)) return;
    auto* actions = Actions::Instance;
    if (!actions) return;
    auto point = WorldPoint(data.Position);
    if (point.x < 0) {
        if (!LivingHero()) return;
        // Blocking wins when both are allowed; evasion is the fallback.
        if (actions->CanBlock) actions->TapBlocking = true;
        else if (actions->CanEvade) actions->TapEvasion = true;
        return;
    }
    auto* hero = actions->Hero.Get();
    if (!hero) return;
    Creature* nearest = nullptr;
    float best = 0;
    for (auto* unit : Creature::All()) {
        if (!unit->State || unit->State->Team != 1 || unit->State->Dead()) continue;
        auto position = unit->GetTransform().Position();
        // Depth is ignored: for a press at (3, 0), enemies at (2, 0) and (5, 0) are 1 and 2 away,
        // so the first is attacked.
        float distance = engine::Vector2::Distance({position.x, position.y}, point);
        // Registry order breaks ties.
        if (!nearest || distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    if (nearest) hero->Attack(*nearest);
}

void TapArea::OnPointerUp(const engine::PointerEventData& data) {
    if (!Primary(data)) return;
    auto* actions = Actions::Instance;
    if (!actions || WorldPoint(data.Position).x >= 0 || !LivingHero()) return;
    // Both flags go, because CanBlock may have changed since the press, as Training::OnBlock does.
    actions->TapBlocking = false;
    actions->TapEvasion = false;
}

}  // namespace thornvale
