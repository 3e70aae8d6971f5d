#pragma once
// The floating text over a unit: damage, misses, restores, experience. It pops in, rises by Offset
// over Duration and fades in its second half, then removes itself.

#include <string>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector3.h"
#include "engine/ui/Text.h"

namespace thornvale {

class UnitPopup : public engine::Component {
public:
    engine::Handle<engine::Text> Text;  // its outline and shadow fade with it
    float Offset = 100;
    float Duration = 1;
    engine::AnimationCurve AnimationCurvePosition;
    engine::AnimationCurve AnimationCurveScale{{{0, 0, 0, 0}, {1, 0, 0, 0}}};
    engine::AnimationCurve AnimationCurveAlpha;
    engine::Color ColorDamage{1, 0.3f, 0.25f};
    engine::Color ColorCritical{1, 0.8f, 0.1f};
    engine::Color ColorMiss{0.85f, 0.85f, 0.85f};
    engine::Color ColorRestore{0.35f, 0.9f, 0.35f};
    engine::Color ColorPoison{0.6f, 0.85f, 0.2f};
    engine::Color ColorExp{0.45f, 0.75f, 1};

    // Shows the text in the colour at the world position, shifted by −20 to 19 units on each axis
    // so that popups of one moment do not cover each other; the outline is the colour darkened.
    void Initialize(const std::string& text, engine::Color color, engine::Vector3 position);

    // The colour's hue and saturation at a fifth of its brightness, alpha kept.
    static engine::Color Darker(engine::Color color);

protected:
    void Start() override;

private:
    engine::Routine Fade();
};

}  // namespace thornvale
