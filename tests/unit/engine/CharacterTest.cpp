/*
 * Dresses and animates a character from a tiny kit written out as JSON, then checks the colours of
 * the quads it draws, the parts it chose and where its bones and anchor end up. The fixture builds
 * the atlas, rig, animations and collection, joins them in one shared kit and gives that to a
 * character in a loaded scene. Dress decides the parts, the view decides which slots draw them,
 * and the animator supplies the time at which UpdatePose places the bones. A test that advances
 * the animator must therefore call UpdatePose before it reads a bone or anchor.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/GameObject.h"
#include "engine/kits/Character.h"
#include "unit/engine/SceneTestSupport.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace engine::testing {
namespace {

using ::testing::Contains;
using ::testing::HasSubstr;

// A head with hair on it and a helmet over both; every piece 10 x 10 pixels with its pivot at the
// centre, the head and the hair with an ink layer.
const char* const AtlasJson = R"({"Texture": "Test@1x.png", "Scale": 1, "PixelsPerUnit": 100, "Width": 64, "Height": 64,
  "Sprites": [
    {"Name": "Body/Plain.SideHead", "X": 0, "Y": 0, "Width": 10, "Height": 10, "PivotX": 0.5, "PivotY": 0.5},
    {"Name": "Body/Plain.SideHead:Ink", "X": 10, "Y": 0, "Width": 10, "Height": 10, "PivotX": 0.5, "PivotY": 0.5},
    {"Name": "Hair/Default.Side", "X": 20, "Y": 0, "Width": 10, "Height": 10, "PivotX": 0.5, "PivotY": 0.5},
    {"Name": "Hair/Spiky.Side", "X": 30, "Y": 0, "Width": 10, "Height": 10, "PivotX": 0.5, "PivotY": 0.5},
    {"Name": "Hair/Spiky.Side:Ink", "X": 40, "Y": 0, "Width": 10, "Height": 10, "PivotX": 0.5, "PivotY": 0.5},
    {"Name": "Helmet/Cap.SideHead", "X": 0, "Y": 10, "Width": 10, "Height": 10, "PivotX": 0.5, "PivotY": 0.5},
    {"Name": "Helmet/Cap.FrontHead", "X": 10, "Y": 10, "Width": 10, "Height": 10, "PivotX": 0.5, "PivotY": 0.5}
  ]})";

// Cap and Hood share one look and differ in their tags, so the hair tests can tell the rule of the
// item from its picture. Armor has no default, unlike Body and Hair.
const char* const CollectionJson = R"({"Groups": [
  {"Name": "Body", "Default": "Plain", "Entries": [{"Id": 1, "Name": "Plain"}]},
  {"Name": "Hair", "Default": "Default", "Entries": [{"Id": 1, "Name": "Default"}, {"Id": 2, "Name": "Spiky"}]},
  {"Name": "Armor", "Entries": [
    {"Id": 1, "Name": "Cap", "Path": "Helmets/Cap", "Look": "Helmet/Cap", "Color": "#FF8000", "Tags": ["ShowEars"]},
    {"Id": 2, "Name": "Hood", "Path": "Helmets/Hood", "Look": "Helmet/Cap", "Tags": ["FullHair"]}]}
]})";

// The order of the slots is the drawing order: head, hair, helmet. The head bone has index 1 and
// sits at y 1 in the side view, but at y 0 in the front view, whose set-up is empty. The front
// view has no slots, so it can be posed but draws nothing.
const char* const RigJson = R"({
  "Bones": [{"Name": "Root"}, {"Name": "Head", "Parent": "Root"}],
  "Views": {
    "Right": {"Setup": {"Head": {"Position": [0, 1]}}, "Slots": [
      {"Name": "Head", "Bone": "Head", "Part": "Body", "Piece": "SideHead", "Channel": "Body"},
      {"Name": "Hair", "Bone": "Head", "Part": "Hair", "Piece": "Side", "Channel": "Hair", "Shade": 0.5},
      {"Name": "Helmet", "Bone": "Head", "Part": "Helmet", "Piece": "SideHead", "Channel": "Item"}]},
    "Front": {"Setup": {}, "Slots": []},
    "Back": {"Setup": {}, "Slots": []}
  },
  "Anchors": [{"Name": "Body", "Bone": "Head", "Offset": [0, -0.5]}]
})";

// A position key is time, x, y: the side's nod lowers the head by 1 in 0.5 seconds, the front's by
// 2 in 1 second. Nod lives on a layer of its own that rests in Empty, and returns there when it
// ends, while Ready loops on the layer below.
const char* const AnimationsJson = R"({
  "Layers": [{"Name": "Body", "DefaultState": "Ready", "States": ["Ready"]},
             {"Name": "Actions", "EmptyState": "Empty", "DefaultState": "Empty", "States": ["Nod"]}],
  "Parameters": [{"Name": "Action", "Type": "Bool"}],
  "Clips": [
    {"Name": "Ready", "Length": 1, "Loop": true, "Keys": {}},
    {"Name": "Nod", "Length": 0.5, "Action": true, "Then": "Empty", "Keys": {"Head": {"P": [[0, 0, 0], [0.5, 0, -1]]}}},
    {"Name": "Nod", "View": "Front", "Length": 1, "Keys": {"Head": {"P": [[0, 0, 0], [1, 0, -2]]}}}
  ]})";

class CharacterTest : public SceneFixture {
protected:
    CharacterTest() {
        // The temporary stream closes at the end of this statement, so the index is complete on
        // disk before the next line reads it.
        std::ofstream(folder.Path() / "Test@1x.json") << AtlasJson;
        atlas = SpriteAtlas::FromIndex(folder.Path() / "Test@1x.json");
        auto made = std::make_shared<HumanoidKit>();
        made->Rig = CharacterRig::FromJson(RigJson);
        // The order matters: clips are read against the bones of the rig, and the collection
        // against the sprites of the atlas.
        made->Animations = CharacterAnimations::FromJson(AnimationsJson, made->Rig);
        made->Collection = Brightkeep::FromJson(CollectionJson, *atlas);
        kit = made;
        Load([this](Scene& scene) {
            // The scene owns the character, so this pointer is good only while that scene is
            // loaded.
            character = &scene.CreateObject("Hero").AddComponent<Character>();
            character->SetKit(kit);
        });
    }

    // The quads recorded, as the colours of their first vertices, in drawing order.
    std::vector<Color> Colors() const {
        DrawList list;
        character->RecordWith(list, Affine2{});
        std::vector<Color> colors;
        // Relies on each quad adding exactly four vertices, so every fourth one starts a new quad.
        for (const auto& batch : list.Batches())
            for (std::size_t i = 0; i < batch.Vertices.size(); i += 4) colors.push_back(batch.Vertices[i].Tint);
        return colors;
    }

    testsupport::TempDir folder;
    std::shared_ptr<SpriteAtlas> atlas;
    std::shared_ptr<const HumanoidKit> kit;
    Character* character = nullptr;
};

void ExpectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, 1e-4f);
    EXPECT_NEAR(actual.g, expected.g, 1e-4f);
    EXPECT_NEAR(actual.b, expected.b, 1e-4f);
    EXPECT_NEAR(actual.a, expected.a, 1e-4f);
}

TEST_F(CharacterTest, NeutralPiecesTakeTheirChannelsColourAndInkStaysAsDrawn) {
    CharacterAppearance look;
    look.Body = "Plain";
    look.Hair = "Spiky";
    look.BodyColor = {255, 200, 120, 255};
    look.HairColor = {100, 50, 0, 255};
    character->Dress(look, {});
    const auto colors = Colors();
    // Two quads for the head and two for the hair, each piece followed by its ink. No helmet is
    // worn, so its slot adds nothing.
    ASSERT_EQ(colors.size(), 4u);
    ExpectColor(colors[0], Color::FromBytes(255, 200, 120));
    ExpectColor(colors[1], {1, 1, 1, 1});
    // The hair slot is shaded to half, its ink too.
    ExpectColor(colors[2], {100 / 255.0f * 0.5f, 50 / 255.0f * 0.5f, 0, 1});
    ExpectColor(colors[3], {0.5f, 0.5f, 0.5f, 1});
}

TEST_F(CharacterTest, AMissingPartDrawsTheDefaultWithOneWarning) {
    // Made before the first Dress, since the single warning comes from that call.
    testsupport::LogCapture log;
    CharacterAppearance look;
    look.Body = "Plain";
    look.Hair = "Afro";
    character->Dress(look, {});
    // The name that was asked for is not kept: the part reports the entry that is really drawn.
    EXPECT_EQ(character->PartEntry("Hair")->Name, "Default");
    // An empty name leaves the part off, without a word.
    CharacterAppearance bald = look;
    bald.Hair.clear();
    character->Dress(bald, {});
    EXPECT_EQ(character->PartEntry("Hair"), nullptr);
    // Dressed again, and another character (of another scene) with the same name: no second warning.
    character->Dress(look, {});
    Load([&](Scene& scene) { scene.CreateObject("Other").AddComponent<Character>().SetKit(kit); }, "Other");
    // The second character shares the kit but not the scene, so the warning has to be remembered
    // outside the character. From here on the first character is not used any more.
    Manager.ActiveScene()->FindAll<Character>().front()->Dress(look, {});
    int warnings = 0;
    // The comparison adds 1 for each line that names the missing hair and 0 for the others.
    for (const auto& line : log.Lines) warnings += line.find("Hair 'Afro'") != std::string::npos;
    EXPECT_EQ(warnings, 1);
    EXPECT_THAT(log.Lines, Contains(HasSubstr("Warning: The character kit has no Hair 'Afro'; it draws the default.")));
}

TEST_F(CharacterTest, AHelmetShowsItsOwnHairRuleAndItsColour) {
    CharacterAppearance look;
    look.Body = "Plain";
    look.Hair = "Spiky";
    character->Dress(look, {{EquipmentSlot::Helmet, "Helmets/Cap", {}}});
    // Cap has no FullHair tag, so the spiky hair gives way to the default under it.
    EXPECT_EQ(character->PartEntry("Hair")->Name, "Default");
    EXPECT_EQ(character->PartEntry("Helmet")->Name, "Cap");
    // The helmet is the last slot and its piece has no ink layer, so the last quad is the helmet
    // itself. Its colour is the entry's #FF8000.
    ExpectColor(Colors().back(), Color::FromBytes(255, 128, 0));

    character->Dress(look, {{EquipmentSlot::Helmet, "Helmets/Hood", {}}});
    // Same look as the cap, but tagged FullHair, so the chosen hair stays.
    EXPECT_EQ(character->PartEntry("Hair")->Name, "Spiky");

    // A helmet whose path has no look is not drawn, and said so once.
    testsupport::LogCapture log;
    character->Dress(look, {{EquipmentSlot::Helmet, "Helmets/Crown", {}}});
    character->Dress(look, {{EquipmentSlot::Helmet, "Helmets/Crown", {}}});
    EXPECT_EQ(character->PartEntry("Helmet"), nullptr);
    // With no helmet entry found there is no hair rule to apply either.
    EXPECT_EQ(character->PartEntry("Hair")->Name, "Spiky");
    EXPECT_EQ(log.Lines.size(), 1u);
    // A look by kind stands in for an item of its own path.
    character->Dress(look, {{EquipmentSlot::Helmet, "Helmets/NewCap", {"Nothing", "Cap"}}});
    // The kinds are tried past the ones without a look: "Nothing" matches no entry, "Cap" does.
    EXPECT_EQ(character->PartEntry("Helmet")->Name, "Cap");
}

TEST_F(CharacterTest, TheAnimatorPosesTheBonesAndTheAnchorsFollow) {
    GameObject* anchor = character->Anchor(Character::BodyAnchor);
    ASSERT_NE(anchor, nullptr);
    // The head is at y 1 and the anchor's offset is -0.5.
    EXPECT_NEAR(anchor->GetTransform().LocalPosition.y, 0.5f, 1e-4f);
    character->Play("Nod");
    EXPECT_TRUE(character->GetAnimator()->GetBool("Action"));
    // Half way through the nod the head has gone down by half a unit.
    character->GetAnimator()->Advance(0.25f);
    character->UpdatePose(0.25f);
    // The nod is 0.25 / 0.5 = half done, so the head is at 1 - 0.5 = 0.5, and the anchor, 0.5
    // below it, at 0.
    EXPECT_NEAR(character->Bones()[1].Origin.y, 0.5f, 0.02f);
    EXPECT_NEAR(anchor->GetTransform().LocalPosition.y, 0.0f, 0.02f);
    // Over, back in the stance: the action flag drops.
    character->GetAnimator()->Advance(0.3f);
    // The nod has now run 0.25 + 0.3 = 0.55 seconds, past its length of 0.5, and this further step
    // follows its end before the pose is taken.
    character->GetAnimator()->Advance(0.01f);
    character->UpdatePose(0.25f);
    EXPECT_TRUE(character->IsPlaying("Ready"));
    EXPECT_FALSE(character->IsPlaying("Nod"));
    EXPECT_FALSE(character->GetAnimator()->GetBool("Action"));
    // Ready has no keys, so the head is back at its set-up height.
    EXPECT_NEAR(character->Bones()[1].Origin.y, 1.0f, 1e-4f);
}

// The front's own nod plays in the time of the animator's state, its keys at their share of it.
TEST_F(CharacterTest, TheFrontViewPosesItsOwnClipAtTheAnimatorsTime) {
    character->SetView(CharacterView::Front);
    character->Play("Nod");
    character->GetAnimator()->Advance(0.25f);
    character->UpdatePose(0.25f);
    // The animator's state lasts 0.5 seconds as the side clip does, so 0.25 is half of it. The
    // front clip is sampled at half of its own second, where the head is 1 below its set-up height
    // of 0.
    EXPECT_NEAR(character->Bones()[1].Origin.y, -1.0f, 0.02f);
    character->SetView(CharacterView::Right);
    // The animator is not advanced between the two views: the same moment of the nod gives 1 - 0.5
    // from the side.
    character->UpdatePose(0);
    EXPECT_NEAR(character->Bones()[1].Origin.y, 0.5f, 0.02f);
}

TEST_F(CharacterTest, SidePiecesInTheFrontViewAreNotDrawn) {
    CharacterAppearance look;
    look.Body = "Plain";
    character->Dress(look, {});
    character->SetView(CharacterView::Front);
    EXPECT_TRUE(Colors().empty());
    character->SetView(CharacterView::Left);
    // The left view uses the right view's slots. The three quads are the head, its ink and the
    // default hair, which has no ink; the look's hair was left as it starts out.
    EXPECT_EQ(Colors().size(), 3u);
}

}  // namespace
}  // namespace engine::testing
