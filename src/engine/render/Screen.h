#pragma once
// The size of what the frame is drawn on, in pixels: the window's drawable area on a device, the
// offscreen target headless. The platform sets it before each frame (and tests set it directly);
// the camera and the canvas scale from it.

namespace engine {

class Screen {
public:
    static inline int Width = 1280;
    static inline int Height = 720;
    // Drawable pixels per window point: 2 on a high-density display, where the window is measured in
    // points but drawn in pixels.
    static inline float DpiScale = 1;
};

}  // namespace engine
