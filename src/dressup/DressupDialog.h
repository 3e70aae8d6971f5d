#pragma once
// The mode's message box: a title by type, a message, a cancel and a confirm button. A press
// closes the box and answers the callback (true for confirm); a box opened without a callback
// answers nothing.

#include <functional>
#include <string>

#include "dressup/DressupScreen.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"

namespace thornvale::dressup {

enum class DialogType { Message = 0, Warning = 1, Error = 2, Congrats = 3 };

class DressupDialog : public DressupScreen, public SceneSingleton<DressupDialog> {
public:
    DressupDialog() : SceneSingleton(this) {}

    engine::Handle<engine::Text> Title;
    engine::Handle<engine::Text> MessageText;
    engine::Handle<engine::Button> CancelButton;
    engine::Handle<engine::Button> ConfirmButton;

    std::string ClassName() const override { return "Dialog"; }

    void Show(DialogType type, const std::string& message, bool cancel, bool confirm,
              std::function<void(bool)> callback = {});
    void Answer(bool confirmed);

protected:
    void Awake() override;

private:
    std::function<void(bool)> _callback;
};

}  // namespace thornvale::dressup
