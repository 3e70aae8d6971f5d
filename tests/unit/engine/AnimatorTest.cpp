/*
 * Steps an animator through small controllers and checks which state it is in, how far the clip
 * has played and which events it reports. Parameters set by the test feed the conditions of the
 * transitions. An Advance first looks for a transition in each layer, then plays the resulting
 * state for the whole step, which explains the expected times throughout. Most tests use the
 * Fighter controller; the two about events swap in their own, and one test drives the animator
 * through the scene's frame stages instead of calling Advance.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "engine/anim/Animator.h"
#include "unit/engine/SceneTestSupport.h"
#include "unit/support/LogCapture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Mode = AnimatorController::ConditionMode;
using Type = AnimatorController::ParameterType;

// The clips carry only a name, a length, a loop flag and events, which is all that state and
// timing need.
std::shared_ptr<AnimationClip> Clip(std::string name, float length, bool loop,
                                    std::vector<AnimationClip::Event> events = {}) {
    return std::make_shared<AnimationClip>(AnimationClip{std::move(name), length, loop, std::move(events)});
}

// Idle (looping, 1 s), Walk (looping, 1 s), Attack (0.5 s, back to Idle at its end), Hit (from any
// state); an upper-body layer that is empty until Shoot.
std::shared_ptr<AnimatorController> Fighter() {
    auto controller = std::make_shared<AnimatorController>();
    // AttackSpeed starts at 1 so that Attack plays at normal speed until a test changes it; the
    // others start at their type's default.
    controller->Parameters = {{"Walking", Type::Bool},        {"Speed", Type::Float}, {"Stance", Type::Int},
                              {"Attack", Type::Trigger},      {"Hit", Type::Trigger}, {"Shoot", Type::Trigger},
                              {"AttackSpeed", Type::Float, 1}};
    AnimatorController::Layer body{"Body", {}, "Idle", {}};
    body.States = {{"Idle", Clip("Idle", 1, true)},
                   {"Walk", Clip("Walk", 1, true)},
                   {"Run", Clip("Run", 1, true)},
                   {"Crouch", Clip("Crouch", 1, true)},
                   {"Attack", Clip("Attack", 0.5f, false), 1, "AttackSpeed"},
                   {"Hit", Clip("Hit", 0.25f, false)}};
    // An empty source name means any state. A number after the conditions is an exit time in clip
    // lengths: Attack and Hit have no conditions and leave by time alone, once 1.0 is reached.
    body.Transitions = {
        {"Idle", "Walk", {{"Walking", Mode::True}}},
        {"Walk", "Idle", {{"Walking", Mode::False}}},
        {"Walk", "Run", {{"Speed", Mode::Greater, 2}}},
        {"Run", "Walk", {{"Speed", Mode::Less, 2}}},
        {"Idle", "Crouch", {{"Stance", Mode::Equals, 1}}},
        {"Idle", "Attack", {{"Attack", Mode::Trigger}}},
        {"Attack", "Idle", {}, 1.0f},
        {"Hit", "Idle", {}, 1.0f},
        {"", "Hit", {{"Hit", Mode::Trigger}}},
    };
    AnimatorController::Layer upper{"UpperBody", {}, "", {}};
    // The layer names no start state, so it begins in the first one, Empty. Its null clip makes
    // the layer report an empty clip name.
    upper.States = {{"Empty", nullptr}, {"Shoot", Clip("Shoot", 0.5f, false)}};
    upper.Transitions = {{"Empty", "Shoot", {{"Shoot", Mode::Trigger}}}, {"Shoot", "Empty", {}, 1.0f}};
    controller->Layers = {body, upper};
    return controller;
}

class AnimatorTest : public SceneFixture {
protected:
    AnimatorTest() {
        // The scene owns the component; the fixture only keeps a pointer to it, valid while that
        // scene is loaded.
        Load([this](Scene& scene) { animator = &scene.CreateObject("Hero").AddComponent<Animator>(); });
        animator->SetController(Fighter());
        animator->OnEvent = [this](const std::string& event) { Reported.push_back(event); };
    }

    std::string State(int layer = 0) const { return animator->GetCurrentStateName(layer); }

    Animator* animator = nullptr;
    std::vector<std::string> Reported;
};

TEST_F(AnimatorTest, ConditionsOnParametersChooseTheTransition) {
    EXPECT_EQ(State(), "Idle");
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Idle");

    animator->SetBool("Walking", true);
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Walk");
    animator->SetFloat("Speed", 2);  // not greater than 2
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Walk");
    animator->SetFloat("Speed", 2.5f);
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Run");
    animator->SetFloat("Speed", 1);
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Walk");
    animator->SetBool("Walking", false);
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Idle");
    animator->SetInt("Stance", 1);
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Crouch");
    EXPECT_EQ(animator->GetCurrentClipName(0), "Crouch");
    // The step that enters Crouch also plays it: 0.1 s of a 1 s clip. Had the old state used up
    // the step, this would be 0.
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.1f);
}

TEST_F(AnimatorTest, ATriggerWaitsForATransitionThatUsesItAndIsConsumedByIt) {
    animator->SetBool("Walking", true);
    animator->Advance(0.1f);
    animator->SetTrigger("Attack");  // Walk has no attack transition
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Walk");
    animator->SetBool("Walking", false);
    // A layer takes one transition per Advance. This step goes from Walk to Idle, and the waiting
    // trigger starts the attack only in the next one.
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Idle");
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Attack");

    // Consumed: back in Idle the old trigger does not attack again.
    animator->Advance(0.5f);
    // The step before brought Attack to (0.1 + 0.5) / 0.5 = 1.2. The exit time is seen at the
    // start of this one.
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Idle");
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, ExitTimeLeavesOnceTheNormalisedTimeIsReached) {
    animator->SetTrigger("Attack");
    animator->Advance(0.25f);
    EXPECT_EQ(State(), "Attack");
    animator->Advance(0.2f);
    // 0.25 + 0.2 = 0.45 s of a 0.5 s clip is 0.9, just short of the exit time.
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.9f);
    animator->Advance(0.1f);
    // The time is now 0.55 / 0.5 = 1.1, but the check ran before the step was played, so the state
    // changes one Advance later.
    EXPECT_EQ(State(), "Attack");
    EXPECT_GE(animator->GetNormalizedTime(0), 1.0f);
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Idle");
}

TEST_F(AnimatorTest, AnyStateReachesEveryStateButDoesNotRestartItsOwnTarget) {
    animator->SetBool("Walking", true);
    animator->Advance(0.1f);
    animator->SetTrigger("Hit");
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Hit");
    // 0.1 s of the 0.25 s clip is 0.4.
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.4f);

    animator->SetTrigger("Hit");  // already in Hit: left set
    animator->Advance(0.1f);
    // 0.8 shows that Hit played on; a restart would have given 0.4 again.
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.8f);
    animator->Advance(0.1f);
    // The step before reached 0.3 / 0.25 = 1.2, so this one leaves for Idle. The trigger set
    // during Hit is still waiting and is not used by the exit.
    animator->Advance(0.1f);
    EXPECT_EQ(State(), "Idle");
    animator->Advance(0.1f);  // out of Hit, the pending trigger hits again
    EXPECT_EQ(State(), "Hit");
}

TEST_F(AnimatorTest, TheSecondLayerPlaysOverTheFirstOnItsOwn) {
    animator->SetBool("Walking", true);
    animator->Advance(0.1f);
    EXPECT_EQ(animator->LayerCount(), 2);
    EXPECT_EQ(State(1), "Empty");
    EXPECT_EQ(animator->GetCurrentClipName(1), "");

    animator->SetTrigger("Shoot");
    animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentClipName(0), "Walk");
    EXPECT_EQ(animator->GetCurrentClipName(1), "Shoot");
    // Shoot needs about five steps of 0.1 s to reach its end and one more to leave; eight leave
    // room for rounding.
    for (int i = 0; i < 8; ++i) animator->Advance(0.1f);
    EXPECT_EQ(animator->GetCurrentClipName(1), "");
    EXPECT_EQ(animator->GetCurrentClipName(0), "Walk");
    // A layer index past the last gives an empty name, not an error.
    EXPECT_EQ(animator->GetCurrentClipName(2), "");
}

TEST_F(AnimatorTest, TheSpeedParameterAndTheAnimatorSpeedScalePlayback) {
    animator->SetFloat("AttackSpeed", 2);
    animator->SetTrigger("Attack");
    animator->Advance(0.1f);
    // 0.1 s at double speed is 0.2 s of a 0.5 s clip, so 0.4.
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.4f);
    animator->Speed = 0.5f;
    animator->Advance(0.1f);
    // Both speeds multiply: 0.1 · 2 · 0.5 = 0.1 s of the clip, which adds 0.2.
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.6f);
    animator->SetFloat("AttackSpeed", -3);  // counts as stopped, never as backwards
    animator->Advance(0.1f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.6f);
}

TEST_F(AnimatorTest, EventsArriveOncePerPassAcrossLoopWrapsAndLargeSteps) {
    auto controller = std::make_shared<AnimatorController>();
    // The events of Walk are listed out of time order on purpose of the check: they must be
    // reported by time, not by position in the list.
    controller->Layers = {{"Body",
                           {{"Walk", Clip("Walk", 1, true, {{0.5f, "StepRight"}, {0, "StepLeft"}})},
                            {"Die", Clip("Die", 1, false, {{0.25f, "Fall"}, {1, "Land"}})}},
                           "Walk",
                           {{"Walk", "Die", {{"Dead", Mode::True}}}}}};
    controller->Parameters = {{"Dead", Type::Bool}};
    animator->SetController(controller);

    // A step reports the events after its start time up to and including its end time. The very
    // first step also includes time 0, which would otherwise be missed.
    animator->Advance(0.25f);  // the event at 0 belongs to the start
    animator->Advance(0.25f);  // ends exactly on 0.5
    animator->Advance(0.25f);  // starts at 0.5: not again
    EXPECT_THAT(Reported, ElementsAre("StepLeft", "StepRight"));
    Reported.clear();
    animator->Advance(0.25f);  // reaches 1.0: the next pass's 0
    EXPECT_THAT(Reported, ElementsAre("StepLeft"));
    Reported.clear();
    // The event at 1.0 was reported by the step that ended there, so this one begins with 1.5.
    animator->Advance(2.3f);  // 1.0 to 3.3: passes at 1.5, 2, 2.5, 3
    EXPECT_THAT(Reported, ElementsAre("StepRight", "StepLeft", "StepRight", "StepLeft"));
    Reported.clear();

    animator->SetBool("Dead", true);
    // The step is five clip lengths long, yet the time does not wrap: Land at the very end is
    // still reported, and the second step adds nothing.
    animator->Advance(5);  // a clip that does not loop reports each event once
    animator->Advance(5);
    EXPECT_THAT(Reported, ElementsAre("Fall", "Land"));
}

TEST_F(AnimatorTest, AThrowingEventHandlerIsLoggedAndTheNextEventStillArrives) {
    animator->OnEvent = [this](const std::string& event) {
        // Recorded before the throw, so the list shows the arrivals even when the handler fails.
        Reported.push_back(event);
        if (event == "StepLeft") throw std::runtime_error("Broken handler");
    };
    auto controller = std::make_shared<AnimatorController>();
    controller->Layers = {{"Body", {{"Walk", Clip("Walk", 1, true, {{0, "StepLeft"}, {0.5f, "StepRight"}})}}}};
    animator->SetController(controller);
    animator->Advance(1);
    // One step of a whole clip length covers 0, 0.5 and the next pass's 0. StepLeft throws both
    // times, hence two logged errors.
    EXPECT_THAT(Reported, ElementsAre("StepLeft", "StepRight", "StepLeft"));
    EXPECT_THAT(Logged.Errors, ElementsAre("Broken handler", "Broken handler"));
}

TEST_F(AnimatorTest, TheStageAdvancesOnTheScaledClock) {
    Manager.AddFrameStage("animators", [this] { Animator::AdvanceAll(*Manager.ActiveScene()); });
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.25f);
    // At scale 0 the frame still runs, but the scaled time step is 0.
    Time::TimeScale = 0;
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.25f);
    Time::TimeScale = 1;
    // The clock runs again here, so only the disabled component can be what holds the time still.
    animator->SetEnabled(false);
    Frame(0.25f);
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.25f);
    animator->SetEnabled(true);
    Frame(0.25f);
    // Enabling goes on from the kept 0.25 rather than starting the state over.
    EXPECT_FLOAT_EQ(animator->GetNormalizedTime(0), 0.5f);
}

TEST_F(AnimatorTest, AnUnknownParameterIsWarnedAboutOnce) {
    testsupport::LogCapture log;
    animator->SetBool("Flying", true);
    animator->SetBool("Flying", true);
    EXPECT_FALSE(animator->GetBool("Flying"));
    // The second SetBool and the GetBool add no line. The read falls back to false, and a warning
    // does not count as an error.
    EXPECT_THAT(log.Lines, ElementsAre("Warning: Animator of 'Hero' has no parameter 'Flying' of that type."));
    EXPECT_THAT(Logged.Errors, IsEmpty());
}

}  // namespace
}  // namespace engine::testing
