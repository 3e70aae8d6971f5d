// The portrait of a humanoid: its own hair and ears bare-headed, and under a helmet the ears only
// when the helmet shows them and the hair only when it keeps full hair (else the short default in
// the hair's colour), drawn from the kit's front pieces of the head.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/interface/Quests.h"
#include "game/interface/StoryDialog.h"
#include "game/interface/elements/CharacterAvatar.h"
#include "unit/support/GameFixture.h"

namespace thornvale {
namespace {

class CharacterAvatarTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        manager.LoadScene("Main");
        manager.Frame(0.05f);
        avatar = &manager.ActiveScene()->CreateObject("Avatar").AddComponent<CharacterAvatar>();
    }

    std::string Shown(const char* part) {
        const auto* entry = avatar->Entry(part);
        return entry ? entry->Name : "-";
    }

    CharacterAvatar* avatar = nullptr;
};

TEST_F(CharacterAvatarTest, AHelmetHidesTheEarsAndTheHairUnlessItsTagsKeepThem) {
    const auto& givers = Quests::QuestAuthors();
    const struct {
        const char* Case;
        HumanoidParamsPtr Humanoid;
        const char* Helmet;
        const char* Ears;
        const char* Hair;
    } cases[] = {
        {"bare-headed", givers.at(2), "-", "Human", "Pigtail"},
        {"a straw hat shows ears and full hair", givers.at(1), "StrawHat", "Human", "SideBangs"},
        {"a hunter's hat shows the ears only", givers.at(3), "HunterHat", "Human", "Default"},
        {"a guardian's helm hides both", StoryDialog::Characters().at(1), "GuardianHelm", "-", "Default"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        avatar->Initialize(c.Humanoid);
        EXPECT_EQ(Shown("Helmet"), c.Helmet);
        EXPECT_EQ(Shown("Ears"), c.Ears);
        EXPECT_EQ(Shown("Hair"), c.Hair);
        EXPECT_EQ(Shown("Eyes"), c.Humanoid->Appearance().Eyes);
        EXPECT_EQ(Shown("Mouth"), c.Humanoid->Appearance().Mouth);
    }
}

TEST_F(CharacterAvatarTest, ThePortraitIsTheFrontOfTheHeadInTheCharactersColours) {
    const auto& giver = Quests::QuestAuthors().at(3);
    avatar->Initialize(giver);
    const auto layers = avatar->Figure().BoneLayers("Head", engine::CharacterView::Front);
    ASSERT_FALSE(layers.empty());
    const auto look = giver->Appearance();
    auto tinted = [&](engine::Color32 c) {
        const auto want = engine::Color::FromBytes(c.r, c.g, c.b, c.a);
        for (const auto& layer : layers)
            if (layer.Tint.r == want.r && layer.Tint.g == want.g && layer.Tint.b == want.b) return true;
        return false;
    };
    EXPECT_TRUE(tinted(look.BodyColor));
    EXPECT_TRUE(tinted(look.HairColor));
    EXPECT_TRUE(tinted(look.EyesColor));
    for (const auto& layer : layers) EXPECT_TRUE(layer.Sprite->Name.starts_with("Front")) << layer.Sprite->Name;
    // The body below the head is not part of it.
    for (const auto& layer : layers) EXPECT_NE(layer.Sprite->Name, "FrontTorso");
}

}  // namespace
}  // namespace thornvale
