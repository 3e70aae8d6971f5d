#pragma once
// The common message box: a message with up to two buttons, and the display of every error that
// reaches the log. A plain message has only the confirm button; a question with both callbacks must
// be answered with a button (a tap outside the box does nothing then).
//
// An error shows the player a sentence in their language with the logged text, smaller, below it.
// Errors logged while no message box listens (at start-up, before the scene's box exists, or between
// scenes) are kept and shown, once, when the next box starts.

#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/interface/BaseInterface.h"

namespace thornvale {

class Dialog : public BaseInterface, public SceneSingleton<Dialog> {
public:
    Dialog() : SceneSingleton(this) {}

    using Callback = std::function<void()>;

    engine::Handle<engine::Text> Message;
    // The logged text under an error's sentence; hidden for other messages.
    engine::Handle<engine::Text> Detail;
    engine::Handle<engine::Button> CancelButton;
    engine::Handle<engine::Button> ConfirmButton;

    std::string ClassName() const override { return "Dialog"; }

    // Either callback may be empty.
    void ShowMessage(const std::string& message, Callback onCancel, Callback onConfirm);
    // The localised sentence with `detail` below it, and no callbacks.
    void ShowError(const std::string& detail);
    void Cancel();
    void Confirm();
    // The tap outside the box.
    void TryClose();
    // Errors are shown, except texture warnings of the renderer ("_MainTex"); the rest is ignored.
    void HandleLog(engine::LogLevel level, const std::string& message);
    // Back and Escape: a question is answered with cancel; any other message closes as a tap outside.
    void Dismiss() override;

    // Drops the errors kept while no message box listened (a fresh run's state).
    static void ForgetUnshown();

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Callback _onCancel;
    Callback _onConfirm;
    engine::Log::ListenerId _listener = 0;
    // Set while a message is being shown: an error logged meanwhile is not shown over it.
    bool _showing = false;
    // Until Start, errors are kept for it: the box's parts may not be made yet.
    bool _started = false;
};

}  // namespace thornvale
