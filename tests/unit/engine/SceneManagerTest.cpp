/*
 * Checks how the scene manager swaps scenes, runs added frame stages and carries on after
 * exceptions. Hooks, routines, stages and builders write to the shared list Recorded, so an
 * expected list spells out a whole frame: starts, updates, routines, stages, then destruction and
 * the building of a requested scene. LoadScene only leaves a request; the active scene changes
 * when the frame ends.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Routine.h"
#include "unit/engine/SceneTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

class SceneManagerTest : public SceneFixture {};

TEST_F(SceneManagerTest, LoadWaitsForTheEndOfTheFrameAndReplacesTheSceneWhole) {
    Manager.Register("Second", [this](Scene& scene) {
        Recorded.push_back("build " + scene.Name());
        scene.CreateObject("New").AddComponent<Probe>("New", Recorded);
    });
    Load([this](Scene& scene) {
        auto& loader = scene.CreateObject("Loader").AddComponent<Probe>("Loader", Recorded);
        scene.CreateObject("Child", &loader.GetTransform()).AddComponent<Probe>("Child", Recorded);
        loader.UpdateAction = [&loader, this] {
            loader.GetGameObject().GetScene().Manager().LoadScene("Second");
            // Started after the load was requested, in the scene about to go. It would be due in
            // the next frame, and the expected lists show that it never runs.
            ExecuteInNextUpdate(loader, [this] { Recorded.push_back("routine of the old scene"); });
        };
        ExecuteInNextUpdate(loader, [this] { Recorded.push_back("routine"); });
    });
    Manager.AddFrameStage("Stage", [this] { Recorded.push_back("stage"); });
    TakeEvents();

    Frame();
    // The old scene still gets its routines and the stage, and is destroyed in full before the new
    // one is built. The new scene's Start waits for the next frame.
    EXPECT_THAT(TakeEvents(), ElementsAre("Loader.Start", "Child.Start", "Loader.Update", "Child.Update", "routine",
                                          "stage", "Loader.OnDisable", "Loader.OnDestroy", "Child.OnDisable",
                                          "Child.OnDestroy", "build Second", "New.Awake", "New.OnEnable"));
    EXPECT_EQ(Manager.ActiveScene()->Name(), "Second");

    Frame();
    // The stage belongs to the manager and not to the scene, so it still runs after the swap.
    EXPECT_THAT(TakeEvents(), ElementsAre("New.Start", "New.Update", "stage"));
}

TEST_F(SceneManagerTest, UnknownSceneIsAClearError) {
    Load([](Scene&) {});
    try {
        Manager.LoadScene("Nowhere");
        FAIL() << "expected an error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Scene not found: Nowhere");
    }
    // A refused request must leave nothing pending, so the frame ends with the same scene.
    Frame();
    EXPECT_EQ(Manager.ActiveScene()->Name(), "Test");
}

TEST_F(SceneManagerTest, ScaledClockRunsOnAcrossSceneLoads) {
    Load([](Scene&) {});
    Manager.Register("Other", [](Scene&) {});
    Frame(0.5f);
    Manager.LoadScene("Other");
    Frame(0.5f);
    Frame(0.5f);
    // Three frames of 0.5 make 1.5; the extra Step and the fourth frame come from the set-up.
    EXPECT_FLOAT_EQ(Time::GameTime(), Step + 1.5f);
    EXPECT_EQ(Time::FrameCount(), 4);
}

TEST_F(SceneManagerTest, StageThatThrowsIsLoggedAndTheFrameGoesOn) {
    GameObject* doomed = nullptr;
    Load([&](Scene& scene) {
        doomed = &scene.CreateObject("Doomed");
        doomed->AddComponent<Probe>("Doomed", Recorded);
    });
    Manager.AddFrameStage("Failing", [&] {
        // Destroying before the throw shows that the flush at the end of the frame still happens
        // after a stage has failed.
        doomed->GetScene().Destroy(*doomed);
        throw std::runtime_error("tween failed");
    });
    Manager.AddFrameStage("Next", [this] { Recorded.push_back("next stage"); });
    TakeEvents();
    Frame();
    EXPECT_THAT(TakeEvents(),
                ElementsAre("Doomed.Start", "Doomed.Update", "next stage", "Doomed.OnDisable", "Doomed.OnDestroy"));
    EXPECT_THAT(Logged.Errors, ElementsAre("tween failed"));
}

TEST_F(SceneManagerTest, BuilderThatThrowsIsLoggedAndKeepsWhatItMade) {
    Load([this](Scene& scene) {
        scene.CreateObject("Made").AddComponent<Probe>("Made", Recorded);
        // The object made before the throw stays and takes part in the next frame like any other.
        throw std::runtime_error("builder failed");
    });
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Made.Awake", "Made.OnEnable", "Made.Start", "Made.Update"));
    EXPECT_THAT(Logged.Errors, ElementsAre("builder failed"));
}

}  // namespace
}  // namespace engine::testing
