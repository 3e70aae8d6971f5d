#pragma once
// The base of the dress-up mode's screens, simpler than the game's: a screen owns the child object
// named "Panel" and is open while it is active. Opening a screen that is not modal closes the other
// open screens that are not modal; a modal one opens over them. Current lists the open screens in
// opening order.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace thornvale::dressup {

class DressupScreen : public engine::Component {
public:
    bool Modal = false;
    // What Back opens after closing this one; may be unset.
    engine::Handle<DressupScreen> ReturnTo;

    static inline std::vector<engine::Handle<DressupScreen>> Current;

    virtual std::string ClassName() const = 0;

    void Open();
    void Close();
    bool Opened() const;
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
};

}  // namespace thornvale::dressup
