#pragma once
// The base of the dress-up mode's screens, simpler than the game's: a screen owns the child object
// named "Panel", which slides or pops in and out by its panel tween (on the real clock). Opening a
// screen that is not modal closes the other open screens that are not modal, and waits for them to
// slide out before its own panel comes in; a modal one opens over them at once. Current lists the
// open screens in opening order.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "game/common/TweenPanel.h"

namespace thornvale::dressup {

class DressupScreen : public engine::Component {
public:
    // The panel's tween; unset, the one on the child named "Panel" (none: the panel just shows).
    engine::Handle<thornvale::TweenPanel> TweenPanel;
    bool Modal = false;
    // What Back opens after closing this one; may be unset.
    engine::Handle<DressupScreen> ReturnTo;

    static inline std::vector<engine::Handle<DressupScreen>> Current;

    virtual std::string ClassName() const = 0;

    void Open();
    void Close();
    bool Opened() const { return _opened; }
    // The seconds the panel takes to come in or go out.
    float Timeout() const;
    // Closes this screen and opens ReturnTo.
    void Back();
    // Sends "<class>.<name>" to analytics.
    void SendEvent(const std::string& name) const;
    // Asks with a warning whose message ends in "?"; the action runs when confirmed; cancelled, this
    // screen opens again (a confirmed action that closed it is not undone by reopening it).
    void ConfirmAction(const std::string& message, std::function<void()> action);

protected:
    virtual void OnOpen() {}
    virtual void OnClose() {}
    void OnDestroy() override;

private:
    engine::GameObject* Panel() const;
    thornvale::TweenPanel* PanelTween() const;
    void Show();
    void CancelOpening();

    bool _opened = false;
    // An opening waiting for the closed screens to slide out.
    engine::RoutineHandle _opening;
};

}  // namespace thornvale::dressup
