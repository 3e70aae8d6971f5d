#pragma once
// Slides an interface panel in from off-screen and back out, optionally fading its canvas group and
// scaling it too, on the real-time clock so that it also runs while the game is paused.
//
// Until its first transition the panel's state follows its activity: Opened while the panel is
// active, Hidden while it is not. So a panel left inactive by its scene's builder counts as hidden
// and its first Show opens it; one left active counts as opened. The resting position is captured
// at the first transition.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "game/enums/TweenDirection.h"
#include "game/enums/TweenPanelState.h"

namespace thornvale {

class TweenPanel : public engine::Component {
public:
    thornvale::TweenDirection TweenDirection = thornvale::TweenDirection::Left;
    // Hide to CustomTweenPosition instead of off-screen.
    bool UseCustomTweenPosition = false;
    // Measure the custom position from the origin instead of from the resting position.
    bool IgnoreStartPosition = false;
    // In the panel's own scale.
    engine::Vector2 CustomTweenPosition;
    float DefaultTimeout = 0.4f;
    engine::AnimationCurve AnimationCurve;
    // Fade the panel's canvas group with the slide.
    bool Transparency = false;
    engine::AnimationCurve TransparencyCurve;
    // Below 1, the panel also scales between this and 1, always over DefaultTimeout.
    float TweenScale = 1;
    engine::AnimationCurve TweenScaleCurve;
    TweenPanelState State = TweenPanelState::Unknown;

    void Show() { Tween(true, DefaultTimeout, TweenDirection); }
    void Show(float timeout) { Tween(true, timeout, TweenDirection); }
    void Show(thornvale::TweenDirection direction) { Tween(true, DefaultTimeout, direction); }
    void ShowFrom(thornvale::TweenDirection direction, float timeout) { Tween(true, timeout, direction); }
    void Hide() { Tween(false, DefaultTimeout, TweenDirection); }
    void Hide(float timeout) { Tween(false, timeout, TweenDirection); }
    void HideTo(thornvale::TweenDirection direction) { Tween(false, DefaultTimeout, direction); }
    void Hide(thornvale::TweenDirection direction, float timeout) { Tween(false, timeout, direction); }

    // Opens or hides; a request in the direction already taken (or reached) does nothing, and one
    // against a running transition turns the panel back from where it is.
    void Tween(bool open, float timeout, thornvale::TweenDirection direction);

    // Off-screen by the canvas height up or down and by the screen width (canvas height × aspect)
    // sideways; None is the resting position itself.
    engine::Vector2 GetHiddenPosition(thornvale::TweenDirection direction) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Vector2 _position;
    bool _initialized = false;
};

}  // namespace thornvale
