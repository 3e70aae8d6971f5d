// Story dialogs: the script read as speaker and text, commands taken out of the shown text, the
// buttons of a rating question and what each answer does, the bard's melody, the casts of the two
// shipped dialogs speaking every line, and the end of a dialog in "Main".

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Localization.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/interface/Map.h"
#include "game/interface/StoryDialog.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

using Lines = std::vector<std::vector<std::string>>;

// Blank lines and a trailing newline are dropped silently, while a line with words but no name
// before its first colon is dropped with an error and the lines after it are still read. Only the
// part up to a second colon is kept: "Hero:Hi:there" gives {"Hero", "Hi"}, so a spoken text cannot
// hold a colon.
TEST(DialogScript, LinesSplitIntoSpeakerAndTextAndLinesWithoutASpeakerAreSkipped) {
    const struct {
        const char* Case;
        const char* Script;
        Lines Expected;
        const char* Error;  // "" when nothing is logged
    } cases[] = {
        {"two lines", "Hero:Hi\nAriel:Hello", {{"Hero", "Hi"}, {"Ariel", "Hello"}}, ""},
        {"a trailing newline", "Hero:Hi\n", {{"Hero", "Hi"}}, ""},
        {"blank lines between", "Hero:Hi\n\n  \nAriel:Hello", {{"Hero", "Hi"}, {"Ariel", "Hello"}}, ""},
        {"Windows line ends", "Hero:Hi\r\nAriel:Hello\r\n", {{"Hero", "Hi"}, {"Ariel", "Hello"}}, ""},
        {"the space after the colon stays", "Hero: Hi", {{"Hero", " Hi"}}, ""},
        {"parts after a second colon go", "Hero:Hi:there", {{"Hero", "Hi"}}, ""},
        {"an empty text", "Hero:", {{"Hero", ""}}, ""},
        {"no colon",
         "Hero:Hi\nJust words\nAriel:Hello",
         {{"Hero", "Hi"}, {"Ariel", "Hello"}},
         "Error: Dialog line without a speaker: Just words"},
        {"no speaker before the colon", ":Hi", {}, "Error: Dialog line without a speaker: :Hi"},
        {"nothing", "", {}, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Case);
        // A fresh capture for each case keeps the error of one row from being seen by the next.
        testsupport::LogCapture log;
        EXPECT_EQ(StoryDialog::ParseScript(c.Script), c.Expected);
        if (*c.Error) {
            EXPECT_TRUE(log.Has(c.Error));
        } else {
            // Only lines that start with "Error" fail a clean case, so other log output is
            // tolerated.
            for (const auto& line : log.Lines) EXPECT_FALSE(line.starts_with("Error")) << line;
        }
    }
}

// There is one cut, not one for each pair of brackets, so words between two commands go as well:
// "A [PLAY_BARD_MELODY] and [ASK_TO_RATE] end" loses " and " and keeps both outer spaces, giving
// "A  end". Without a "[" that has a "]" somewhere after it, the text stays as it is.
TEST(DialogScript, TheShownTextLosesEverythingFromTheFirstBracketToTheLast) {
    const struct {
        const char* Spoken;
        const char* Shown;
    } cases[] = {
        {"Plain words.", "Plain words."},
        {" Rate us? [ASK_TO_RATE]", " Rate us? "},
        {"Dance! [PLAY_BARD_MELODY] Now!", "Dance!  Now!"},
        {"A [PLAY_BARD_MELODY] and [ASK_TO_RATE] end", "A  end"},
        {"An open [bracket", "An open [bracket"},
        {"Backwards ] then [", "Backwards ] then ["},
    };
    for (const auto& c : cases) EXPECT_EQ(StoryDialog::ShownText(c.Spoken), c.Shown) << c.Spoken;
}

// Runs dialogs in the real "StoryDialog" scene of an installed game, with preferences in memory
// and opened links recorded in a list.
class StoryDialogTest : public ::testing::Test {
protected:
    static constexpr float Step = 0.05f;

    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        InstallGame(manager);
        // The opener is static and captures this fixture, so TearDown has to clear it before the
        // fixture is destroyed.
        engine::Application::UrlOpener = [this](const std::string& url) { opened.push_back(url); };
    }
    void TearDown() override {
        engine::Application::UrlOpener = nullptr;
        ResetRunState();
    }

    void Seconds(float seconds) {
        // The margin of half a step keeps rounding in the summed floats from adding or losing a
        // frame: Seconds(0.2f) runs at t = 0, 0.05, 0.10 and 0.15, which is four frames.
        for (float t = 0; t < seconds - Step * 0.5f; t += Step) manager.Frame(Step);
    }
    // The scene with the dialog set up and started; a script given replaces the dialog's text.
    void Play(const std::string& id, const std::string& background, const std::string& script = "") {
        if (!script.empty()) {
            // The quotes keep the line breaks of the script inside one CSV field. Nothing is
            // escaped here, so a script passed in must not contain a double quote.
            engine::Localization::Parse("Key,English\n" + id + ",\"" + script + "\"\n");
        }
        // The static Dialog tells the scene what to play, so it is set before the load. Its
        // Content starts empty and is filled from the localized text once the scene runs, which
        // the frames below allow for.
        StoryDialog::Dialog = {id, background, {}};
        manager.LoadScene("StoryDialog");
        Seconds(0.2f);
    }
    static StoryDialog& Talk() { return *StoryDialog::Instance; }
    static std::string Shown() { return Talk().Message->GetText(); }
    // Which buttons are on show, in the order continue, cancel, confirm. Comparing all three at
    // once also catches a button that should have gone.
    static std::vector<bool> Buttons() {
        return {Talk().ContinueButton->ActiveSelf(), Talk().CancelButton->ActiveSelf(),
                Talk().ConfirmButton->ActiveSelf()};
    }

    testsupport::TempDir folder;
    testsupport::LogCapture log;
    engine::SceneManager manager;
    std::vector<std::string> opened;
};

TEST_F(StoryDialogTest, EachContinueShowsTheNextLineAndThePastLastGoesBackToTheMap) {
    Play("Dialog.Test", "Field", "Hero:One\nHero:Two\nHero:Three\n");
    EXPECT_TRUE(Talk().Backgrounds[1]->ActiveSelf());  // Field
    EXPECT_FALSE(Talk().Backgrounds[0]->ActiveSelf());
    EXPECT_EQ(Shown(), "One");
    EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
    Talk().Continue();
    EXPECT_EQ(Shown(), "Two");
    Talk().Continue();
    EXPECT_EQ(Shown(), "Three");
    Talk().Continue();
    // Leaving the scene takes time, so frames are run before the active scene is checked, and half
    // a second more before the map is expected to be open.
    Seconds(1.5f);
    EXPECT_EQ(manager.ActiveScene()->Name(), "Main");
    Seconds(0.5f);
    EXPECT_TRUE(Map::Instance->Opened());
}

TEST_F(StoryDialogTest, ARatingQuestionOpensTheStorePageOnYesAndEndsTheDialogOnNo) {
    // Both answers run on one fixture, so the recorded links are cleared for each round, and Play
    // loads the dialog scene anew after the first round has moved on.
    for (const bool yes : {true, false}) {
        SCOPED_TRACE(yes ? "yes" : "no");
        opened.clear();
        Play("Dialog.Test", "Forest", "Hero:Hello\nHero: Rate us? [ASK_TO_RATE]\nHero:Thanks");
        Talk().Continue();
        // Taking out the command leaves the space after the colon and the one before the bracket,
        // so the shown text has a space at both ends.
        EXPECT_EQ(Shown(), " Rate us? ");
        EXPECT_EQ(Buttons(), (std::vector<bool>{false, true, true}));
        if (yes) {
            // Yes opens the page and moves to the next line within the same call, as no frame is
            // run before the checks. The buttons go back to continue alone.
            Talk().Confirm();
            EXPECT_EQ(opened,
                      (std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.thornvale.game"}));
            EXPECT_EQ(Shown(), "Thanks");
            EXPECT_EQ(Buttons(), (std::vector<bool>{true, false, false}));
        } else {
            // No leaves for "Main" although the line "Thanks" is still to come, and no link is
            // opened.
            Talk().Cancel();
            Seconds(1.5f);
            EXPECT_TRUE(opened.empty());
            EXPECT_EQ(manager.ActiveScene()->Name(), "Main");
        }
    }
}

TEST_F(StoryDialogTest, EveryoneDancesASecondAfterTheBardsMelodyStarts) {
    Play("Dialog.MeetingDevelopers", "Forest", "Dev K.:Listen\nDev R.:Dance! [PLAY_BARD_MELODY]\nHero:Wow");
    // This check also guards the two loops below, which would pass without testing anything on an
    // empty cast.
    ASSERT_EQ(Talk().Cast().size(), 3u);
    Talk().Continue();
    EXPECT_EQ(Shown(), "Dance! ");
    // The two waits bracket the one second delay: after 0.8 s nobody may dance, after 1.2 s
    // everybody must. The slack on both sides is several frames wide, so whole frames of 0.05 s
    // cannot tip the result.
    Seconds(0.8f);
    for (const auto& [name, unit] : Talk().Cast()) EXPECT_FALSE(unit->Dancing) << name;
    Seconds(0.4f);
    for (const auto& [name, unit] : Talk().Cast()) EXPECT_TRUE(unit->Dancing) << name;
}

TEST_F(StoryDialogTest, TheShippedDialogsHaveTheirCastsAndEveryLineHasItsSpeaker) {
    for (const char* id : {"Dialog.MeetingAriel", "Dialog.MeetingDevelopers"}) {
        SCOPED_TRACE(id);
        // No script is passed, so the shipped text of the dialog is played.
        Play(id, "Forest");
        const auto lines = StoryDialog::Dialog.Content.size();
        ASSERT_GT(lines, 3u);
        // Here line - 1 is the line on show and line the one to move to. With five lines the loop
        // checks entries 0 to 3 and stops with the last on show, since continuing from there would
        // leave the scene. A speaker missing from the cast makes at() throw, which fails the test.
        for (std::size_t line = 1; line < lines; ++line) {
            EXPECT_EQ(Talk().Avatar->Shown, Talk().Cast().at(StoryDialog::Dialog.Content[line - 1][0])->Params);
            // A rating question hides the continue button, so the way forward there is to answer
            // yes. The link this opens only lands in the recorded list.
            if (Talk().ContinueButton->ActiveSelf()) Talk().Continue();
            else Talk().Confirm();
        }
        for (const auto& entry : log.Lines) EXPECT_FALSE(entry.starts_with("Error")) << entry;
        // Played again, the dialog has as many lines, not twice as many.
        Play(id, "Forest");
        // Dialog is assigned anew by Play, so this checks that loading fills Content exactly once
        // for each run.
        EXPECT_EQ(StoryDialog::Dialog.Content.size(), lines);
    }
}

}  // namespace
}  // namespace thornvale
