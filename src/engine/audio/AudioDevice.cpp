/*
 * Keeps a pointer to the installed device and answers with a silent one while it is null. The
 * pause flag lives in the listener, outside any device, and is passed on to whichever device is
 * current.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Application.h"

namespace engine {
namespace {

AudioDevice* installed = nullptr;

}  // namespace

AudioDevice& AudioDevice::Current() {
    // A static initialiser runs once, so repeated calls still add a single listener.
    static const bool followsApplication = [] {
        Application::OnPause.AddListener([](bool paused) { AudioListener::SetPause(paused); });
        return true;
    }();
    (void)followsApplication;
    static SilentAudioDevice silent;
    return installed ? *installed : silent;
}

void AudioDevice::SetCurrent(AudioDevice* device) {
    installed = device;
    AudioClipCache::Clear();
    // The flag may have been set before this device was installed, so it is told the present state
    // here.
    Current().SetPaused(AudioListener::Pause());
}

void AudioListener::SetPause(bool pause) {
    _pause = pause;
    AudioDevice::Current().SetPaused(pause);
}

}  // namespace engine
