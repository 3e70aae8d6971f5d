/*
 * Converts between a canvas's reference pixels and the screen's pixels.
 */
#include "engine/ui/Canvas.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace engine {

float Canvas::Scale() const {
    // A screen 1500 pixels high with a ReferenceHeight of 1000 gives 1.5.
    if (RenderMode == CanvasRenderMode::Overlay) return ReferenceHeight > 0 ? Screen::Height / ReferenceHeight : 0;
    const Camera* camera = Camera::Main();
    if (!camera) return 0;
    return camera->PixelsPerUnit() / ReferencePixelsPerUnit * std::abs(GetTransform().LossyScale().y);
}

Vector2 Canvas::Size() const {
    if (RenderMode == CanvasRenderMode::Overlay) {
        // The height is fixed and the width follows: 3000 by 1500 pixels at scale 1.5 gives 2000
        // by 1000.
        const float scale = Scale();
        return {scale > 0 ? Screen::Width / scale : 0, ReferenceHeight};
    }
    const auto* rect = GetGameObject().GetComponent<RectTransform>();
    return rect ? rect->SizeDelta : Vector2{};
}

}  // namespace engine
