// The sounds the build made, walked by the names the game plays them by: every item material,
// every monster kind of the built-in balance, the level results, the single cues, the playlists and
// the music clips, the attack-effect sounds and the interface sounds.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/audio/AudioClipCache.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/GameParams.h"
#include "game/MusicManager.h"
#include "game/SfxManager.h"
#include "game/SoundAssets.h"
#include "unit/support/LogCapture.h"
#include "unit/support/RecordingAudioDevice.h"

namespace thornvale {
namespace {

using ClipPtr = SoundAssets::ClipPtr;

// Checks that the built sound files cover the names the game looks them up by, and that their
// lengths suit their use. The fixture fills an SfxManager in a small scene through SoundAssets;
// the tests then compare clip names with the material enum and the built-in balance, or load clips
// and folders directly. Adding a material or a creature without a matching clip therefore fails
// here. Several tests also require an empty log after loading. Track lengths are in seconds.
constexpr float MinimumTrack = 60;
// An effect longer than this would outlast what it marks.
constexpr float LongestEffect = 2.5f;

// Compares names exactly, including case. It dereferences each clip, so a list passed in must hold
// no null entries.
bool Has(const std::vector<ClipPtr>& clips, std::string_view name) {
    return std::ranges::any_of(clips, [name](const ClipPtr& clip) { return clip->Name == name; });
}

class SoundAssetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        Manager.Register("Sounds", [this](engine::Scene& scene) {
            auto& object = scene.CreateObject("Sfx");
            Sfx = &object.AddComponent<SfxManager>();
            // The audio source is attached before the clips are filled in, as part of building the
            // object.
            Sfx->AudioSource = object.AddComponent<engine::AudioSource>();
            SoundAssets::Fill(*Sfx);
        });
        Manager.LoadScene("Sounds");
        Manager.Frame(engine::Time::DefaultFixedStep);
    }

    // Swaps in an empty scene while the recording device and the log still exist, so the audio
    // source is not left to be torn down with the fixture's members.
    void TearDown() override {
        Manager.Register("Empty", [](engine::Scene&) {});
        Manager.LoadScene("Empty");
        Manager.Frame(engine::Time::DefaultFixedStep);
    }

    testsupport::LogCapture Log;
    // Declared before the manager and so destroyed after it; scene objects can still reach the
    // device while the manager is being destroyed.
    testsupport::RecordingAudioDevice Device;
    engine::SceneManager Manager;
    // Owned by the scene; valid only until TearDown loads the empty one.
    SfxManager* Sfx = nullptr;
    std::shared_ptr<GameParams> Params = GameParams::BuiltIn();
};

TEST_F(SoundAssetsTest, EveryMaterialAndEveryConsumableHasItsOwnSound) {
    // Walks the enum's own name table, so a new material is checked without touching this test.
    for (const auto& [material, name] : EnumTable(ItemMaterial{})) {
        EXPECT_TRUE(Has(Sfx->ItemDrop, name)) << name;
        EXPECT_TRUE(Has(Sfx->ItemTake, name)) << name;
    }
    // The Unknown clip is required in its own right, whether or not a supply item in the balance
    // has that material.
    EXPECT_TRUE(Has(Sfx->ItemConsume, "Unknown"));
    for (const auto& item : *Params->Items) {
        // Only supplies are consumed with a sound. Items are matched through the name of their
        // material, so several may share one clip.
        if (item->Type != ItemType::Supply) continue;
        EXPECT_TRUE(Has(Sfx->ItemConsume, engine::EnumName(item->Material))) << item->Id;
    }
}

TEST_F(SoundAssetsTest, EveryMonsterKindDiesWithItsOwnSoundAndNoSoundNamesAnother) {
    // With an empty creature list the first loop below would check nothing and still pass.
    ASSERT_FALSE(Params->Creatures->empty());
    for (const auto& creature : *Params->Creatures) EXPECT_TRUE(Has(Sfx->Death, creature->Id)) << creature->Id;
    // The reverse direction: a clip left behind after a creature is renamed or removed is reported
    // by name.
    for (const auto& clip : Sfx->Death)
        EXPECT_TRUE(std::ranges::any_of(*Params->Creatures, [&](const auto& c) { return c->Id == clip->Name; }))
            << clip->Name << " is no creature of the balance";
}

TEST_F(SoundAssetsTest, TheSingleCuesAreThereAndTheEffectsAreShort) {
    // The size is asserted first because the next lines index the list. Position 0 is the lost
    // level and position 1 the won one, so the order matters as much as the presence.
    ASSERT_EQ(Sfx->LevelComplete.size(), 2u);
    for (const auto& clip : {Sfx->LevelComplete[0], Sfx->LevelComplete[1], Sfx->LearnSkill, Sfx->CompleteQuest}) {
        // Ends the test on a missing clip, since the lines below read its length.
        ASSERT_TRUE(clip);
        EXPECT_GT(clip->Length, 0.2f) << clip->Name;
        EXPECT_LT(clip->Length, LongestEffect) << clip->Name;
    }
    EXPECT_EQ(Sfx->LevelComplete[0]->Name, "LevelLost");
    EXPECT_EQ(Sfx->LevelComplete[1]->Name, "LevelWon");
    for (const auto* list : {&Sfx->ItemDrop, &Sfx->ItemTake, &Sfx->ItemConsume, &Sfx->Death})
        for (const auto& clip : *list) EXPECT_LT(clip->Length, LongestEffect) << clip->Name;
    // The streamed part is evaluated only when the check fails, so front() is not called on an
    // empty log.
    EXPECT_TRUE(Log.Lines.empty()) << Log.Lines.front();
}

TEST_F(SoundAssetsTest, EveryAttackEffectAndInterfaceSoundHasClips) {
    for (auto name : SoundAssets::FxSounds) {
        auto clips = SoundAssets::Fx(name);
        // An effect may have several clips. An empty list has to be checked separately, because
        // the loop below would pass over it.
        EXPECT_FALSE(clips.empty()) << name;
        for (const auto& clip : clips) EXPECT_LT(clip->Length, LongestEffect) << name;
    }
    // Interface sounds have a tighter limit than effects: under one second rather than 2.5.
    for (const char* path : {SoundAssets::Tap, SoundAssets::Select, SoundAssets::Coin, SoundAssets::Shutter}) {
        auto clip = SoundAssets::Clip(path);
        ASSERT_TRUE(clip) << path;
        EXPECT_LT(clip->Length, 1.0f) << path;
    }
    EXPECT_TRUE(Log.Lines.empty()) << Log.Lines.front();
}

TEST_F(SoundAssetsTest, EveryTrackLastsAMinuteAndTheBattleHasTwo) {
    auto title = engine::AudioClipCache::LoadFolder(SoundAssets::TitleMusic);
    auto battle = engine::AudioClipCache::LoadFolder(SoundAssets::BattleMusic);
    // Exactly one title track but at least two battle tracks, matching the test below, where the
    // title loops and the battle playlist does not.
    EXPECT_EQ(title.size(), 1u);
    EXPECT_GE(battle.size(), 2u);
    std::vector<ClipPtr> tracks = title;
    tracks.insert(tracks.end(), battle.begin(), battle.end());
    tracks.push_back(SoundAssets::Clip(SoundAssets::BardMelody));
    tracks.push_back(SoundAssets::Clip(SoundAssets::ComicMusic));
    // The boss track is taken from the filled SfxManager, not loaded by path like the two before
    // it.
    tracks.push_back(Sfx->BossMusic);
    for (const auto& track : tracks) {
        ASSERT_TRUE(track);
        // Each track must last at least 60 seconds and less than 120.
        EXPECT_GE(track->Length, MinimumTrack) << track->Name;
        EXPECT_LT(track->Length, 2 * MinimumTrack) << track->Name;
    }
    EXPECT_TRUE(Log.Lines.empty()) << Log.Lines.front();
}

TEST_F(SoundAssetsTest, TheTitleTrackLoopsSeamlesslyAndTheBattlePlaylistAdvances) {
    auto& object = Manager.ActiveScene()->CreateObject("Music");
    auto& music = object.AddComponent<MusicManager>();
    music.AudioSource = object.AddComponent<engine::AudioSource>();
    SoundAssets::Fill(music);
    EXPECT_TRUE(music.Loop);
    // Filling the same component a second time must also clear Loop, not merely leave it unset, or
    // the first battle track would repeat and the playlist would not advance.
    SoundAssets::Fill(music, SoundAssets::BattleMusic);
    EXPECT_FALSE(music.Loop);
}

}  // namespace
}  // namespace thornvale
