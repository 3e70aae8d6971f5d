#pragma once
// The game's clocks. The frame loop advances them once per frame with the frame's real duration
// (measured on a device, FixedStep when headless); game code reads them and never a clock of its own.
// The scaled clock runs on across scene loads: it never restarts at 0.

#include <cstdint>

namespace engine {

class Time {
public:
    // 0 pauses the scaled clock; the real clock keeps running.
    static inline float TimeScale = 1;
    // Frames per second the platform aims at; DefaultTargetFrameRate lets the platform choose.
    static constexpr int DefaultTargetFrameRate = -1;
    static inline int TargetFrameRate = DefaultTargetFrameRate;
    // The frame duration of headless runs.
    static constexpr float DefaultFixedStep = 1.0f / 60.0f;
    static inline float FixedStep = DefaultFixedStep;

    // Scaled seconds since start-up.
    static float GameTime() { return static_cast<float>(_gameTime); }
    // Real seconds since start-up, whatever the time scale.
    static float RealTime() { return static_cast<float>(_realTime); }
    static float DeltaTime() { return _deltaTime; }
    static float UnscaledDeltaTime() { return _unscaledDeltaTime; }
    // Frames advanced since start-up.
    static std::int64_t FrameCount() { return _frameCount; }

    // Starts a frame that lasted realDelta seconds (a negative delta counts as 0).
    static void Advance(float realDelta);

    // Back to the start-up state: for a fresh run and between tests.
    static void Reset();

private:
    // Summed in double so that hours of frames do not drift.
    static inline double _gameTime = 0;
    static inline double _realTime = 0;
    static inline float _deltaTime = 0;
    static inline float _unscaledDeltaTime = 0;
    static inline std::int64_t _frameCount = 0;
};

}  // namespace engine
