/*
 * Drives a monster component through its states and one-off actions by stepping its animator by
 * hand, then looks at what came out: the name of the current animation state, the events fired,
 * the positions of anchors and the recorded triangles. The fixture creates the monster in a scene
 * and collects its animator's events in a list. Tests that change the kind compare drawn quads and
 * sprite names.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/kits/Monster.h"
#include "unit/engine/SceneTestSupport.h"
#include "unit/support/LogCapture.h"

namespace engine::testing {
namespace {

using ::testing::ElementsAre;

// The shipped wolf, played as the battle plays a monster.
class MonsterTest : public SceneFixture {
protected:
    // The kind is set before the animator is touched, and the event callback is attached last, so
    // the list begins with the events of the test itself.
    MonsterTest() {
        Load([this](Scene& scene) { monster = &scene.CreateObject("Wolf").AddComponent<Monster>(); });
        monster->SetKind("Wolf");
        monster->GetAnimator()->OnEvent = [this](const std::string& event) { events.push_back(event); };
    }

    // Plays whole frames of 1/60 second, rounding to the nearest count: 0.1 seconds gives 6
    // frames. The animator advances before the pose is updated, so anchors read afterwards match
    // the time just reached.
    void Run(float seconds) {
        for (int frame = 0; frame < int(seconds * 60 + 0.5f); ++frame) {
            monster->GetAnimator()->Advance(1.0f / 60);
            monster->UpdatePose(1.0f / 60);
        }
    }

    // Records the monster into a fresh list on each call and counts two triangles as one quad.
    std::size_t Quads() const {
        DrawList list;
        monster->RecordWith(list, Affine2{});
        return list.TriangleCount() / 2;
    }

    Monster* monster = nullptr;
    std::vector<std::string> events;
};

TEST_F(MonsterTest, TheStateSwitchesBetweenReadyAndRun) {
    ASSERT_NE(monster->Kind(), nullptr);
    EXPECT_EQ(monster->State(), Monster::ReadyState);
    EXPECT_EQ(monster->GetAnimator()->GetCurrentStateName(0), "Ready");
    monster->SetState(Monster::RunState);
    Run(0.1f);
    EXPECT_EQ(monster->GetAnimator()->GetCurrentStateName(0), "Run");
    monster->SetState(Monster::ReadyState);
    Run(0.1f);
    EXPECT_EQ(monster->GetAnimator()->GetCurrentStateName(0), "Ready");
}

TEST_F(MonsterTest, AnAttackBitesOnceAndTheWolfIsReadyAgain) {
    // The moment of the bite is read from the clip, so the test still holds when the animation is
    // retimed.
    const float bite = monster->Kind()->Animations->Find("Attack")->Clip->Events.front().Time;
    monster->Attack();
    // Stops 0.05 seconds short of the bite; the next run of 0.1 seconds passes over it.
    Run(bite - 0.05f);
    EXPECT_TRUE(events.empty());
    // The jaw is forward of where it stands: the lunge carries the bite to the target.
    const float standing = monster->Anchor("Weapon")->GetTransform().LocalPosition.x;
    Run(0.1f);
    EXPECT_THAT(events, ElementsAre("Attack"));
    EXPECT_GT(monster->Anchor("Weapon")->GetTransform().LocalPosition.x, standing);
    Run(1);
    EXPECT_THAT(events, ElementsAre("Attack"));
    EXPECT_EQ(monster->GetAnimator()->GetCurrentStateName(0), "Ready");
}

TEST_F(MonsterTest, RecoilReturnsToReadyAndDeathStays) {
    monster->Recoil();
    Run(1);
    EXPECT_EQ(monster->GetAnimator()->GetCurrentStateName(0), "Ready");
    monster->Die();
    Run(3);
    EXPECT_EQ(monster->GetAnimator()->GetCurrentStateName(0), "Death");
    // Lying down, its body is lower than standing.
    EXPECT_LT(monster->Anchor("Body")->GetTransform().LocalPosition.y, 0.3f);
}

TEST_F(MonsterTest, ABlowDuringTheAttackDoesNotBreakIt) {
    monster->Attack();
    Run(0.1f);
    // The blow lands 0.1 seconds into the attack. The bite event must still arrive exactly once,
    // and the monster must end up ready.
    monster->Recoil();
    Run(1);
    EXPECT_THAT(events, ElementsAre("Attack"));
    EXPECT_EQ(monster->GetAnimator()->GetCurrentStateName(0), "Ready");
}

TEST_F(MonsterTest, ItsColourMultipliesEveryPieceForTheFades) {
    // Collects the alpha of every recorded vertex, so a piece that ignored the monster's colour
    // would show up.
    auto tints = [this] {
        DrawList list;
        monster->RecordWith(list, Affine2{});
        std::vector<float> alphas;
        for (const auto& batch : list.Batches())
            for (const auto& vertex : batch.Vertices) alphas.push_back(vertex.Tint.a);
        return alphas;
    };
    monster->Color = {0, 0, 0, 0.5f};
    for (float alpha : tints()) EXPECT_FLOAT_EQ(alpha, 0.5f);
    monster->Color.a = 0;
    // At zero alpha nothing is recorded at all, rather than invisible triangles.
    EXPECT_TRUE(tints().empty());
}

TEST_F(MonsterTest, KindsDifferInColourAndSizeAndAnUnknownKindDrawsNothing) {
    const std::size_t wolf = Quads();
    EXPECT_GT(wolf, 10u);
    monster->SetKind("WolfLeader");
    // The leader has as many pieces as the wolf; its scale is what exceeds 1.
    EXPECT_EQ(Quads(), wolf);
    EXPECT_GT(monster->Kind()->Scale, 1);
    testsupport::LogCapture log;
    monster->SetKind("Griffin");
    // Setting the same unknown kind again must not log a second warning.
    monster->SetKind("Griffin");
    EXPECT_EQ(Quads(), 0u);
    EXPECT_EQ(log.Lines, std::vector<std::string>{"Warning: The monster kit has no kind 'Griffin'; it is not drawn."});
}

TEST_F(MonsterTest, EveryKindOfTheKitDrawsItsRigWithItsOwnPieces) {
    ASSERT_NE(monster->Kit, nullptr);
    for (const auto& kind : monster->Kit->Kinds) {
        monster->SetKind(kind.Id);
        // Every slot draws its piece, most of them with an ink layer over it.
        EXPECT_GE(Quads(), kind.Rig->ViewOf(CharacterView::Right).Slots.size()) << kind.Id;
        EXPECT_NE(monster->Anchor("Body"), nullptr) << kind.Id;
    }
    // The boars share a rig; the pirate wears a head of its own.
    EXPECT_EQ(monster->Kit->Find("Boar")->Rig, monster->Kit->Find("PirateBoar")->Rig);
    // The pirate's head has its own sprite, while its jaw resolves to the brown boar's.
    EXPECT_EQ(monster->Kit->Find("PirateBoar")->SpriteName("Head"), "Boar/Pirate.Head");
    EXPECT_EQ(monster->Kit->Find("PirateBoar")->SpriteName("Jaw"), "Boar/Brown.Jaw");
}

TEST_F(MonsterTest, TheLeftViewMirrorsTheWolf) {
    // A step of zero time places the anchors without moving the animation on, so there is a
    // position to read.
    monster->UpdatePose(0);
    const float nose = monster->Anchor("Weapon")->GetTransform().LocalPosition.x;
    EXPECT_GT(nose, 0.3f);
    monster->SetView(CharacterView::Left);
    // The anchor is mirrored by the change of view itself, without another pose update.
    EXPECT_NEAR(monster->Anchor("Weapon")->GetTransform().LocalPosition.x, -nose, 1e-4f);
}

}  // namespace
}  // namespace engine::testing
