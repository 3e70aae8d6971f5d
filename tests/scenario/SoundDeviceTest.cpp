// The built sounds on the SDL_mixer device (the dummy audio driver: no sound card needed): the Ogg
// effects and music decode, and their decoded length is the one the silent device reads from the
// file's header, so headless runs time the music as a device plays it. A clip at another rate would
// come out short.

#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/audio/SoundLength.h"
#include "engine/core/Resources.h"
#include "engine/platform/sdl/SdlAudioDevice.h"

namespace {

TEST(SoundDeviceTest, TheBuiltOggSoundsDecodeToTheLengthTheirHeadersGive) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::SdlAudioDevice device;
    for (const char* name : {"Sounds/Music/Title/Title.ogg", "Sounds/Music/Battle/Skirmish.ogg", "Sounds/BossMusic.ogg",
                             "Sounds/ItemDrop/Gold.ogg", "Sounds/Fx/Swing/1.ogg", "Sounds/Interface/Tap.ogg"}) {
        const auto path = engine::Resources::Find(name);
        auto clip = device.Load(path);
        ASSERT_TRUE(clip) << name;
        const auto header = engine::ReadSoundLength(path);
        ASSERT_TRUE(header) << name;
        // Made at the device's own rate, a clip loads whole: a loop keeps its last samples.
        EXPECT_NEAR(clip->Length, *header, 0.001f) << name;
        EXPECT_GT(clip->Length, 0.05f) << name;
    }
}

}  // namespace
