/*
 * Plays the humanoid clips from the kits resources through a real Animator in steps of 1/60 s, and
 * checks which states it passes through and which events it reports when. The fixture loads the
 * rig, then the clip set that needs it, and gives the set's controller to an Animator in a scene.
 * Each reported event is stored with the fixture's clock, which Run moves on. Layer 0 holds the
 * body and layer 1 the actions, so a finished action shows as layer 1 back in "Empty". Tests that
 * play several clips clear the events between them.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <tuple>
#include <utility>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/kits/CharacterAnimations.h"
#include "unit/engine/SceneTestSupport.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;
using ::testing::Pair;

// The animation set the game ships, played by an Animator as the battle plays it.
class HumanoidAnimationsTest : public SceneFixture {
protected:
    // The order matters: the clip set is read against the rig, and Load has to fill the animator
    // pointer before the controller and the event callback can be set on it.
    HumanoidAnimationsTest() {
        rig = CharacterRig::FromJson(*Resources::LoadText("kits/Humanoid.json"));
        set = CharacterAnimations::FromJson(*Resources::LoadText("kits/HumanoidAnimations.json"), rig);
        Load([this](Scene& scene) { animator = &scene.CreateObject("Hero").AddComponent<Animator>(); });
        animator->SetController(set->Controller);
        animator->OnEvent = [this](const std::string& event) { events.emplace_back(event, clock); };
    }

    // Frames of 1/60 s for the given seconds; events carry the time they were reported at.
    void Run(float seconds) {
        // The half rounds to the nearest frame, so a product just under a whole number loses none:
        // 1/60 s gives one frame, 0.1 s gives six. The clock moves after Advance, so an event is
        // stamped with the start of its frame. One due at 0.21 s falls in the frame from 0.2 to
        // 0.217 and is stored as 0.2, hence the tolerance of one frame in the tests.
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) {
            animator->Advance(1.0f / 60);
            clock += 1.0f / 60;
        }
    }

    // Gives the first event of that name, or -1 when the clip has none; the clock starts at 0, so
    // no stored time comes near that and the comparison fails. The clip itself must exist, as the
    // result of Find is used unchecked.
    float EventTime(const std::string& clip, const std::string& event) const {
        for (const auto& e : set->Find(clip)->Clip->Events)
            if (e.Name == event) return e.Time;
        return -1;
    }

    CharacterRig rig;
    std::shared_ptr<const CharacterAnimations> set;
    Animator* animator = nullptr;
    std::vector<std::pair<std::string, float>> events;
    float clock = 0;
};

TEST_F(HumanoidAnimationsTest, ActionsPlayOnTheSecondLayerOverTheBody) {
    // The enemies' moveset and the hero selection read layer 1: attacks and the idle play there.
    for (const char* clip :
         {"Slash1H", "Slash2H", "Stab", "HeavySlash1H", "HeavySlash2H", "FastStab", "Shot", "Attack"}) {
        EXPECT_EQ(set->LayerOf(clip), 1) << clip;
        EXPECT_TRUE(set->IsAction(clip)) << clip;
    }
    // A charge keeps the hero free: its own flag says it is charging.
    for (const char* clip : {"ChargeHold", "ChargeRelease", "BowCharge", "BowRelease"}) {
        EXPECT_EQ(set->LayerOf(clip), 1) << clip;
        EXPECT_FALSE(set->IsAction(clip)) << clip;
    }
    EXPECT_EQ(animator->GetCurrentStateName(1), "Empty");
    animator->Play("Idle", 1);
    EXPECT_EQ(animator->GetCurrentClipName(1), "Idle");
    for (const char* clip : {"Ready", "Run", "Evade", "Recoil", "Death", "BlockShield", "BlockWeapon"})
        EXPECT_EQ(set->LayerOf(clip), 0) << clip;
}

// Seen from the front or the back a side's stride would only swing the legs in depth: the stance,
// the idle, the walk and the run have clips of their own there, timed as the side's, in which the
// feet take turns to lift.
TEST_F(HumanoidAnimationsTest, TheFrontAndBackViewsLiftTheFeetInTurnAsTheyWalkAndRun) {
    const int near = rig.FindBone("FootNear"), far = rig.FindBone("FootFar");
    for (CharacterView view : {CharacterView::Front, CharacterView::Back}) {
        for (const char* name : {"Ready", "Idle", "Walk", "Run"}) {
            const CharacterClip* own = set->Find(name, view);
            // Pointers are compared here: a view that merely shared the side's clip would fail,
            // even though its length and loop flag agree.
            ASSERT_NE(own, set->Find(name)) << name;
            EXPECT_EQ(own->Clip->Length, set->Find(name)->Clip->Length) << name;
            EXPECT_EQ(own->Clip->Loop, set->Find(name)->Clip->Loop) << name;
        }
        // The two numbers are times in seconds within the clip: one where the far foot is up, one
        // where the near foot is. In the walk that is 0.2 and 0.65.
        for (auto [name, farUp, nearUp] : {std::tuple{"Walk", 0.2f, 0.65f}, {"Run", 0.13f, 0.41f}}) {
            auto heights = [&](float time) {
                // One delta for each bone of the rig, as Pose combines them with the view's rest.
                // The heights come back near foot first, then far, and both bindings below rely on
                // that order.
                std::vector<BoneDelta> deltas(rig.BoneNames.size());
                set->Find(name, view)->Sample(time, deltas);
                std::vector<Affine2> bones;
                rig.Pose(view, deltas, bones);
                return std::pair{bones[near].Origin.y, bones[far].Origin.y};
            };
            const auto [nearAtFar, farAtFar] = heights(farUp);
            EXPECT_GT(farAtFar - nearAtFar, 0.03f) << name;
            const auto [nearAtNear, farAtNear] = heights(nearUp);
            EXPECT_GT(nearAtNear - farAtNear, 0.03f) << name;
        }
    }
}

TEST_F(HumanoidAnimationsTest, EveryClipTheBattleAsksForIsThere) {
    // The other tests use what Find returns without a null check, so a clip missing from the set
    // is reported by name here.
    for (const char* clip :
         {"Ready",         "Idle",         "Run",          "Walk",        "Slash1H",     "Slash2H",
          "Stab",          "HeavySlash1H", "HeavySlash2H", "FastStab",    "Shot",        "ChargeHold",
          "ChargeRelease", "BowCharge",    "BowRelease",   "BlockShield", "BlockWeapon", "Evade",
          "Recoil",        "Death",        "Dance",        "Attack"})
        EXPECT_NE(set->Find(clip), nullptr) << clip;
}

TEST_F(HumanoidAnimationsTest, EveryStrikeSlashesOnceThenHitsOnceAndReturnsToTheStance) {
    for (const char* clip : {"Slash1H", "Slash2H", "Stab", "HeavySlash1H", "HeavySlash2H", "FastStab"}) {
        SCOPED_TRACE(clip);
        events.clear();
        clock = 0;
        animator->Play(clip, set->LayerOf(clip));
        // The extra 0.2 s lets the layer get back to "Empty" after the clip's last frame.
        Run(set->Find(clip)->Clip->Length + 0.2f);
        // The list must match whole, so a second slash or hit fails too. It is an ASSERT because
        // the lines below index both entries.
        ASSERT_THAT(events, ElementsAre(Pair("Slash", ::testing::_), Pair("Hit", ::testing::_)));
        EXPECT_NEAR(events[0].second, EventTime(clip, "Slash"), 1.0f / 60);
        EXPECT_NEAR(events[1].second, EventTime(clip, "Hit"), 1.0f / 60);
        EXPECT_EQ(animator->GetCurrentStateName(1), "Empty");
        EXPECT_EQ(animator->GetCurrentStateName(0), "Ready");
    }
}

TEST_F(HumanoidAnimationsTest, SkillsAndCustomAttacksPlayOnTheirTriggersAndStrikeOnce) {
    struct Case {
        const char* Trigger;
        const char* Clip;
        std::vector<std::string> Events;
    };
    // The skills slash and land; a goblin's own attacks only slash (their effects land by themselves).
    const Case cases[] = {{"PowerSlash1H", "PowerSlash1H", {"Slash", "Hit"}},
                          {"MortalBlow", "MortalBlow", {"Slash", "Hit"}},
                          {"TripleStab", "TripleStab", {"Slash", "Hit"}},
                          {"Attack", "Attack", {"Slash"}},
                          {"Shot", "CustomShot", {"Slash"}},
                          {"Cast", "Cast", {"Slash"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Trigger);
        events.clear();
        animator->SetTrigger(c.Trigger);
        // One frame lets the trigger take effect, so that the state can be read while the clip is
        // still playing. The clip's name may differ from the trigger's: "Shot" leads to
        // "CustomShot".
        Run(1.0f / 60);
        EXPECT_EQ(animator->GetCurrentStateName(1), c.Clip);
        EXPECT_TRUE(set->IsAction(c.Clip));
        Run(set->Find(c.Clip)->Clip->Length + 0.2f);
        std::vector<std::string> names;
        for (const auto& [name, at] : events) names.push_back(name);
        EXPECT_EQ(names, c.Events);
        EXPECT_EQ(animator->GetCurrentStateName(1), "Empty");
    }
}

TEST_F(HumanoidAnimationsTest, AnEvasionHoldsOnTheBodyWhileADodgePlaysOverIt) {
    animator->Play("Evasion", 0);
    animator->Play("Dodge", 1);
    Run(set->Find("Dodge")->Clip->Length + 0.2f);
    // The dodge strikes nothing and ends; the evasion is held until stopped.
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(animator->GetCurrentStateName(1), "Empty");
    EXPECT_EQ(animator->GetCurrentStateName(0), "Evasion");
    EXPECT_FALSE(set->IsAction("Dodge"));
}

TEST_F(HumanoidAnimationsTest, TheSpeedParameterPlaysAStrikeFasterWithItsEventsOncePerPass) {
    animator->SetFloat("Speed", 2);
    const float slash = EventTime("Slash1H", "Slash");
    animator->Play("Slash1H", 1);
    // Half a second is 30 frames, so the second pass starts with the clock at 0.5. Four events
    // mean a slash and a hit from each pass; entries 0 and 2 are the slashes.
    Run(0.5f);
    animator->Play("Slash1H", 1);
    Run(0.5f);
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].first, "Slash");
    EXPECT_NEAR(events[0].second, slash / 2, 1.0f / 60);
    EXPECT_EQ(events[2].first, "Slash");
    EXPECT_NEAR(events[2].second, 0.5f + slash / 2, 1.0f / 60);

    // At 0.7 it takes longer, the stance comes later.
    events.clear();
    clock = 0;
    animator->SetFloat("Speed", 0.7f);
    animator->Play("Slash1H", 1);
    // At speed 0.7 a slash set at 0.21 s would come at 0.3 s. The run stops 0.05 s short of that
    // moment, where nothing may have been reported, and the next 0.1 s carries it past.
    Run(slash / 0.7f - 0.05f);
    EXPECT_TRUE(events.empty());
    Run(0.1f);
    ASSERT_EQ(events.size(), 1u);
    EXPECT_NEAR(events[0].second, slash / 0.7f, 1.0f / 60);
}

TEST_F(HumanoidAnimationsTest, AChargeHoldsUntilReleasedThenStrikes) {
    animator->SetTrigger("Charge");
    // A full second without "Release" shows that the hold neither ends by itself nor strikes.
    Run(1);
    EXPECT_EQ(animator->GetCurrentStateName(1), "ChargeHold");
    EXPECT_TRUE(events.empty());
    animator->SetTrigger("Release");
    Run(1);
    EXPECT_THAT(events, ElementsAre(Pair("ChargeRelease", ::testing::_), Pair("Hit", ::testing::_)));
    EXPECT_EQ(animator->GetCurrentStateName(1), "Empty");

    // A bow draws and looses instead; held past its length the charge lets go of itself.
    events.clear();
    animator->SetInt("WeaponType", 3);
    animator->SetTrigger("Charge");
    Run(0.1f);
    EXPECT_EQ(animator->GetCurrentStateName(1), "BowCharge");
    // With the 0.1 s already run, this goes past the clip's end. No "Release" trigger is set this
    // time, so the event comes from the charge running out.
    Run(set->Find("BowCharge")->Clip->Length);
    EXPECT_THAT(events, ElementsAre(Pair("Release", ::testing::_)));
}

TEST_F(HumanoidAnimationsTest, ABowShotLoosesItsArrowOnce) {
    // Play starts the state by its own name, which is how this "Shot" differs from the trigger of
    // the same name that leads to "CustomShot".
    animator->Play("Shot", 1);
    Run(1.2f);
    ASSERT_THAT(events, ElementsAre(Pair("Shot", ::testing::_)));
    EXPECT_NEAR(events[0].second, EventTime("Shot", "Shot"), 1.0f / 60);
}

}  // namespace
}  // namespace engine::testing
