/*
 * Stores the theme, tells the listeners, then recolours the scene's cameras.
 */
#include "dressup/Themes.h"

#include "dressup/DressupStyle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/render/Camera.h"

namespace thornvale::dressup {

void Themes::Apply(int theme) {
    const bool changed = theme != _theme;
    // Set before the event, so listeners reading Theme() get the new value. Cameras are coloured
    // even when nothing changed, which covers applying the initial theme 0.
    _theme = theme;
    if (changed) ThemeChanged.Invoke(theme);
    for (auto* camera : GetGameObject().GetScene().FindAll<engine::Camera>())
        camera->BackgroundColor = DressupStyle::CameraBackground(theme);
}

}  // namespace thornvale::dressup
