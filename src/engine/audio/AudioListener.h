#pragma once
// The global pause of all sound: set while the application is in the background (it follows
// Application::OnPause) and kept across a change of audio device.

namespace engine {

class AudioListener {
public:
    static bool Pause() { return _pause; }
    static void SetPause(bool pause);

private:
    static inline bool _pause = false;
};

}  // namespace engine
