/*
 * Moves the shared static clocks on by one frame, or puts them back to their starting values.
 */
#include "engine/core/Time.h"

#include <algorithm>

namespace engine {

void Time::Advance(float realDelta) {
    _unscaledDeltaTime = std::max(0.0f, realDelta);
    // A negative scale counts as 0, so game time never runs backwards.
    _deltaTime = _unscaledDeltaTime * std::max(0.0f, TimeScale);
    _realTime += static_cast<double>(_unscaledDeltaTime);
    _gameTime += static_cast<double>(_deltaTime);
    ++_frameCount;
}

void Time::Reset() {
    TimeScale = 1;
    TargetFrameRate = DefaultTargetFrameRate;
    FixedStep = DefaultFixedStep;
    _gameTime = 0;
    _realTime = 0;
    _deltaTime = 0;
    _unscaledDeltaTime = 0;
    _frameCount = 0;
}

}  // namespace engine
