#pragma once

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/RectTransform.h"

namespace thornvale {

// A horizontal bar: the width of Fill follows a fraction of the width of Progress, at once or
// animated on the scaled clock.
class SimpleProgress : public engine::Component {
public:
    // The bar's full-width background.
    engine::Handle<engine::RectTransform> Progress;
    engine::Handle<engine::RectTransform> Fill;
    float SetDuration = 0.25f;
    engine::AnimationCurve SetAnimationCurve;

    // Animated to a fraction 0..1 of the full width.
    void Set(float value);
    // At once to value ÷ max of the full width; a max of 0 empties the bar.
    void Set(float value, float max);
    // Animated to value ÷ max; a max of 0 empties the bar.
    void SetSmooth(float value, float max);

protected:
    // The bar starts full.
    void Start() override;

private:
    float FullWidth() const;
    void SetWidth(float width);
};

}  // namespace thornvale
