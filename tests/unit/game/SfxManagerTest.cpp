/*
 * Runs the sound manager in a small scene and checks which clips reach the audio device and how
 * loud they are. An event picks a clip, the manager sets the source's volume from the profile and
 * plays it, and the recording device keeps the names and the volume of each channel. Time moves
 * only through the fixture's frames, which the fade tests depend on.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/InstallGame.h"
#include "game/SfxManager.h"
#include "unit/game/GameFixture.h"
#include "unit/support/RecordingAudioDevice.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ClipPtr = SfxManager::ClipPtr;

// The name is what the device records in Played, so the tests compare names rather than clips.
ClipPtr Sound(std::string name, float length = 0.5f) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), length, 1});
}

class SfxManagerTest : public GameFixture {
protected:
    static constexpr float Step = engine::Time::DefaultFixedStep;

    void SetUp() override {
        InstallGame(Manager);
        GameFixture::SetUp();
        engine::Time::Reset();
        Profile::Instance = std::make_shared<Profile>();
        Profile::Instance->Settings.SfxVolume = 0.3f;
        Manager.Register("Battle", [this](engine::Scene& scene) {
            auto& object = scene.CreateObject("Sfx");
            Sfx = &object.AddComponent<SfxManager>();
            Sfx->AudioSource = object.AddComponent<engine::AudioSource>();
            Sfx->ItemDrop = {Sound("Unknown"), Sound("Gold")};
            Sfx->ItemTake = {Sound("Wood"), Sound("Unknown")};
            Sfx->ItemConsume = {Sound("Unknown"), Sound("Soup")};
            Sfx->Death = {Sound("Wolf")};
            Sfx->LevelComplete = {Sound("Lost"), Sound("Won")};
            Sfx->LearnSkill = Sound("LearnSkill");
            // At 20 s the theme outlasts every run in these tests, so when it is no longer playing
            // it was stopped and did not simply end.
            Sfx->BossMusic = Sound("BossMusic", 20);
            Sfx->CompleteQuest = Sound("CompleteQuest");
        });
        Manager.LoadScene("Battle");
        Manager.Frame(Step);
    }

    void TearDown() override {
        Manager.Register("Empty", [](engine::Scene&) {});
        // Replaces the Battle scene while the device and the profile still exist, so its
        // components end before the things they use.
        Manager.LoadScene("Empty");
        Manager.Frame(Step);
        engine::Time::Reset();
        GameFixture::TearDown();
    }

    ItemPtr ItemOf(ItemMaterial material) {
        // Gold gives the id "ItemGold". The parameters are added under it before MakeItem is
        // called with the same id.
        const std::string id = "Item" + engine::EnumName(material);
        AddParams(id, ItemType::Loot, ItemClass::Unknown, {})->Material = material;
        return MakeItem(id);
    }

    void Run(float seconds) {
        // Advances in whole steps, so it can end slightly past the asked time.
        const float end = engine::Time::GameTime() + seconds;
        while (engine::Time::GameTime() < end) Manager.Frame(Step);
    }

    engine::AudioSource& Source() { return *Sfx->AudioSource.Get(); }

    testsupport::RecordingAudioDevice Device;
    engine::SceneManager Manager;
    SfxManager* Sfx = nullptr;
};

TEST_F(SfxManagerTest, ItemSoundsFollowTheMaterialWithUnknownForTheRest) {
    Sfx->OnItemDrop(*ItemOf(ItemMaterial::Gold));
    Sfx->OnItemDrop(*ItemOf(ItemMaterial::Metal));
    Sfx->OnItemTake(*ItemOf(ItemMaterial::Wood));
    // Each action has its own list: Gold has a drop sound but no take sound, so taking it falls
    // back to Unknown.
    Sfx->OnItemTake(*ItemOf(ItemMaterial::Gold));
    Sfx->OnItemConsume(*ItemOf(ItemMaterial::Soup));
    Sfx->OnItemConsume(*ItemOf(ItemMaterial::Unknown));
    EXPECT_THAT(Device.Played, ElementsAre("Gold", "Unknown", "Wood", "Unknown", "Soup", "Unknown"));
}

TEST_F(SfxManagerTest, EventSoundsAndTheSilenceOfAMonsterWithoutOne) {
    // Deaths have no Unknown fallback, and names match by case, so "wolf" stays as silent as
    // "Boar".
    Sfx->OnDeath("Boar");
    Sfx->OnDeath("wolf");
    EXPECT_THAT(Device.Played, IsEmpty());
    Sfx->OnDeath("Wolf");
    Sfx->OnLevelComplete(false);
    Sfx->OnLevelComplete(true);
    Sfx->OnLearnSkill();
    Sfx->OnBoss();
    Sfx->OnCompleteQuest();
    // A null clip is accepted and adds nothing to Played.
    Sfx->Play(nullptr);
    EXPECT_THAT(Device.Played, ElementsAre("Wolf", "Lost", "Won", "LearnSkill", "BossMusic", "CompleteQuest"));
}

TEST_F(SfxManagerTest, AVolumeChangeReachesTheSourceAtTheNextPlay) {
    Sfx->OnBoss();
    EXPECT_FLOAT_EQ(Source().Volume(), 0.3f);
    Profile::Instance->Settings.SfxVolume = 0.6f;
    Run(1);
    // The source takes the profile's volume when something is played, not on every frame, so a
    // second later it still has the old one.
    EXPECT_FLOAT_EQ(Source().Volume(), 0.3f);
    Sfx->OnLearnSkill();
    EXPECT_FLOAT_EQ(Source().Volume(), 0.6f);
    // The whole source follows, the boss theme still playing included.
    for (const auto& [channel, volume] : Device.Volumes) EXPECT_FLOAT_EQ(volume, 0.6f);
}

TEST_F(SfxManagerTest, MuffleFadesOutAndStopsOnlyWhenAsked) {
    Sfx->OnBoss();
    // Only the boss theme has been played, so the first channel is its own.
    const auto boss = Device.Volumes.begin()->first;
    Sfx->Muffle(false);
    // The fade lasts about a second; three more steps give room for rounding and the final update.
    Run(1 + 3 * Step);
    EXPECT_EQ(Source().Volume(), 0);
    EXPECT_TRUE(Device.IsPlaying(boss));

    // Playing again brings the volume back from 0 to the profile's 0.3, so a muffled source is not
    // silent for good.
    Sfx->OnBoss();
    EXPECT_FLOAT_EQ(Source().Volume(), 0.3f);
    Sfx->Muffle(true);
    // Just before the fade ends the theme must still play: the stop belongs to the end of the
    // fade, not to the call.
    Run(0.9f);
    EXPECT_TRUE(Device.IsPlaying(boss));
    Run(0.1f + 3 * Step);
    EXPECT_EQ(Source().Volume(), 0);
    for (const auto& [channel, volume] : Device.Volumes) EXPECT_FALSE(Device.IsPlaying(channel));
}

}  // namespace
}  // namespace thornvale
