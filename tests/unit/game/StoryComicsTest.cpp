// The opening comic: its captions play by themselves page after page, the next and previous buttons
// jump and restart the timing (a step back from the first caption changes nothing), the page before
// stays at half strength going forward and goes going back, a caption key without a page is an
// error, and the comic ends in "Main" after its logo.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/interface/HeroSelect.h"
#include "game/interface/StoryComics.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

class StoryComicsTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.05f;

    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        InstallGame(manager);
        manager.LoadScene("StoryComics");
    }
    void TearDown() override { ResetRunState(); }

    void Seconds(float seconds) {
        for (float t = 0; t < seconds - Step * 0.5f; t += Step) manager.Frame(Step);
    }
    // Past the start's delay and the first caption's fades (a loaded scene comes with the next frame).
    void Begin() {
        manager.Frame(Step);
        Seconds(StoryComics::StartDelay + Comic().AnimationTime + 0.2f);
    }
    static StoryComics& Comic() { return *StoryComics::Instance; }
    static void Press(const std::string& name) {
        for (auto* button : engine::SceneManager::Current()->FindAll<engine::Button>())
            if (button->GetGameObject().Name == name) button->OnClick.Invoke();
    }
    static std::vector<float> PageAlphas() {
        std::vector<float> alphas;
        for (auto& page : Comic().Pages) alphas.push_back(page->Alpha);
        return alphas;
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
    engine::SceneManager manager;
};

TEST_F(StoryComicsTest, NothingShowsUntilTheStartDelayThenTheFirstCaptionComesOnItsPage) {
    Seconds(1);
    EXPECT_EQ(PageAlphas(), (std::vector<float>{0, 0, 0, 0}));
    EXPECT_FLOAT_EQ(Comic().CommentGroup->Alpha, 0);
    EXPECT_FALSE(Comic().PageButtons->Interactable);
    Seconds(StoryComics::StartDelay);
    EXPECT_EQ(Comic().Index(), 0);
    EXPECT_TRUE(Comic().PageButtons->Interactable);
    Seconds(0.2f);
    EXPECT_EQ(PageAlphas(), (std::vector<float>{1, 0, 0, 0}));
    EXPECT_FLOAT_EQ(Comic().CommentGroup->Alpha, 1);
    EXPECT_EQ(Comic().Comment->GetText(), "Thornvale was a quiet valley of orchards, fields and honest folk.");
}

TEST_F(StoryComicsTest, TheButtonsJumpACaptionAndThePagesFollow) {
    const struct {
        const char* Case;
        std::vector<const char*> Presses;
        int Index;
        int Page;
        std::vector<float> Alphas;
    } cases[] = {
        {"back from the first caption", {"PrevButton"}, 0, 0, {1, 0, 0, 0}},
        {"next on the same page", {"NextButton"}, 1, 0, {1, 0, 0, 0}},
        // Forward: the page before stays at half strength.
        {"next onto the second page", {"NextButton", "NextButton"}, 2, 1, {0.5f, 1, 0, 0}},
        {"two pages on", {"NextButton", "NextButton", "NextButton", "NextButton"}, 4, 2, {0.5f, 0.5f, 1, 0}},
        // Back: the page left goes, the one before comes back whole.
        {"back onto the first page", {"NextButton", "NextButton", "PrevButton"}, 1, 0, {1, 0, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        manager.LoadScene("StoryComics");
        Begin();
        for (const char* press : c.Presses) {
            Press(press);
            Seconds(Comic().AnimationTime + 0.2f);
        }
        EXPECT_EQ(Comic().Index(), c.Index);
        EXPECT_EQ(Comic().Page(), c.Page);
        const auto alphas = PageAlphas();
        for (std::size_t page = 0; page < alphas.size(); ++page)
            EXPECT_NEAR(alphas[page], c.Alphas[page], 1e-4f) << page;
    }
}

TEST_F(StoryComicsTest, ACaptionStaysItsIntervalAndAJumpRestartsThatTiming) {
    Begin();
    const float interval = Comic().AutoplayInterval;
    // A step back from the first caption leaves the running timing alone.
    Seconds(interval - 2);
    Press("PrevButton");
    Seconds(2.5f);
    EXPECT_EQ(Comic().Index(), 1);
    // A jump starts the next caption's full interval from the press.
    Press("NextButton");
    Seconds(interval - 0.5f);
    EXPECT_EQ(Comic().Index(), 2);
    Seconds(1);
    EXPECT_EQ(Comic().Index(), 3);
}

TEST_F(StoryComicsTest, APlayedComicEndsInMainWithTheHeroSelectionAfterItsLogo) {
    Begin();
    for (std::size_t caption = 1; caption < Comic().Comments.size(); ++caption) Press("NextButton");
    Seconds(0.5f);
    ASSERT_EQ(Comic().Index(), 7);
    Press("NextButton");
    Seconds(0.5f);
    // Past the last caption the buttons stop, the comic fades and the logo rises as the smoke goes.
    EXPECT_FALSE(Comic().PageButtons->Interactable);
    EXPECT_FALSE(Comic().Smoke->Stopped());
    Press("PrevButton");
    Seconds(StoryComics::EndingStep + StoryComics::LogoFadeIn - 3);
    EXPECT_EQ(Comic().Index(), 8);
    EXPECT_FLOAT_EQ(Comic().CanvasGroup->Alpha, 0);
    EXPECT_GT(Comic().Logo->Alpha, 0.3f);
    EXPECT_TRUE(Comic().Smoke->Stopped());
    Seconds(StoryComics::EndingStep + 1);
    EXPECT_EQ(manager.ActiveScene()->Name(), "Main");
    Seconds(1);
    EXPECT_TRUE(HeroSelect::Instance->Opened());
    for (const auto& line : log.Lines) EXPECT_FALSE(line.starts_with("Error")) << line;
}

TEST_F(StoryComicsTest, ACaptionKeyWithoutAPageOfTheComicIsAnError) {
    Seconds(0.1f);
    EXPECT_EQ(Comic().PageOf("Comic.3.2"), 3);
    for (const char* key : {"Comic", "Comic.x.1", "Comic.4.1", "Comic.-1.1", "Comic.1x.1", "Comic..1"})
        EXPECT_THROW(Comic().PageOf(key), std::runtime_error) << key;
}

}  // namespace
}  // namespace thornvale
