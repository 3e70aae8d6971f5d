/*
 * Runs coroutines owned by components frame by frame and checks when they resume, in what order,
 * and what ends them. Probe hooks, routines and delayed actions append to the one list Recorded,
 * so the order of its entries shows when each step ran against the others. A test usually calls
 * TakeEvents to drop the entries of the set-up, advances with Frame, then compares what was added;
 * errors are read from Logged.Errors.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "unit/engine/SceneTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::AllOf;
using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::Not;

class RoutineTest : public SceneFixture {
protected:
    // A scene with one active object carrying a probe, loaded and started.
    Probe& Owner(const std::string& name = "Owner") {
        // The scene is loaded for the first owner only, so later calls in a test add their objects
        // to the same scene.
        if (!Manager.ActiveScene()) Load([](Scene&) {});
        auto& probe = Manager.ActiveScene()->CreateObject(name).AddComponent<Probe>(name, Recorded);
        return probe;
    }

    std::function<void()> Note(std::string event) {
        // The text is captured by value because the action runs frames later, when the argument is
        // long gone.
        return [this, event] { Recorded.push_back(event); };
    }
};

// Sets a flag when its routine frame is destroyed.
struct FrameGuard {
    bool* Destroyed;
    ~FrameGuard() { *Destroyed = true; }
};

// The coroutine frame keeps references to both arguments, so they must outlive it. The guard is a
// local of that frame: it is destroyed when the routine finishes and also when the frame is
// destroyed while suspended.
Routine Steps(Events& events, bool& frameDestroyed) {
    FrameGuard guard{&frameDestroyed};
    events.push_back("begin");
    co_await NextFrame();
    events.push_back("after frame");
    co_await Seconds(1);
    events.push_back("after second");
}

TEST_F(RoutineTest, RunsAtOnceUpToItsFirstWaitThenFromLaterFrames) {
    auto& owner = Owner();
    // Drops the Awake and OnEnable entries made when the probe was added.
    TakeEvents();
    bool frameDestroyed = false;
    owner.StartRoutine(Steps(Recorded, frameDestroyed));
    EXPECT_THAT(TakeEvents(), ElementsAre("begin"));

    Frame(0.5f);
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Start", "Owner.Update", "after frame"));
    // The one-second wait began in the frame before, so this half second falls short and the next
    // one completes it.
    Frame(0.5f);
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update"));
    Frame(0.5f);
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update", "after second"));
    EXPECT_TRUE(frameDestroyed);
}

TEST_F(RoutineTest, ScaledWaitsPauseAtTimeScaleZeroWhileRealWaitsRun) {
    auto& owner = Owner();
    // The lambda captures nothing and takes the list as a parameter on purpose. The closure is a
    // temporary that dies at the end of this statement, so a resumed coroutine could not use its
    // captures, while parameters are kept in the coroutine frame.
    owner.StartRoutine([](Events& events) -> Routine {
        co_await Seconds(1);
        events.push_back("scaled");
    }(Recorded));
    owner.StartRoutine([](Events& events) -> Routine {
        co_await RealSeconds(1);
        events.push_back("real");
    }(Recorded));
    Frame();
    TakeEvents();

    Time::TimeScale = 0;
    for (int i = 0; i < 8; ++i) Frame(0.5f);
    EXPECT_THAT(TakeEvents(), AllOf(Contains("real"), Not(Contains("scaled"))));
    // Game time stands still through the eight frames, at the two Steps that passed before the
    // pause.
    EXPECT_FLOAT_EQ(Time::GameTime(), 2 * Step);

    Time::TimeScale = 1;
    // One Step of the scaled second had passed before the pause. Adding 0.5 does not complete it;
    // the 0.25 after that does.
    Frame(0.5f);
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update"));
    Frame(0.25f);
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update", "scaled"));
}

Routine WaitOpen(Events& events, bool& open) {
    // The predicate reads the caller's variable afresh on each check, so that variable must live
    // as long as the wait.
    co_await Until([&open] { return open; });
    events.push_back("opened");
}

TEST_F(RoutineTest, UntilResumesInTheFirstFrameItHoldsButNeverTheFrameItWasAwaited) {
    auto& owner = Owner();
    bool open = true;
    bool started = false;
    owner.UpdateAction = [&] {
        // The exchange makes the first update start the routine and later ones skip it.
        if (!std::exchange(started, true)) owner.StartRoutine(WaitOpen(Recorded, open));
    };
    TakeEvents();
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Start", "Owner.Update"));
    // The condition held when it was awaited but no longer does at the first check, so the routine
    // goes on waiting: an earlier true is not remembered.
    open = false;
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update"));
    open = true;
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update", "opened"));
}

TEST_F(RoutineTest, DueEntriesRunByDueTimeThenStartOrder) {
    auto& owner = Owner();
    Frame();
    ExecuteIn(owner, Note("0.3"), 0.3f);
    ExecuteInNextUpdate(owner, Note("next frame"));
    ExecuteIn(owner, Note("0.1 first"), 0.1f);
    ExecuteIn(owner, Note("0.1 second"), 0.1f);
    TakeEvents();
    // Half a second makes all the delays due in one pass. The next-frame entry comes after the
    // timed ones, although it was started before two of them.
    Frame(0.5f);
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update", "0.1 first", "0.1 second", "0.3", "next frame"));
}

TEST_F(RoutineTest, EntryStartedDuringThePassWaitsForTheNextFrame) {
    auto& owner = Owner();
    Frame();
    ExecuteInNextUpdate(owner, [&] {
        Recorded.push_back("outer");
        // A delay of 0 is due at once, yet the entry is left for the next pass. An action that
        // keeps restarting itself therefore cannot hold up a frame for ever.
        ExecuteIn(owner, Note("inner"), 0);
    });
    TakeEvents();
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update", "outer"));
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update", "inner"));
}

struct CancelCase {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* Name;
    std::function<void(Probe& owner)> Cancel;
};

class RoutineCancelTest : public RoutineTest, public ::testing::WithParamInterface<CancelCase> {};

TEST_P(RoutineCancelTest, ActionNeverRunsAndTheFrameIsDestroyed) {
    auto& owner = Owner();
    Frame();
    ExecuteIn(owner, Note("action"), 1);
    bool frameDestroyed = false;
    owner.StartRoutine(Steps(Recorded, frameDestroyed));
    // Takes the routine past its first wait, so that it is cancelled while suspended in the
    // one-second wait.
    Frame();
    GetParam().Cancel(owner);
    // Checked before another frame runs: cancelling destroys the coroutine frame at once, not at
    // the end of the frame.
    EXPECT_TRUE(frameDestroyed);
    for (int i = 0; i < 8; ++i) Frame();
    EXPECT_THAT(Recorded, AllOf(Not(Contains("action")), Not(Contains("after second"))));
}

INSTANTIATE_TEST_SUITE_P(
    Cancellations, RoutineCancelTest,
    ::testing::Values(CancelCase{"Deactivated",
                                 [](Probe& owner) {
                                     // Switching back on at once shows that the routines ended
                                     // rather than paused.
                                     owner.GetGameObject().SetActive(false);
                                     owner.GetGameObject().SetActive(true);
                                 }},
                      CancelCase{"ParentDeactivated",
                                 [](Probe& owner) {
                                     auto& parent = owner.GetGameObject().GetScene().CreateObject("Parent");
                                     parent.SetActive(false);
                                     // The owner's own flag stays on; it goes inactive through its
                                     // new parent, and moving it out again does not bring the
                                     // routines back.
                                     owner.GetTransform().SetParent(&parent.GetTransform());
                                     owner.GetTransform().SetParent(nullptr);
                                 }},
                      CancelCase{"Destroyed",
                                 [](Probe& owner) { owner.GetGameObject().GetScene().Destroy(owner.GetGameObject()); }},
                      CancelCase{"AllStopped", [](Probe& owner) { owner.StopAllRoutines(); }}),
    [](const auto& test) { return std::string(test.param.Name); });

TEST_F(RoutineTest, StopRoutineStopsOnlyThatRoutine) {
    auto& owner = Owner();
    Frame();
    auto stopped = ExecuteIn(owner, Note("stopped"), 0.1f);
    ExecuteIn(owner, Note("kept"), 0.1f);
    owner.StopRoutine(stopped);
    Frame();
    EXPECT_THAT(Recorded, AllOf(Contains("kept"), Not(Contains("stopped"))));
}

TEST_F(RoutineTest, OwnerDeactivatedEarlierInTheSamePassNeverResumes) {
    auto& first = Owner("First");
    auto& second = Owner("Second");
    Frame();
    Handle<GameObject> target = second.GetGameObject();
    // Both entries fall due in the same pass. The earlier one switches off the owner of the later,
    // which must then be skipped although it was already due.
    ExecuteIn(
        first, [target] { target->SetActive(false); }, 0.1f);
    ExecuteIn(second, Note("second"), 0.2f);
    Frame();
    EXPECT_THAT(Recorded, Not(Contains("second")));
}

TEST_F(RoutineTest, RoutineStoppingItselfEndsAtItsNextWait) {
    auto& owner = Owner();
    Frame();
    RoutineHandle self;
    self = owner.StartRoutine([](Events& events, Probe& probe, RoutineHandle& running) -> Routine {
        // Lets StartRoutine return first, so that the handle read below has been assigned by the
        // time the routine resumes.
        co_await NextFrame();
        probe.StopRoutine(running);
        // Stopping a running routine does not cut it off here; it runs on to its next wait and is
        // not resumed from there.
        events.push_back("after stop");
        co_await NextFrame();
        events.push_back("resumed");
    }(Recorded, owner, self));
    TakeEvents();
    Frame();
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update", "after stop", "Owner.Update"));
}

TEST_F(RoutineTest, ExceptionInARoutineIsLoggedAndOthersRun) {
    auto& owner = Owner();
    Frame();
    ExecuteInNextUpdate(owner, [] { throw std::runtime_error("Item params missed: 12"); });
    ExecuteInNextUpdate(owner, Note("after"));
    owner.StartRoutine([]() -> Routine {
        throw std::logic_error("before the first wait");
        // Never reached, but without a co_ keyword in its body the lambda would not be a
        // coroutine.
        co_return;
    }());
    TakeEvents();
    Frame();
    EXPECT_THAT(TakeEvents(), ElementsAre("Owner.Update", "after"));
    // The routine started last is logged first, because it throws while being started and the
    // other throws in the next frame.
    EXPECT_THAT(Logged.Errors, ElementsAre("before the first wait", "Item params missed: 12"));
}

TEST_F(RoutineTest, UntilWhosePredicateThrowsIsLoggedAndEnds) {
    auto& owner = Owner();
    owner.StartRoutine([](Events& events) -> Routine {
        co_await Until([]() -> bool { throw std::runtime_error("bad predicate"); });
        events.push_back("resumed");
    }(Recorded));
    Frame();
    Frame();
    // One entry after two frames: a predicate that threw is not asked again.
    EXPECT_THAT(Logged.Errors, ElementsAre("bad predicate"));
    EXPECT_THAT(Recorded, Not(Contains("resumed")));
}

TEST_F(RoutineTest, InactiveOwnerStartsNothing) {
    auto& owner = Owner();
    owner.GetGameObject().SetActive(false);
    ExecuteInNextUpdate(owner, Note("action"));
    Frame();
    EXPECT_THAT(Recorded, Not(Contains("action")));
    // The refusal is logged and not thrown, so the caller carries on.
    EXPECT_THAT(Logged.Errors, ElementsAre("A routine cannot start on 'Owner': the object is inactive."));
}

}  // namespace
}  // namespace engine::testing
