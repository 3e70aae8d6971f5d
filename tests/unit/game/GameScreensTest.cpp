// The title menu, settings and pause screens in the game's own scenes.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Localization.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "game/GameParams.h"
#include "game/MusicManager.h"
#include "game/QualityManager.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/common/TweenPanel.h"
#include "game/common/tweens/Tween.h"
#include "game/data/Profile.h"
#include "game/interface/Dialog.h"
#include "game/interface/Menu.h"
#include "game/interface/Navigator.h"
#include "game/interface/PauseMenu.h"
#include "game/interface/SettingsScreen.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

class GameScreensTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.05f;

    void SetUp() override {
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
    // A button's caption, under its face.
    static std::string Caption(const std::string& button) {
        for (auto* text : engine::SceneManager::Current()->FindAll<engine::Text>())
            if (text->GetGameObject().Name == "Label" &&
                text->GetTransform().Parent()->Parent()->GetGameObject().Name == button)
                return text->GetText();
        return "(none)";
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
    engine::SceneManager manager;
};

TEST_F(GameScreensTest, MainOpensTheTitleMenuAndANewProfilePlaysTheOpeningComic) {
    Load("Main");
    EXPECT_TRUE(Menu::Instance->Opened());
    EXPECT_FALSE(SettingsScreen::Instance->Opened());
    Menu::Instance->Play();
    Frames(25);
    EXPECT_EQ(manager.ActiveScene()->Name(), "StoryComics");
    for (const auto& line : log.Lines) EXPECT_FALSE(line.starts_with("Error")) << line;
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
    settings.GraphicsQuality->SetValue(1.4f);
    EXPECT_EQ(Profile::Instance->Settings.GraphicsQuality, 1);
    EXPECT_EQ(settings.GraphicsQualityText->GetText(), "Graphics: Balanced");
    settings.GraphicsQuality->SetValue(2);
    EXPECT_TRUE(QualityManager::Instance->PostProcessLayer->IsEnabled());

    settings.SwitchLanguage("Russian");
    EXPECT_EQ(settings.GraphicsQualityText->GetText(), "Графика: Качество");
    EXPECT_EQ(Caption("ApplyButton"), "Применить");
    EXPECT_EQ(Caption("PlayButton"), "Играть");  // the menu behind, too

    settings.Apply();
    Frames(10);
    EXPECT_FALSE(settings.Opened());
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
    Tween::Position(unit.GetTransform(), {10, 0, 0}, 1);
    auto& pause = *PauseMenu::Instance;
    pause.Open();
    const float gameTime = engine::Time::GameTime();
    const float x = unit.GetTransform().LocalPosition.x;
    Frames(10);
    EXPECT_EQ(engine::Time::TimeScale, 0);
    EXPECT_EQ(engine::Time::GameTime(), gameTime);
    EXPECT_EQ(unit.GetTransform().LocalPosition.x, x);
    auto* panel = pause.Panel->GetComponent<TweenPanel>();
    EXPECT_EQ(panel->State, TweenPanelState::Opened);

    pause.TryExit();
    Frames(10);
    auto& dialog = *Dialog::Instance;
    EXPECT_EQ(dialog.Panel->GetComponent<TweenPanel>()->State, TweenPanelState::Opened);
    EXPECT_TRUE(dialog.CancelButton->GetGameObject().ActiveSelf());
    dialog.TryClose();  // a question must be answered
    dialog.Cancel();
    Frames(10);
    EXPECT_TRUE(pause.Opened());
    EXPECT_EQ(engine::Time::TimeScale, 0);

    pause.TryExit();
    dialog.Confirm();
    EXPECT_EQ(engine::Time::TimeScale, 1);
    Frames(25);
    EXPECT_EQ(manager.ActiveScene()->Name(), "Main");
    Frames(10);
    EXPECT_TRUE(Menu::Instance->Opened());
}

}  // namespace
}  // namespace thornvale
