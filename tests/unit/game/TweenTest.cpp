/*
 * Runs tweens on objects of an empty scene and checks the values they write, how often they
 * complete and what happens when animations meet on one object. A helper call finds or adds a
 * tween for its kind of animation, writes the start value and returns the tween, so that a
 * callback or curve can be set before the next frame moves it. A running animation of the same
 * kind is taken over and other kinds run beside it. A finished tween is removed from its object,
 * so tests that look at one later hold a handle and not a reference.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "game/common/tweens/TweenUnscaled.h"
#include "unit/game/TweenFixture.h"

namespace thornvale {
namespace {

using engine::Vector3;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, MovesAlongTheCurveAndCompletesOnceAtTheEnd) {
    auto& transform = Make().GetTransform();
    int completed = 0;
    auto& tween = Tween::Position(transform, {0, 0, 0}, {10, 0, 0}, 1, true);
    tween.OnComplete = [&] { ++completed; };
    engine::Handle<Tween> running = tween;
    Frames(5);
    EXPECT_NEAR(transform.LocalPosition.x, 5, 1e-4);
    EXPECT_TRUE(running && running->IsRunning());
    // Eleven frames in all for a tween of 1 s: the spare one leaves room for rounding when the
    // float steps of 0.1 are added up.
    Frames(6);
    EXPECT_EQ(transform.LocalPosition, Vector3(10, 0, 0));
    EXPECT_EQ(completed, 1);
    Frames(3);
    EXPECT_EQ(completed, 1);
    // The handle turns empty when the tween is removed, while the plain reference above may no
    // longer be used.
    EXPECT_FALSE(running);
}

TEST_F(TweenTest, ACurveEasesTheProgress) {
    auto& transform = Make().GetTransform();
    // Flat tangents make the smooth step 3t² − 2t³: 0.104 at t = 0.2.
    Tween::Position(transform, {0, 0, 0}, {1, 0, 0}, 1, true).AnimationCurve =
        engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    Frames(2);
    EXPECT_NEAR(transform.LocalPosition.x, 0.104f, 1e-4);
}

TEST_F(TweenTest, ASecondAnimationOfTheSameKindTakesOverWithoutCompletingTheFirst) {
    auto& transform = Make().GetTransform();
    int first = 0;
    int second = 0;
    auto& a = Tween::Position(transform, {0, 0, 0}, {10, 0, 0}, 1, true);
    a.OnComplete = [&] { ++first; };
    Frames(5);
    auto& b = Tween::Position(transform, {0, 5, 0}, 1);
    b.OnComplete = [&] { ++second; };
    // Both names mean one tween, so setting b.OnComplete has replaced the first callback, and
    // first stays 0 even though the tween runs to its end.
    EXPECT_EQ(&a, &b);
    Frames(12);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(transform.LocalPosition, Vector3(0, 5, 0));
}

TEST_F(TweenTest, DifferentKindsRunSideBySide) {
    auto& transform = Make().GetTransform();
    int completed = 0;
    Tween::Position(transform, {0, 0, 0}, {2, 0, 0}, 1, true).OnComplete = [&] { ++completed; };
    // This one ends after 0.5 s while the move goes on to 1 s, so the end of one kind must not
    // stop the other.
    Tween::Scale(transform, 1.0f, 3.0f, 0.5f).OnComplete = [&] { ++completed; };
    Frames(11);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(transform.LocalPosition, Vector3(2, 0, 0));
    EXPECT_EQ(transform.LocalScale, Vector3(3, 3, 3));
}

TEST_F(TweenTest, DurationZeroWritesTheStartAtOnceAndTheEndAtTheNextStage) {
    auto& transform = Make().GetTransform();
    int completed = 0;
    // Even with no duration the end is left to the next frame. If the call completed the tween
    // itself, the callback assigned to its result would come too late and never run.
    Tween::Scale(transform, 2.0f, 4.0f, 0).OnComplete = [&] { ++completed; };
    EXPECT_EQ(transform.LocalScale, Vector3(2, 2, 2));
    Frame(Tick);
    EXPECT_EQ(transform.LocalScale, Vector3(4, 4, 4));
    EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, ScaledTweensStopAtTimeScaleZeroWhileUnscaledOnesRun) {
    auto& transform = Make().GetTransform();
    engine::Time::TimeScale = 0;
    Tween::Scale(transform, 1.0f, 2.0f, 1);
    TweenUnscaled::Position(transform, {0, 0, 0}, {1, 0, 0}, 1, true);
    // During these 1.5 s the scaled tween gains no time at all. It still has its full second ahead
    // when the time scale returns to 1, hence the eleven frames further down.
    Frames(15);
    EXPECT_EQ(transform.LocalScale, Vector3(1, 1, 1));
    EXPECT_EQ(transform.LocalPosition, Vector3(1, 0, 0));
    engine::Time::TimeScale = 1;
    Frames(11);
    EXPECT_EQ(transform.LocalScale, Vector3(2, 2, 2));
}

TEST_F(TweenTest, AVolumeFadeTakesOverARunningOneFromItsNewStart) {
    auto& source = Make().AddComponent<engine::AudioSource>();
    source.SetVolume(1);
    Tween::Volume(source, 0, 1);
    Frames(5);
    float reached = source.Volume();
    // The new fade starts from the volume reached so far, so the call itself causes no audible
    // jump. The loop below keeps the lowest value seen: it would drop under reached if the old
    // fade to 0 were still at work.
    Tween::Volume(source, 0.8f, 1);
    EXPECT_FLOAT_EQ(source.Volume(), reached);
    float lowest = reached;
    for (int i = 0; i < 12; ++i) {
        Frame(Tick);
        lowest = std::min(lowest, source.Volume());
    }
    EXPECT_FLOAT_EQ(lowest, reached);
    EXPECT_FLOAT_EQ(source.Volume(), 0.8f);
}

TEST_F(TweenTest, CommonAndGraphicColourKeepTheCallbackOfTheAnimationTheyTakeOver) {
    auto& object = Make();
    float value = 0;
    int kept = 0;
    Tween::Common(
        object, [&](float v) { value = v; }, 999, 0, 1, 1)
        .OnComplete = [&] { ++kept; };
    Frames(3);
    // No callback is set here, yet kept ends at 1: the first animation was cut off at 0.3 s, and
    // its callback stays on the tween and runs once when the second one finishes.
    Tween::Common(
        object, [&](float v) { value = v; }, 999, 5, 6, 1);
    Frames(11);
    EXPECT_EQ(kept, 1);
    EXPECT_EQ(value, 6);

    // The real-time helper clears it.
    auto& transform = Make("Other").GetTransform();
    int dropped = 0;
    TweenUnscaled::Scale(transform, 2.0f, 1).OnComplete = [&] { ++dropped; };
    Frames(3);
    // The callback of the first call is gone after this takeover, so dropped stays 0 even when the
    // scale reaches 3. Code that takes over a real-time tween has to set its callback again.
    TweenUnscaled::Scale(transform, 3.0f, 1);
    Frames(11);
    EXPECT_EQ(dropped, 0);
}

TEST_F(TweenTest, ASpriteColourTweenTakesOverOnlyASpriteColourTween) {
    auto& object = Make();
    auto& sprite = object.AddComponent<engine::SpriteRenderer>();
    int moved = 0;
    int faded = 0;
    Tween::Position(object.GetTransform(), {0, 0, 0}, {1, 0, 0}, 1, true).OnComplete = [&] { ++moved; };
    Tween::Alpha(sprite, 1, 0, 1).OnComplete = [&] { ++faded; };
    Frames(5);
    // The move and the fade share one object, but only the fade is taken over. The move finishes
    // on its own and counts once, while faded counts once for two colour animations, as the first
    // never completes.
    auto& recolour = Tween::Color(sprite, engine::Color(1, 0, 0, 1), 1);
    recolour.OnComplete = [&] { ++faded; };
    Frames(11);
    EXPECT_EQ(moved, 1);
    EXPECT_EQ(faded, 1);
    EXPECT_EQ(object.GetTransform().LocalPosition, Vector3(1, 0, 0));
    EXPECT_EQ(sprite.Color, engine::Color(1, 0, 0, 1));
}

TEST_F(TweenTest, AFinishedTweenIsRemovedAndTheNextAnimationGetsANewOne) {
    auto& transform = Make().GetTransform();
    auto& first = Tween::Position(transform, {0, 0, 0}, {1, 0, 0}, 0.2f, true);
    // A curve with a single key marks this tween. The next animation is expected to have the
    // default curve with two keys, which shows that settings of a finished tween do not carry
    // over.
    first.AnimationCurve = engine::AnimationCurve({{0, 1, 0, 0}});
    engine::Handle<Tween> finished = first;
    Frames(3);
    EXPECT_FALSE(finished);
    EXPECT_TRUE(transform.GetGameObject().GetComponents<Tween>().empty());
    auto& second = Tween::Scale(transform, 2.0f, 1);
    EXPECT_EQ(second.AnimationCurve.Keys.size(), 2u);
    EXPECT_EQ(transform.GetGameObject().GetComponents<Tween>().size(), 1u);
}

TEST_F(TweenTest, ACompletionMayChainTheNextAnimationOnTheSameTween) {
    auto& transform = Make().GetTransform();
    Tween::Position(transform, {0, 0, 0}, {1, 0, 0}, 0.2f, true).OnComplete = [&] {
        // This runs while the tween is completing. Since finished tweens are removed, the removal
        // has to spare one that its own callback has just started again, or x would stay at 1. Six
        // frames cover both runs of 0.2 s.
        Tween::Position(transform, {2, 0, 0}, 0.2f);
    };
    Frames(6);
    EXPECT_EQ(transform.LocalPosition, Vector3(2, 0, 0));
}

TEST_F(TweenTest, AThrowingCompletionIsLoggedAndTheOtherTweensGoOn) {
    auto& first = Make("First").GetTransform();
    auto& second = Make("Second").GetTransform();
    // The exception must stay within this tween's completion. The second tween still reaches its
    // end, and exactly one logged error shows that the failing callback is not run again on later
    // frames.
    Tween::Scale(first, 2.0f, 0.2f).OnComplete = [] { throw std::runtime_error("broken callback"); };
    Tween::Scale(second, 3.0f, 0.2f);
    Frames(4);
    EXPECT_EQ(second.LocalScale, Vector3(3, 3, 3));
    ASSERT_EQ(Logged.Errors.size(), 1u);
    EXPECT_EQ(Logged.Errors[0], "broken callback");
}

TEST_F(TweenTest, ATweenOfADestroyedObjectIsDropped) {
    auto& object = Make();
    int completed = 0;
    Tween::Scale(object.GetTransform(), 2.0f, 0.2f).OnComplete = [&] { ++completed; };
    // The object goes before the first frame, so the tween must neither complete nor touch the
    // destroyed transform in the frames that follow.
    Scene().Destroy(object);
    Frames(4);
    EXPECT_EQ(completed, 0);
}

}  // namespace
}  // namespace thornvale
