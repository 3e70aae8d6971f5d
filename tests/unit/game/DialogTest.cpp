/*
 * Checks a message box that shows a text with one or two buttons, closes before it runs the
 * callback chosen, and opens by itself when an error is logged. The tests build a box from bare
 * parts, drive it through ShowMessage and the ways to answer or close it, and read from a shared
 * list which callbacks ran and in what order. A box shows logged errors only after it has started
 * in its first frame; earlier ones are kept until then, so the order of making the box, running a
 * frame and logging matters.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/interface/Dialog.h"
#include "unit/game/ScreenFixture.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// Logs an error while it opens, as a failing screen would.
class LoudDialog : public Dialog {
protected:
    void OnOpen() override { engine::Log::Error("Failed while opening"); }
};

class DialogTest : public ScreenFixture {
protected:
    // The text table is static, so the destructor empties it again for the tests that follow. Its
    // one key is the sentence shown to the player above a logged error.
    DialogTest() { engine::Localization::Parse("Key,English\nDialog.ErrorText,Something went wrong.\n"); }
    ~DialogTest() override { engine::Localization::Parse(""); }

    // Builds the smallest working box. The type is a parameter so that a test can use a subclass,
    // and the panel starts inactive because the box starts closed.
    template <class T = Dialog>
    T& MakeDialog() {
        auto& root = Make("Dialog");
        auto& dialog = root.AddComponent<T>();
        dialog.Modal = true;
        dialog.Blackout = false;
        dialog.Fade = MakeFade(Make("Dimmer", &root.GetTransform()), 0.6f, 0.2f);
        auto& panel = Make("Panel", &root.GetTransform());
        panel.SetActive(false);
        dialog.Message = Make("Message", &panel.GetTransform()).AddComponent<engine::Text>();
        dialog.Detail = Make("Detail", &panel.GetTransform()).AddComponent<engine::Text>();
        dialog.CancelButton = Make("Cancel", &panel.GetTransform()).AddComponent<engine::Button>();
        dialog.ConfirmButton = Make("Confirm", &panel.GetTransform()).AddComponent<engine::Button>();
        return dialog;
    }

    static bool Shown(const engine::Handle<engine::Button>& button) { return button->GetGameObject().ActiveSelf(); }

    std::vector<std::string> Ran;
    // Returns a callback that adds its name to Ran. Given a dialog, it also adds " (open)" if that
    // dialog is still open when it runs, so a bare name in Ran proves that the box closed first.
    Dialog::Callback Record(std::string name, Dialog* dialog = nullptr) {
        return [this, name, dialog] { Ran.push_back(name + (dialog && dialog->Opened() ? " (open)" : "")); };
    }
};

TEST_F(DialogTest, TheButtonsAndTryCloseFollowTheCallbacksGiven) {
    struct Case {
        bool Cancel;
        bool Confirm;
        bool CancelShown;
        bool ConfirmShown;
        bool TryCloseCloses;
        std::vector<std::string> TryCloseRuns;
    };
    // With no callback Confirm alone is shown, as a plain way out. TryClose runs a single callback
    // as if its button had been pressed, but refuses when there are two, because it cannot choose
    // for the player.
    const Case cases[] = {
        {false, false, false, true, true, {}},
        {true, false, true, false, true, {"cancel"}},
        {false, true, false, true, true, {"confirm"}},
        {true, true, true, true, false, {}},
    };
    // One box serves all rows, so a button hidden by one row has to come back in the next.
    auto& dialog = MakeDialog();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.Cancel) + std::to_string(c.Confirm));
        Ran.clear();
        dialog.ShowMessage("Question", c.Cancel ? Record("cancel") : nullptr, c.Confirm ? Record("confirm") : nullptr);
        EXPECT_EQ(dialog.Message->GetText(), "Question");
        EXPECT_EQ(Shown(dialog.CancelButton), c.CancelShown);
        EXPECT_EQ(Shown(dialog.ConfirmButton), c.ConfirmShown);
        EXPECT_TRUE(dialog.Opened());
        dialog.TryClose();
        EXPECT_EQ(!dialog.Opened(), c.TryCloseCloses);
        EXPECT_EQ(Ran, c.TryCloseRuns);
        // Needed for the last row, where TryClose leaves the box open.
        dialog.Close();
        Settle();
    }
}

TEST_F(DialogTest, EachButtonRunsOnlyItsCallbackAfterTheDialogClosed) {
    auto& dialog = MakeDialog();
    dialog.ShowMessage("Leave?", Record("cancel", &dialog), Record("confirm", &dialog));
    dialog.Cancel();
    dialog.ShowMessage("Leave?", Record("cancel", &dialog), Record("confirm", &dialog));
    dialog.Confirm();
    EXPECT_THAT(Ran, ElementsAre("cancel", "confirm"));
    EXPECT_FALSE(dialog.Opened());
}

TEST_F(DialogTest, ACallbackThatShowsTheNextMessageKeepsItsCallbacks) {
    auto& dialog = MakeDialog();
    // The box has to let go of its own callbacks before it runs one. If it cleared them
    // afterwards, it would wipe those of the second message, and Ran would stay empty.
    dialog.ShowMessage("First", nullptr, [&] { dialog.ShowMessage("Second", nullptr, Record("second")); });
    dialog.Confirm();
    EXPECT_TRUE(dialog.Opened());
    EXPECT_EQ(dialog.Message->GetText(), "Second");
    dialog.Confirm();
    EXPECT_THAT(Ran, ElementsAre("second"));
}

TEST_F(DialogTest, LoggedErrorsAreShownExceptTextureNoticesAndWarnings) {
    auto& dialog = MakeDialog();
    // Starts the box, so that it shows errors as they are logged.
    Frames(1);
    engine::Log::Warning("Low memory");
    engine::Log::Info("Profile saved.");
    engine::Log::Error("Shader property _MainTex is missing");
    EXPECT_FALSE(dialog.Opened());
    engine::Log::Error("Item params missed: Sword9");
    EXPECT_TRUE(dialog.Opened());
    // The player's sentence, with what was logged below it.
    EXPECT_EQ(dialog.Message->GetText(), "Something went wrong.");
    EXPECT_EQ(dialog.Detail->GetText(), "Item params missed: Sword9");
    EXPECT_TRUE(dialog.Detail->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Shown(dialog.ConfirmButton));
    EXPECT_FALSE(Shown(dialog.CancelButton));

    // A plain message after it has no detail.
    dialog.ShowMessage("Saved", nullptr, nullptr);
    EXPECT_FALSE(dialog.Detail->GetGameObject().ActiveSelf());

    // A disabled dialog no longer listens.
    dialog.Close();
    // After this, an error no longer opens the box.
    dialog.SetEnabled(false);
    engine::Log::Error("Unseen");
    EXPECT_FALSE(dialog.Opened());
}

TEST_F(DialogTest, ErrorsLoggedBeforeTheBoxStartsAreShownOnceWhenItDoes) {
    // At start-up, before any box exists; the same error twice is one line.
    engine::Log::Error("Profile unreadable: kept a copy");
    engine::Log::Error("Profile unreadable: kept a copy");
    engine::Log::Warning("Not an error");
    auto& dialog = MakeDialog();
    // Made, but its parts may not be: it keeps what comes until it starts.
    engine::Log::Error("GameParams.bin: Items[0]: expected an object");
    EXPECT_FALSE(dialog.Opened());
    Frames(1);
    EXPECT_TRUE(dialog.Opened());
    EXPECT_EQ(dialog.Detail->GetText(),
              "Profile unreadable: kept a copy\nGameParams.bin: Items[0]: expected an object");

    // Shown once: a box made after it starts with nothing to show.
    dialog.Confirm();
    auto& next = MakeDialog();
    Frames(5);
    EXPECT_FALSE(dialog.Opened());
    EXPECT_FALSE(next.Opened());
}

TEST_F(DialogTest, BackAnswersAQuestionWithCancelAndClosesAMessageAsATapOutsideWould) {
    auto& dialog = MakeDialog();
    dialog.ShowMessage("Leave?", Record("cancel"), Record("confirm"));
    // With two callbacks this takes Cancel, where TryClose would refuse; with Confirm alone, as
    // below, it runs that one.
    dialog.Dismiss();
    EXPECT_FALSE(dialog.Opened());
    dialog.ShowMessage("Done", nullptr, Record("ok"));
    dialog.Dismiss();
    EXPECT_FALSE(dialog.Opened());
    EXPECT_THAT(Ran, ElementsAre("cancel", "ok"));
}

TEST_F(DialogTest, AnErrorLoggedWhileAMessageOpensDoesNotReplaceIt) {
    // The error logged in OnOpen asks the box to show a message while it is already opening one.
    // The outer text and callback must survive, and History must hold the box once.
    auto& dialog = MakeDialog<LoudDialog>();
    dialog.ShowMessage("Outer", nullptr, Record("outer"));
    EXPECT_EQ(dialog.Message->GetText(), "Outer");
    EXPECT_THAT(BaseInterface::History, ElementsAre("Dialog"));
    dialog.Confirm();
    EXPECT_THAT(Ran, ElementsAre("outer"));
}

}  // namespace
}  // namespace thornvale
