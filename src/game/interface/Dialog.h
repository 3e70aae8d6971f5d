#pragma once
// The common message box: a message with up to two buttons, and the display of every error that
// reaches the log. A plain message has only the confirm button; a question with both callbacks must
// be answered with a button (a tap outside the box does nothing then).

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
    engine::Handle<engine::Button> CancelButton;
    engine::Handle<engine::Button> ConfirmButton;

    std::string ClassName() const override { return "Dialog"; }

    // Either callback may be empty.
    void ShowMessage(const std::string& message, Callback onCancel, Callback onConfirm);
    void Cancel();
    void Confirm();
    // The tap outside the box.
    void TryClose();
    // Errors are shown, except texture warnings of the renderer ("_MainTex"); the rest is ignored.
    void HandleLog(engine::LogLevel level, const std::string& message);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Callback _onCancel;
    Callback _onConfirm;
    engine::Log::ListenerId _listener = 0;
    // Set while a message is being shown: an error logged meanwhile is not shown over it.
    bool _showing = false;
};

}  // namespace thornvale
