/*
 * Plays whole playlists through a music manager in simulated time and checks the clip, the volume
 * and what reached the audio device. Start builds a scene with one manager, runs it until the
 * manager starts and notes the game time; RunTo and RunFor count from that moment. The manager
 * shuffles its own list, so the tests read the expected order from its Music after Start instead
 * of from the list they passed in. Expected moments carry a few steps of slack, because changes
 * happen on frame boundaries.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/core/Random.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/InstallGame.h"
#include "game/MusicManager.h"
#include "game/RunState.h"
#include "game/data/Profile.h"
#include "unit/support/LogCapture.h"
#include "unit/support/RecordingAudioDevice.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ClipPtr = std::shared_ptr<const engine::AudioClip>;

// The default length of 60 s puts the track changes of a playlist at whole minutes after the
// start.
ClipPtr Track(std::string name, float length = 60) {
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), length, 1});
}

class MusicManagerTest : public ::testing::Test {
protected:
    static constexpr float Step = engine::Time::DefaultFixedStep;
    // Half volume rather than full, so a fade that ignored the profile's setting would end at the
    // wrong level.
    static constexpr float MusicVolume = 0.5f;

    // The profile must exist before a manager starts, as its fades rise to the volume set there.
    // The fixed seed makes each test's shuffles repeatable.
    MusicManagerTest() {
        InstallGame(Manager);
        engine::Time::Reset();
        engine::Random::InitState(7);
        Profile::Instance = std::make_shared<Profile>();
        Profile::Instance->Settings.MusicVolume = MusicVolume;
    }
    ~MusicManagerTest() override {
        ResetRunState();
        engine::Time::Reset();
    }

    // Builds a scene with a music manager and runs it to the frame in which the manager starts.
    MusicManager& Start(std::vector<ClipPtr> playlist, bool loop = false) {
        // The playlist and flag are captured by value, since the builder stays registered after
        // Start has returned and its parameters are gone.
        Manager.Register("Music", [playlist, loop](engine::Scene& scene) {
            auto& object = scene.CreateObject("Music");
            auto& music = object.AddComponent<MusicManager>();
            music.AudioSource = object.AddComponent<engine::AudioSource>();
            music.Music = playlist;
            music.Loop = loop;
        });
        Manager.LoadScene("Music");
        Manager.Frame(Step);
        Manager.Frame(Step);
        // Read after the second frame, so second 0 of every test is the frame in which the manager
        // started.
        Started = engine::Time::GameTime();
        return *MusicManager::Instance;
    }

    // Runs frames until `seconds` have passed since the manager started.
    void RunTo(float seconds) {
        while (engine::Time::GameTime() < Started + seconds) Manager.Frame(Step);
    }
    // Turns a span from now into a time since the start. With 91 s gone, RunFor(0.5f) becomes
    // RunTo(91.5f).
    void RunFor(float seconds) { RunTo(engine::Time::GameTime() - Started + seconds); }

    // Declared before the manager so that it outlives the scenes and their audio sources on
    // destruction.
    testsupport::RecordingAudioDevice Device;
    engine::SceneManager Manager;
    float Started = 0;
};

// The expected timeline is: fade in from 0 to 1 s, full volume until 59 s, fade out until 60 s,
// then the second clip with the same pattern up to 120 s.
TEST_F(MusicManagerTest, TracksChangeThroughOneSecondFadesAroundTheirEnd) {
    auto& music = Start({Track("Meadow"), Track("Forest")});
    const auto first = music.Music[0];
    const auto second = music.Music[1];
    auto& source = *music.AudioSource.Get();
    EXPECT_EQ(source.Clip, first);
    EXPECT_TRUE(source.IsPlaying());
    // The source must not loop in a playlist, or it would repeat its clip instead of reaching an
    // end.
    EXPECT_FALSE(source.Loop);
    EXPECT_LT(source.Volume(), 0.05f);

    RunTo(1 + 3 * Step);
    EXPECT_FLOAT_EQ(source.Volume(), MusicVolume);
    RunTo(58.97f);
    EXPECT_FLOAT_EQ(source.Volume(), MusicVolume);
    RunTo(59 + 3 * Step);
    EXPECT_LT(source.Volume(), MusicVolume);
    RunTo(59.5f);
    // Halfway through the fade-out the volume is half of 0.5, so about 0.25.
    EXPECT_NEAR(source.Volume(), MusicVolume / 2, 0.03f);
    RunTo(59.97f);
    EXPECT_EQ(source.Clip, first);

    RunTo(60 + 3 * Step);
    EXPECT_EQ(source.Clip, second);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_LT(source.Volume(), 0.05f);
    RunTo(60.97f);
    EXPECT_LT(source.Volume(), MusicVolume);
    RunTo(61 + 3 * Step);
    EXPECT_FLOAT_EQ(source.Volume(), MusicVolume);

    RunTo(120 + 3 * Step);  // after the last track, the first again
    // Three entries in two minutes also show that no track was started twice within its own
    // minute.
    EXPECT_THAT(Device.Played, ElementsAre(first->Name, second->Name, first->Name));
}

TEST_F(MusicManagerTest, AMuffledPlaylistHoldsItsTrackAndMovesOnTheFrameAfterUnMuffle) {
    auto& music = Start({Track("Meadow"), Track("Forest")});
    const auto first = music.Music[0];
    auto& source = *music.AudioSource.Get();
    RunTo(30);
    music.Muffle();
    RunTo(31 + 3 * Step);
    EXPECT_EQ(source.Volume(), 0);
    // The first track would have ended at 60 s. While muffled the manager keeps the clip, with its
    // source stopped, and starts no other.
    RunTo(90);
    EXPECT_EQ(source.Clip, first);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_EQ(Device.Played.size(), 1u);

    music.UnMuffle();
    Manager.Frame(Step);
    // The switch's fade-out took over the unmuffling fade-in at once.
    RunFor(0.5f);
    EXPECT_LT(source.Volume(), 0.01f);
    // Now 0.9 s after the switch began, just short of the end of its one-second fade-out, so the
    // old clip must still be set.
    RunFor(0.4f);
    EXPECT_EQ(source.Clip, first);
    RunFor(0.1f + 3 * Step);
    EXPECT_EQ(source.Clip, music.Music[1]);
    RunFor(1 + 3 * Step);
    EXPECT_FLOAT_EQ(source.Volume(), MusicVolume);
}

// 200 s is more than three track lengths. The device sees a single play because the source itself
// loops, and the volume stays full because no switch fades it.
TEST_F(MusicManagerTest, ALoopingManagerRepeatsTheFirstTrackOfTheShuffle) {
    auto& music = Start({Track("Meadow"), Track("Forest")}, true);
    auto& source = *music.AudioSource.Get();
    RunTo(200);
    EXPECT_EQ(source.Clip, music.Music[0]);
    EXPECT_TRUE(source.Loop);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FLOAT_EQ(source.Volume(), MusicVolume);
    EXPECT_EQ(Device.Played.size(), 1u);
}

TEST_F(MusicManagerTest, TheShuffleIsUniformAndFollowsTheSeed) {
    std::map<std::string, int> orders;
    // The seed is not reset between runs, so each shuffle continues the random sequence. Three
    // tracks have 6 orders, which makes 100 of each expected in 600 runs; the standard deviation
    // is about 9, so a margin of 40 is wide.
    for (int run = 0; run < 600; ++run) {
        auto& music = Start({Track("A"), Track("B"), Track("C")});
        std::string order;
        for (const auto& clip : music.Music) order += clip->Name;
        ++orders[order];
    }
    ASSERT_EQ(orders.size(), 6u);
    for (const auto& [order, count] : orders) EXPECT_NEAR(count, 100, 40) << order;

    auto orderOf = [this] {
        std::string order;
        for (const auto& clip : Start({Track("A"), Track("B"), Track("C"), Track("D")}).Music) order += clip->Name;
        return order;
    };
    // Seeding with the same number before each call must give the same order; four tracks have 24
    // orders, so a match by chance is unlikely.
    engine::Random::InitState(42);
    const auto once = orderOf();
    engine::Random::InitState(42);
    EXPECT_EQ(orderOf(), once);
}

TEST_F(MusicManagerTest, AnEmptyPlaylistIsAnErrorAndPlaysNothing) {
    testsupport::LogCapture log;
    Start({});
    RunTo(5);
    EXPECT_TRUE(Device.Played.empty());
    // The exact match on the log also shows that the error is reported once and not on every
    // frame.
    EXPECT_THAT(log.Lines, ElementsAre("Error: The music manager of 'Music' has an empty playlist."));
}

TEST_F(MusicManagerTest, TheInstanceIsTheLastCreatedUntilItGoes) {
    auto& first = Start({Track("A")});
    EXPECT_EQ(MusicManager::Instance, &first);
    Manager.Register("Other", [](engine::Scene&) {});
    // The empty scene replaces the one holding the manager, and the static Instance must be
    // cleared with it rather than left dangling.
    Manager.LoadScene("Other");
    Manager.Frame(Step);
    EXPECT_EQ(MusicManager::Instance, nullptr);
}

}  // namespace
}  // namespace thornvale
