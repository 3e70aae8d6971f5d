// What the editor of the dress-up mode reports: saving, loading and deleting a character, each
// under the class of its screen, and coins earned from an ad (the count's bounce and the attribution event).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dressup/DressupDialog.h"
#include "dressup/DressupProfile.h"
#include "dressup/DressupScreen.h"
#include "dressup/Editor.h"
#include "dressup/InstallDressup.h"
#include "dressup/LoadScreen.h"
#include "dressup/SaveScreen.h"
#include "dressup/SavedHeroes.h"
#include "engine/core/DataFolder.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/RunState.h"
#include "unit/dressup/DressupFixture.h"
#include "unit/support/RecordedEvents.h"
#include "unit/support/TempDir.h"

using namespace thornvale::dressup;

namespace {

// The manager is declared last and so destroyed first, while the folder and the event recorder
// that its scene may use still exist.
class DressupEventsTest : public DressupFixture {
protected:
    // The base class empties the store and unloads the profile before the scene is built, and the
    // data folder points at the temporary one by then, so nothing from another test is read.
    void SetUp() override {
        DressupFixture::SetUp();
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        InstallDressup(manager);
        manager.LoadScene("Pinafold");
        Frames(10);
    }
    void TearDown() override {
        // The list of open screens is static and outlives the test, while the screens belong to
        // this manager's scene.
        DressupScreen::Current.clear();
        thornvale::ResetRunState();
        DressupFixture::TearDown();
    }

    // Each frame lasts 0.05 s, so the usual Frames(10) gives screens and dialogs half a second to
    // finish moving.
    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Frame(0.05f);
    }
    template <class Screen>
    static Screen& Find() {
        // The scene must hold at least one such screen, since front() of an empty list is
        // undefined.
        return *engine::SceneManager::Current()->FindAll<Screen>().front();
    }
    // The saving events recorded, one name per event, grouped by name.
    std::vector<std::string> Reported() const {
        std::vector<std::string> names;
        // The order is that of this list, not of time: the comparison in the test shows that each
        // event came once, not which came first.
        for (const char* name : {"SaveScreen.HeroSaved", "LoadScreen.HeroLoaded", "LoadScreen.HeroDeleted"})
            for (std::size_t i = 0; i < events.Parameters(name).size(); ++i) names.push_back(name);
        return names;
    }

    testsupport::TempDir folder;
    testsupport::RecordedEvents events;
    engine::SceneManager manager;
};

TEST_F(DressupEventsTest, SavingLoadingAndDeletingACharacterAreReportedByTheirScreens) {
    auto& save = Find<SaveScreen>();
    save.Open();
    Frames(10);
    // A nameless character is refused and reports nothing.
    save.Save();
    Frames(10);
    EXPECT_TRUE(Reported().empty());
    // The refusal is answered in the dialog before the save screen is opened a second time.
    DressupDialog::Instance->Answer(true);
    Frames(10);

    save.Open();
    Frames(10);
    save.Field->SetValue("Ayla");
    save.Save();
    Frames(10);
    // Load reads the store afresh, so this shows that the character was written and not just held
    // by the screen.
    EXPECT_EQ(SavedHeroes::Load().Entries().size(), 1u);

    auto& load = Find<LoadScreen>();
    load.Open();
    Frames(10);
    load.Load();
    Frames(10);
    load.Open();
    Frames(10);
    load.Delete();
    Frames(10);
    // Deletion is confirmed in the dialog; the entry is expected to be gone only after this
    // answer.
    DressupDialog::Instance->Answer(true);
    Frames(10);
    EXPECT_TRUE(SavedHeroes::Load().Entries().empty());
    EXPECT_EQ(Reported(),
              (std::vector<std::string>{"SaveScreen.HeroSaved", "LoadScreen.HeroLoaded", "LoadScreen.HeroDeleted"}));
    for (const char* name : {"SaveScreen.HeroSaved", "LoadScreen.HeroLoaded", "LoadScreen.HeroDeleted"})
        EXPECT_EQ(events.Parameters(name).front(), engine::Json::object()) << name;

    // With nothing left to load, loading reports nothing.
    load.Load();
    Frames(10);
    // Still the one event from the first load.
    EXPECT_EQ(events.Parameters("LoadScreen.HeroLoaded").size(), 1u);
}

TEST_F(DressupEventsTest, CoinsFromAnAdAreReportedToTheAttributionWithOneImpression) {
    const int before = DressupProfile::Instance().Coins;
    auto& editor = *Editor::Instance;
    // A copy of the resting position, which the bounce below must not change.
    const auto at = editor.CoinsText->GetTransform().LocalPosition;
    editor.AddCoins(Editor::AdCoins);
    // AdCoins has to be 25 for this to hold; a fresh profile goes from 25 to 50.
    EXPECT_EQ(DressupProfile::Instance().Coins, before + 25);
    EXPECT_EQ(editor.CoinsText->GetText(), std::to_string(before + 25));
    // Exactly one event, with the impression count as the text "1" and not as a number.
    EXPECT_EQ(events.Parameters("af_fakeImpression"), std::vector<engine::Json>{engine::Json({{"imp", "1"}})});

    // The count jumps on its spring and settles where it stood.
    Frames(2);
    // Two frames, 0.1 s in, the text is above its resting place.
    EXPECT_GT(editor.CoinsText->GetTransform().LocalPosition.y, at.y);
    Frames(20);
    // Compared exactly, so the spring must put the stored position back and not merely come near
    // it; it also switches itself off.
    EXPECT_EQ(editor.CoinsText->GetTransform().LocalPosition.y, at.y);
    EXPECT_FALSE(editor.CoinsSpring->IsEnabled());
}

}  // namespace
