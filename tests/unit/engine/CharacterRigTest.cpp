#include <gtest/gtest.h>

#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/kits/CharacterAnimations.h"
#include "engine/kits/CharacterClip.h"
#include "engine/kits/CharacterRig.h"

namespace engine {
namespace {

// A shoulder at (0.5, 1) with an arm one unit long hanging down and a hand at its end; seen from
// the front the arm shows half of a side swing.
const char* const RigJson = R"({
  "Bones": [{"Name": "Root"}, {"Name": "Arm", "Parent": "Root"}, {"Name": "Hand", "Parent": "Arm"}],
  "Views": {
    "Right": {"Setup": {"Arm": {"Position": [0.5, 1]}, "Hand": {"Position": [0, -1]}},
              "Slots": [{"Name": "Hand", "Part": "Body", "Piece": "Hand", "Channel": "Body", "Shade": 0.8}]},
    "Front": {"Setup": {"Arm": {"Position": [0, 1], "Motion": 0.5}, "Hand": {"Position": [0, -1]}}, "Slots": []},
    "Back": {"Setup": {}, "Slots": []}
  },
  "Anchors": [{"Name": "Palm", "Bone": "Hand", "Offset": [0, -0.1]}]
})";

constexpr float Tolerance = 1e-4f;

void ExpectNear(Vector2 actual, Vector2 expected) {
    EXPECT_NEAR(actual.x, expected.x, Tolerance);
    EXPECT_NEAR(actual.y, expected.y, Tolerance);
}

TEST(CharacterRigTest, ABoneChainComposesRotationsAndPositionsDownTheTree) {
    const CharacterRig rig = CharacterRig::FromJson(RigJson);
    std::vector<Affine2> bones;
    rig.Pose(CharacterView::Right, {}, bones);
    ExpectNear(bones[2].Origin, {0.5f, 0});

    // The arm swung forward a quarter turn holds the hand out in front at shoulder height; the hand
    // turned another quarter points up.
    std::vector<BoneDelta> deltas(3);
    deltas[1].Rotation = 90;
    deltas[2].Rotation = 90;
    rig.Pose(CharacterView::Right, deltas, bones);
    ExpectNear(bones[2].Origin, {1.5f, 1});
    ExpectNear(bones[2].AxisX, {-1, 0});
    ExpectNear(bones[2].Apply({0, -0.1f}), {1.5f, 1.1f});

    // Scale on a parent scales its children's offsets.
    deltas = std::vector<BoneDelta>(3);
    deltas[1].Scale = {1, 2};
    rig.Pose(CharacterView::Right, deltas, bones);
    ExpectNear(bones[2].Origin, {0.5f, -1});
}

TEST(CharacterRigTest, TheLeftViewIsTheRightViewMirrored) {
    const CharacterRig rig = CharacterRig::FromJson(RigJson);
    std::vector<BoneDelta> deltas(3);
    deltas[0].Position = {0.3f, 0.1f};
    deltas[1].Rotation = 35;
    deltas[2].Rotation = -70;
    deltas[2].Scale = {1.2f, 0.9f};
    std::vector<Affine2> right, left;
    rig.Pose(CharacterView::Right, deltas, right);
    rig.Pose(CharacterView::Left, deltas, left);
    for (std::size_t i = 0; i < right.size(); ++i) {
        for (Vector2 point : {Vector2{0, 0}, Vector2{0.2f, -0.4f}, Vector2{-1, 1}}) {
            const Vector2 r = right[i].Apply(point), l = left[i].Apply(point);
            EXPECT_NEAR(l.x, -r.x, Tolerance) << rig.BoneNames[i];
            EXPECT_NEAR(l.y, r.y, Tolerance) << rig.BoneNames[i];
        }
    }
    EXPECT_EQ(&rig.ViewOf(CharacterView::Left), &rig.ViewOf(CharacterView::Right));
}

TEST(CharacterRigTest, AViewShowsItsShareOfASwing) {
    const CharacterRig rig = CharacterRig::FromJson(RigJson);
    std::vector<BoneDelta> deltas(3);
    deltas[1].Rotation = 90;
    deltas[1].Position = {0.4f, 0.2f};
    std::vector<Affine2> bones;
    rig.Pose(CharacterView::Front, deltas, bones);
    // Half of the turn, and half of the forward step, which is depth from the front.
    const float s = std::sqrt(0.5f);
    ExpectNear(bones[2].Origin, {0.2f + s, 1.2f - s});
}

// The front view's own swing stands in for the side's there and shows in full; the other views
// keep the side's.
TEST(CharacterRigTest, AViewsOwnClipStandsInForTheSideClipThereAndShowsInFull) {
    const CharacterRig rig = CharacterRig::FromJson(RigJson);
    auto animations = [&rig](const std::string& own) {
        return CharacterAnimations::FromJson(R"({"Parameters": [], "Layers": [
          {"Name": "Body", "DefaultState": "Swing", "States": ["Swing"]}], "Clips": [)" +
                                                 own + "]}",
                                             rig);
    };
    const auto set = animations(R"({"Name": "Swing", "Length": 1, "Keys": {"Arm": {"R": [[0, 0], [1, 40]]}}},
        {"Name": "Swing", "View": "Front", "Length": 2, "Keys": {"Arm": {"R": [[0, 0], [2, 90]]}}})");
    const CharacterClip* side = set->Find("Swing");
    const CharacterClip* front = set->Find("Swing", CharacterView::Front);
    ASSERT_NE(front, side);
    EXPECT_EQ(front->View, CharacterView::Front);
    for (CharacterView view : {CharacterView::Back, CharacterView::Left, CharacterView::Right})
        EXPECT_EQ(set->Find("Swing", view), side);
    // The animator has one state for both.
    ASSERT_EQ(set->Controller->Layers[0].States.size(), 1u);
    EXPECT_EQ(set->Controller->Layers[0].States[0].Clip, side->Clip);

    // At its end the front's arm has turned the whole quarter, not the view's half of it.
    std::vector<BoneDelta> deltas(3);
    front->Sample(2, deltas);
    std::vector<Affine2> bones;
    rig.Pose(CharacterView::Front, deltas, bones);
    ExpectNear(bones[2].Origin, {1, 1});
    // The side's clip seen from the front shows its share: half of 40 degrees.
    deltas.assign(3, BoneDelta{});
    side->Sample(1, deltas);
    rig.Pose(CharacterView::Front, deltas, bones);
    ExpectNear(bones[2].Origin, {std::sin(0.349066f), 1 - std::cos(0.349066f)});

    EXPECT_THROW(animations(R"({"Name": "Wave", "View": "Front", "Length": 1, "Keys": {}},
        {"Name": "Swing", "Length": 1, "Keys": {}})"),
                 std::runtime_error);
    EXPECT_THROW(animations(R"({"Name": "Swing", "Length": 1, "Keys": {}},
        {"Name": "Swing", "View": "Left", "Length": 1, "Keys": {}})"),
                 std::runtime_error);
}

TEST(CharacterRigTest, DataNamingWhatDoesNotExistIsRefusedByName) {
    const std::string good = RigJson;
    auto withSlotBone = [&](const std::string& bone) {
        std::string text = good;
        text.replace(text.find("\"Part\": \"Body\""), 0, "\"Bone\": \"" + bone + "\", ");
        return text;
    };
    EXPECT_NO_THROW(CharacterRig::FromJson(withSlotBone("Arm")));
    try {
        CharacterRig::FromJson(withSlotBone("Tail"));
        FAIL() << "a slot on a missing bone was read";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("'Tail'"), std::string::npos) << error.what();
    }
    std::string channel = good;
    channel.replace(channel.find("\"Channel\": \"Body\""), 17, "\"Channel\": \"Fur\"");
    EXPECT_THROW(CharacterRig::FromJson(channel), std::runtime_error);
}

class CharacterClipTest : public ::testing::Test {
protected:
    float RotationAt(const CharacterClip& clip, float time) const {
        std::vector<BoneDelta> deltas(3);
        clip.Sample(time, deltas);
        return deltas[1].Rotation;
    }
    std::vector<CharacterClip> Clips(const std::string& clips) const {
        return CharacterClip::ListFromJson(Json::parse(R"({"Clips": [)" + clips + "]}"), rig);
    }

    CharacterRig rig = CharacterRig::FromJson(RigJson);
};

TEST_F(CharacterClipTest, KeysAreReachedAndHeldAtTheEnds) {
    const auto clips = Clips(R"({"Name": "Swing", "Length": 1, "Keys": {"Arm": {"R": [[0.2, 0], [0.6, 90]]}}})");
    const CharacterClip& swing = clips.front();
    EXPECT_FLOAT_EQ(RotationAt(swing, 0), 0);
    EXPECT_FLOAT_EQ(RotationAt(swing, 0.2f), 0);
    EXPECT_NEAR(RotationAt(swing, 0.4f), 45, Tolerance);
    EXPECT_FLOAT_EQ(RotationAt(swing, 0.6f), 90);
    EXPECT_FLOAT_EQ(RotationAt(swing, 5), 90);
    // Bones without a track stay in the set-up.
    std::vector<BoneDelta> deltas(3);
    swing.Sample(0.4f, deltas);
    EXPECT_FLOAT_EQ(deltas[2].Rotation, 0);
    EXPECT_FLOAT_EQ(deltas[2].Scale.x, 1);
}

TEST_F(CharacterClipTest, ALoopRunsFromItsLastKeyBackToItsFirst) {
    const auto clips =
        Clips(R"({"Name": "Sway", "Length": 1, "Loop": true, "Keys": {"Arm": {"R": [[0, 0], [0.5, 10]]}}})");
    const CharacterClip& sway = clips.front();
    EXPECT_NEAR(RotationAt(sway, 0.5f), 10, Tolerance);
    EXPECT_NEAR(RotationAt(sway, 0.75f), 5, Tolerance);
    EXPECT_NEAR(RotationAt(sway, 1), 0, Tolerance);
    EXPECT_NEAR(RotationAt(sway, 2.5f), 10, Tolerance);
    // A curve, not straight lines: it eases out of a turn, slower than a straight line would.
    EXPECT_GT(RotationAt(sway, 0.125f), 0);
    EXPECT_LT(RotationAt(sway, 0.125f), 2.5f);
}

TEST_F(CharacterClipTest, BadClipsAreRefused) {
    EXPECT_THROW(Clips(R"({"Name": "A", "Length": 1, "Keys": {"Wing": {"R": [[0, 1]]}}})"), std::runtime_error);
    EXPECT_THROW(Clips(R"({"Name": "A", "Length": 1, "Keys": {"Arm": {"R": [[0.5, 1], [0.2, 3]]}}})"),
                 std::runtime_error);
    EXPECT_THROW(Clips(R"({"Name": "A", "Length": 1, "Keys": {"Arm": {"P": [[0.5, 1]]}}})"), std::runtime_error);
    EXPECT_THROW(Clips(R"({"Name": "A", "Length": 1, "Events": [["Hit", 1.5]], "Keys": {}})"), std::runtime_error);
}

}  // namespace
}  // namespace engine
