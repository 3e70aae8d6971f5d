// The title menu, settings and pause screens in the game's own scenes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Input.h"
#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/GameParams.h"
#include "game/InstallGame.h"
#include "game/MusicManager.h"
#include "game/QualityManager.h"
#include "game/RunState.h"
#include "game/common/TweenPanel.h"
#include "game/common/tweens/Tween.h"
#include "game/data/Profile.h"
#include "game/interface/Dialog.h"
#include "game/interface/HeroSelect.h"
#include "game/interface/Map.h"
#include "game/interface/Menu.h"
#include "game/interface/Navigator.h"
#include "game/interface/PauseMenu.h"
#include "game/interface/SettingsScreen.h"
#include "game/interface/StoryComics.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

// Runs the game's real scenes frame by frame. Tests reach the screens through their static
// Instance pointers, act on them as a player would, let some frames pass for animations and scene
// changes, and then read the screens, the profile and the clock.
class GameScreensTest : public ::testing::Test {
protected:
    // Seconds per frame: 10 frames make half a second and 25 make 1.25 seconds, the waits used
    // below for a panel and for a change of scene.
    static constexpr float Step = 0.05f;

    void SetUp() override {
        // The clock, the data folder and the preferences are process-wide. They are set before
        // InstallGame, so whatever the game reads or saves from then on goes to the temporary
        // folder and the in-memory preferences.
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        InstallGame(manager);
    }
    void TearDown() override { ResetRunState(); }

    // Until the first screen has switched in under the blackout.
    void Load(const std::string& name) {
        manager.LoadScene(name);
        Frames(10);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Frame(Step);
    }
    // The Escape key (the phone's Back key comes in as the same), down for one frame.
    void Escape() {
        engine::Input::PushKey({"Escape", true});
        Frames(1);
        engine::Input::PushKey({"Escape", false});
        Frames(10);
    }
    // Gives the first button whose object has this name, or null when the current scene has none.
    static engine::Button* Control(const std::string& name) {
        for (auto* button : engine::SceneManager::Current()->FindAll<engine::Button>())
            if (button->GetGameObject().Name == name) return button;
        return nullptr;
    }
    // A button's caption, under its face.
    static std::string Caption(const std::string& button) {
        // Climbs two parents from the label, past the face to the button itself, since every
        // caption object bears the same name "Label".
        for (auto* text : engine::SceneManager::Current()->FindAll<engine::Text>())
            if (text->GetGameObject().Name == "Label" &&
                text->GetTransform().Parent()->Parent()->GetGameObject().Name == button)
                return text->GetText();
        return "(none)";
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
    // Declared last and so destroyed first, while the folder and the log capture still exist.
    engine::SceneManager manager;
};

TEST_F(GameScreensTest, MainOpensTheTitleMenuAndANewProfilePlaysTheOpeningComicThenTheHeroSelection) {
    Load("Main");
    EXPECT_TRUE(Menu::Instance->Opened());
    EXPECT_FALSE(SettingsScreen::Instance->Opened());
    Menu::Instance->Play();
    Frames(25);
    EXPECT_EQ(manager.ActiveScene()->Name(), "StoryComics");
    // The capture began before InstallGame, so this covers the installation, the title scene and
    // the change to the comic.
    for (const auto& line : log.Lines) EXPECT_FALSE(line.starts_with("Error")) << line;

    // Escape (the phone's Back key) skips the comic and goes on in "Main".
    Frames(10);
    ASSERT_NE(StoryComics::Instance, nullptr);
    Escape();
    Frames(5);
    EXPECT_EQ(manager.ActiveScene()->Name(), "Main");
    Frames(10);
    // The same scene that showed the title menu at first now opens on the hero selection.
    EXPECT_TRUE(HeroSelect::Instance->Opened());
}

TEST_F(GameScreensTest, ClosingSettingsWithoutApplyPutsBackWhatTheyOpenedWith) {
    Load("Main");
    auto& settings = *SettingsScreen::Instance;
    settings.Open();
    Frames(10);
    // Each control acts at once, as the music's volume shows below, so closing without Apply has
    // to undo real changes and not merely drop pending ones.
    settings.MusicVolume->SetValue(0.9f);
    settings.SfxVolume->SetValue(0.7f);
    settings.GraphicsQuality->SetValue(2);
    settings.SwitchLanguage("Russian");
    EXPECT_FLOAT_EQ(MusicManager::Instance->AudioSource->Volume(), 0.9f);

    // The close button in the panel's corner.
    auto* close = Control("CloseButton");
    ASSERT_TRUE(close);
    close->OnClick.Invoke();
    Frames(10);
    EXPECT_FALSE(settings.Opened());
    const auto& kept = Profile::Instance->Settings;
    // The values of a new profile, which the screen found when it opened. The profile, the
    // language, the audible volume and the controls themselves must all return to them.
    EXPECT_FLOAT_EQ(kept.MusicVolume, 0.25f);
    EXPECT_FLOAT_EQ(kept.SfxVolume, 0.25f);
    EXPECT_EQ(kept.GraphicsQuality, 1);
    EXPECT_EQ(kept.Language, "English");
    EXPECT_EQ(engine::Localization::GetLanguage(), "English");
    EXPECT_FLOAT_EQ(MusicManager::Instance->AudioSource->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(settings.MusicVolume->Value(), 0.25f);
    EXPECT_EQ(settings.GraphicsQualityText->GetText(), "Graphics: Balanced");
    EXPECT_EQ(Caption("PlayButton"), "Play");
    EXPECT_FALSE(QualityManager::Instance->PostProcessLayer->IsEnabled());

    // What was applied stays, and Escape closes like the button.
    settings.Open();
    Frames(10);
    settings.MusicVolume->SetValue(0.6f);
    settings.Apply();
    Frames(10);
    settings.Open();
    Frames(10);
    // Apply has made 0.6 the new starting point, so Escape must lead back to 0.6 and not to the
    // first 0.25.
    settings.MusicVolume->SetValue(0.1f);
    Escape();
    EXPECT_FALSE(settings.Opened());
    EXPECT_FLOAT_EQ(Profile::Instance->Settings.MusicVolume, 0.6f);
    EXPECT_FLOAT_EQ(MusicManager::Instance->AudioSource->Volume(), 0.6f);
    // Nothing modal is left, and the menu has no return screen: it stays.
    Escape();
    EXPECT_TRUE(Menu::Instance->Opened());
}

TEST_F(GameScreensTest, ErrorsLoggedAtStartUpAreShownOnceTheSceneHasItsMessageBox) {
    // Logged before the scene (and its message box) exists, as a broken saved profile would be.
    engine::Log::Error("Profile unreadable; a copy is kept in Profile.unreadable-1.txt");
    Load("Main");
    auto& dialog = *Dialog::Instance;
    EXPECT_TRUE(dialog.Opened());
    EXPECT_EQ(dialog.Message->GetText(), engine::Localization::Localize("Dialog.ErrorText"));
    // The message above is a localized general text, while the detail carries the logged line
    // unchanged.
    EXPECT_EQ(dialog.Detail->GetText(), "Profile unreadable; a copy is kept in Profile.unreadable-1.txt");
    dialog.Confirm();
    Frames(10);
    // Once: the next scene has nothing to show.
    manager.LoadScene("Main");
    Frames(10);
    EXPECT_FALSE(Dialog::Instance->Opened());
}

TEST_F(GameScreensTest, SettingsApplyAtOnceAndSurviveInTheSavedProfile) {
    Load("Main");
    auto& settings = *SettingsScreen::Instance;
    EXPECT_FLOAT_EQ(settings.MusicVolume->Value(), 0.25f);
    settings.Open();
    Frames(10);

    settings.MusicVolume->SetValue(0.8f);
    EXPECT_FLOAT_EQ(MusicManager::Instance->AudioSource->Volume(), 0.8f);
    settings.SfxVolume->SetValue(0.4f);
    // A value between two steps is stored as a whole number, here 1.
    settings.GraphicsQuality->SetValue(1.4f);
    EXPECT_EQ(Profile::Instance->Settings.GraphicsQuality, 1);
    EXPECT_EQ(settings.GraphicsQualityText->GetText(), "Graphics: Balanced");
    settings.GraphicsQuality->SetValue(2);
    // Level 2 switches post-processing on; at level 1 it is off.
    EXPECT_TRUE(QualityManager::Instance->PostProcessLayer->IsEnabled());

    settings.SwitchLanguage("Russian");
    // Switching the language rewrites texts already on screen, including this one, which is put
    // together from a title and the level's name.
    EXPECT_EQ(settings.GraphicsQualityText->GetText(), "Графика: Качество");
    EXPECT_EQ(Caption("ApplyButton"), "Применить");
    EXPECT_EQ(Caption("PlayButton"), "Играть");  // the menu behind, too

    settings.Apply();
    Frames(10);
    EXPECT_FALSE(settings.Opened());
    // Drops the profile in memory, so the values checked below come from what Apply saved.
    Profile::Instance.reset();
    const auto saved = Profile::Load();
    EXPECT_FLOAT_EQ(saved->Settings.MusicVolume, 0.8f);
    EXPECT_FLOAT_EQ(saved->Settings.SfxVolume, 0.4f);
    EXPECT_EQ(saved->Settings.GraphicsQuality, 2);
    EXPECT_EQ(saved->Settings.Language, "Russian");
}

TEST_F(GameScreensTest, PauseStopsTheGameClockWhileItsOwnAnimationsAndTheDialogMove) {
    Load("Battle");
    auto& unit = manager.ActiveScene()->CreateObject("Unit");
    // A witness for the game clock: a one-second move that would be half over after the 10 frames
    // below if time still ran.
    Tween::Position(unit.GetTransform(), {10, 0, 0}, 1);
    auto& pause = *PauseMenu::Instance;
    pause.Open();
    // Taken after Open, so both must be exactly equal later, with no allowance for a last moving
    // frame.
    const float gameTime = engine::Time::GameTime();
    const float x = unit.GetTransform().LocalPosition.x;
    Frames(10);
    EXPECT_EQ(engine::Time::TimeScale, 0);
    EXPECT_EQ(engine::Time::GameTime(), gameTime);
    EXPECT_EQ(unit.GetTransform().LocalPosition.x, x);
    auto* panel = pause.Panel->GetComponent<TweenPanel>();
    // The panel finished opening although the time scale is 0, so its tween does not depend on the
    // game clock.
    EXPECT_EQ(panel->State, TweenPanelState::Opened);

    pause.TryExit();
    Frames(10);
    auto& dialog = *Dialog::Instance;
    EXPECT_EQ(dialog.Panel->GetComponent<TweenPanel>()->State, TweenPanelState::Opened);
    EXPECT_TRUE(dialog.CancelButton->GetGameObject().ActiveSelf());
    dialog.TryClose();  // a question must be answered
    dialog.Cancel();
    Frames(10);
    // Answering "no" returns to the pause screen and leaves the clock stopped.
    EXPECT_TRUE(pause.Opened());
    EXPECT_EQ(engine::Time::TimeScale, 0);

    // Back answers the question "no", then closes the pause screen; time runs again.
    pause.TryExit();
    Frames(10);
    // Only the topmost screen reacts to a press: the first closes the question, and the second
    // reaches the pause screen.
    Escape();
    EXPECT_FALSE(dialog.Opened());
    EXPECT_TRUE(pause.Opened());
    Escape();
    EXPECT_FALSE(pause.Opened());
    EXPECT_EQ(engine::Time::TimeScale, 1);

    pause.Open();
    Frames(10);
    pause.TryExit();
    dialog.Confirm();
    // Checked before another frame runs: time has to flow again as soon as the exit is confirmed,
    // not only once the next scene is there.
    EXPECT_EQ(engine::Time::TimeScale, 1);
    Frames(25);
    EXPECT_EQ(manager.ActiveScene()->Name(), "Main");
    Frames(10);
    // Leaving a battle leads to the map, although "Main" opens on the title menu at a fresh start.
    EXPECT_TRUE(Map::Instance->Opened());
    EXPECT_FALSE(Menu::Instance->Opened());
}

}  // namespace
}  // namespace thornvale
