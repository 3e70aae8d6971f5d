/*
 * Blends all four channels, alpha included, by the base's Sin value: 0 gives From, 1 gives To.
 * Without a graphic on the object, each step does nothing.
 */
#include "game/common/tweens/ColorSpring.h"

#include "engine/core/GameObject.h"

namespace thornvale {

void ColorSpring::Awake() {
    _graphic = GetGameObject().GetComponent<engine::Graphic>();
    if (auto* graphic = _graphic.Get()) _color = graphic->Color;
}

void ColorSpring::OnUpdate() {
    auto* graphic = _graphic.Get();
    if (!graphic) return;
    float p = Sin();
    graphic->Color = {From.r + (To.r - From.r) * p, From.g + (To.g - From.g) * p, From.b + (To.b - From.b) * p,
                      From.a + (To.a - From.a) * p};
}

void ColorSpring::OnDisable() {
    if (auto* graphic = _graphic.Get()) graphic->Color = _color;
}

}  // namespace thornvale
