/*
 * Checks when sounds start, end and fall silent, how sound lengths are read from files, and where
 * sound files are found. The audio source tests play clips on a recording device, and whether a
 * source is still playing follows from clip length, pitch and the time that passes in frames. The
 * length reader is fed small WAV and Ogg files built byte by byte. The cache and resource tests
 * work on the real asset folders, and the last one switches the global resource root and puts it
 * back.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "engine/audio/AudioClipCache.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundLength.h"
#include "engine/core/Application.h"
#include "engine/core/Resources.h"
#include "unit/engine/SceneTestSupport.h"
#include "unit/support/LogCapture.h"
#include "unit/support/RecordingAudioDevice.h"
#include "unit/support/TempDir.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

std::shared_ptr<AudioClip> Clip(std::string name, float length) {
    return std::make_shared<AudioClip>(AudioClip{std::move(name), length, 1});
}

class AudioSourceTest : public SceneFixture {
protected:
    AudioSourceTest() {
        Load([this](Scene& scene) { source = &scene.CreateObject("Speaker").AddComponent<AudioSource>(); });
    }

    // Runs frames of the step until `seconds` more have passed on the real clock.
    void Run(float seconds) {
        // The small margin absorbs rounding in the summed 0.05 s steps. Without it, Run(0.2f)
        // could take a fifth frame where four are meant.
        const float end = Time::RealTime() + seconds - 0.001f;
        while (Time::RealTime() < end) Frame(0.05f);
    }

    testsupport::RecordingAudioDevice device;
    AudioSource* source = nullptr;
};

TEST_F(AudioSourceTest, PlaysForTheClipsLengthOverItsPitch) {
    source->Clip = Clip("Theme", 2);
    source->Play();
    // A 2 s clip at normal pitch is still playing after 1.9 s and over after 2.1 s.
    Run(1.9f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->SetPitch(2);
    source->Play();
    Run(0.5f);
    source->SetPitch(1);  // half the clip played: one more second to go
    Run(0.9f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());

    source->Loop = true;
    source->Play();
    // Five times the clip's length: a looping source ends only when it is stopped.
    Run(10);
    EXPECT_TRUE(source->IsPlaying());
    source->Stop();
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, VolumeActsOnOneShotsAtOnceAndStopEndsThem) {
    source->Clip = Clip("Theme", 5);
    source->Play();
    source->PlayOneShot(Clip("Hit", 3), 0.5f);
    EXPECT_THAT(device.Played, ElementsAre("Theme", "Hit"));
    source->SetVolume(0.8f);
    // A one-shot keeps its own scale under the source's volume: 0.8 · 0.5 = 0.4. The change
    // reaches sounds that are already playing.
    EXPECT_THAT(device.Volumes, ElementsAre(Pair(::testing::_, 0.8f), Pair(::testing::_, 0.4f)));
    source->SetVolume(3);
    // Volumes above 1 are cut to 1.
    EXPECT_EQ(source->Volume(), 1);

    // A copy taken before Stop, so the channels can still be asked about even if stopping changes
    // the device's list.
    const auto channels = device.Volumes;
    source->Stop();
    for (const auto& [channel, volume] : channels) EXPECT_FALSE(device.IsPlaying(channel));
}

TEST_F(AudioSourceTest, ADisabledSourceStopsAndDoesNotPlay) {
    source->Clip = Clip("Theme", 5);
    source->Play();
    source->SetEnabled(false);
    EXPECT_FALSE(source->IsPlaying());
    // Capturing starts after the disabling, so the one expected line comes from the refused Play.
    testsupport::LogCapture log;
    source->Play();
    EXPECT_FALSE(source->IsPlaying());
    EXPECT_THAT(log.Lines, ElementsAre("Warning: The audio source of 'Speaker' is disabled and cannot play."));
}

TEST_F(AudioSourceTest, TheApplicationInTheBackgroundHoldsAllSound) {
    source->Clip = Clip("Theme", 1);
    source->Play();
    Run(0.5f);
    Application::OnPause.Invoke(true);
    EXPECT_TRUE(AudioListener::Pause());
    // Five seconds pass on the clock but not for the 1 s clip, which has played 0.5 s. After the
    // return 0.4 more makes 0.9, still playing, and another 0.2 ends it.
    Run(5);
    EXPECT_TRUE(source->IsPlaying());
    Application::OnPause.Invoke(false);
    Run(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(SoundLengthTest, ReadsWavAndOggHeaders) {
    testsupport::TempDir folder;
    // 16-bit mono at 22,050 Hz: 44,100 bytes a second, and 66,150 bytes of data after a chunk the
    // reader skips.
    auto le = [](std::uint32_t value, int bytes) {
        std::string out;
        // Lowest byte first, as WAV stores its numbers: le(22050, 4) gives 22 56 00 00 in hex.
        for (int i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
        return out;
    };
    // The RIFF size is left at 0 and the reader must cope with that. The length is the data size
    // over the bytes per second: 66150 / 44100 = 1.5 s.
    std::string wav = "RIFF" + le(0, 4) + "WAVE" + "fmt " + le(16, 4) + le(1, 2) + le(1, 2) + le(22050, 4) +
                      le(44100, 4) + le(2, 2) + le(16, 2) + "LIST" + le(4, 4) + "INFO" + "data" + le(66150, 4);
    wav += std::string(66150, '\0');
    std::ofstream(folder.Path() / "Tone.wav", std::ios::binary) << wav;
    EXPECT_FLOAT_EQ(ReadSoundLength(folder.Path() / "Tone.wav").value(), 1.5f);

    // Two Ogg pages: the first with the Vorbis identification header (22,050 Hz), the last at
    // sample 55,125.
    std::string ogg = "OggS";
    // Together with the four letters this fills 28 bytes: the 27-byte Ogg page header and a table
    // of one segment. The Vorbis header starts right after it.
    ogg += std::string(24, '\0');
    // The lengths are given because the literals contain zero bytes, where a plain C string would
    // end. Version and channel count come first, then the rate.
    ogg += std::string("\x01vorbis", 7) + std::string("\0\0\0\0\x01", 5) + std::string("\x22\x56\0\0", 4);
    std::string last = "OggS";
    // Flag 4 marks the last page, and its position is 0xD755 = 55125 samples, so 55125 / 22050 =
    // 2.5 s.
    last += std::string("\0\x04", 2) + std::string("\x55\xD7\0\0\0\0\0\0", 8) + std::string(16, '\0');
    std::ofstream(folder.Path() / "Short.ogg", std::ios::binary) << ogg << last;
    EXPECT_FLOAT_EQ(ReadSoundLength(folder.Path() / "Short.ogg").value(), 2.5f);

    std::ofstream(folder.Path() / "Text.wav") << "not a sound";
    EXPECT_FALSE(ReadSoundLength(folder.Path() / "Text.wav"));
    EXPECT_FALSE(ReadSoundLength(folder.Path() / "Absent.wav"));
}

TEST(AudioClipCacheTest, LoadsFoldersInNameOrderOnce) {
    testsupport::RecordingAudioDevice device;
    auto clips = AudioClipCache::LoadFolder("Sounds/ItemDrop");
    std::vector<std::string> names;
    for (const auto& clip : clips) names.push_back(clip->Name);
    EXPECT_THAT(names, ElementsAre("Fruit", "Gold", "Leather", "Liquid", "Meat", "Metal", "Soup", "Unknown", "Wood"));
    // The same pointer, not just an equal clip: loading the folder filled the cache that Get
    // reads.
    EXPECT_EQ(AudioClipCache::Get("Sounds/ItemDrop/Gold.ogg"), clips[1]);
    EXPECT_GT(clips[1]->Length, 0);

    testsupport::LogCapture log;
    EXPECT_TRUE(AudioClipCache::LoadFolder("Sounds/Nowhere").empty());
    EXPECT_EQ(AudioClipCache::Get("Sounds/Nowhere.wav"), nullptr);
    // One line for the missing folder and one for the missing file.
    EXPECT_EQ(log.Lines.size(), 2u);
}

TEST(ResourcesFindTest, MadeSoundsComeFromTheBuildTreeOnlyWhileTheRootIsTheSourceAssets) {
    const auto root = Resources::Root();
    const auto made = Resources::Find("Sounds/LevelWon.ogg");
    EXPECT_TRUE(std::filesystem::exists(made));
    EXPECT_FALSE(std::filesystem::exists(root / "Sounds/LevelWon.ogg"));
    EXPECT_EQ(Resources::Find("GameParams.json"), root / "GameParams.json");

    testsupport::TempDir bundle;
    Resources::SetRoot(bundle.Path());
    // The temporary folder is empty, so under another root Find gives the plain path without
    // looking for the file elsewhere.
    EXPECT_EQ(Resources::Find("Sounds/LevelWon.ogg"), bundle.Path() / "Sounds/LevelWon.ogg");
    // The root is global; later tests need the source assets back.
    Resources::SetRoot(root);
    EXPECT_EQ(Resources::Find("Sounds/LevelWon.ogg"), made);
}

}  // namespace
}  // namespace engine::testing
