#pragma once
// The base of every screen. A screen owns one panel and counts as open exactly while that panel is
// active. Opening a non-modal screen closes the other non-modal ones; a modal screen opens on top.
// A blackout screen switches under its fully raised overlay (which falls again unless it has Leave,
// then it stays up while the screen is open); any other screen opens at once with its overlay
// rising as a dimmer behind it, until it closes.
//
// History (class names of the screens opened, oldest first) and Current (the open screens, in the
// order opened) are shared by every scene of the run; a screen leaves Current when destroyed.

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

namespace thornvale {

class Fade;

class BaseInterface : public engine::Component {
public:
    // Unset: the child object named "Panel".
    engine::Handle<engine::GameObject> Panel;
    // Shown while the screen is open; may be unset.
    engine::Handle<engine::GameObject> Background;
    engine::Handle<thornvale::Fade> Fade;
    bool Modal = false;
    bool Blackout = true;
    // What Back (and some screens' apply) opens next; may be unset.
    engine::Handle<BaseInterface> ReturnTo;

    static inline std::vector<std::string> History;
    static inline std::vector<engine::Handle<BaseInterface>> Current;

    // The screen's class name, as history and analytics record it.
    virtual std::string ClassName() const = 0;

    void Open();
    void Close();
    bool Opened() const;
    // What Back and Escape do to the screen when it is the topmost open modal one: close it.
    virtual void Dismiss() { Close(); }

    // Opens the address and reports it.
    void OpenURL(const std::string& url);
    void ShowLocalizedTip(const std::string& key);
    void ShowTip(const std::string& tip);

    // The last 20 screens opened, oldest first, joined by ">"; empty when none was opened.
    static std::string GetScreenHistory();

protected:
    // While the screen opens: after the other screens closed, before its panel shows.
    virtual void OnOpen() {}
    // After the screen closed.
    virtual void OnClose() {}

    void OnDestroy() override;

private:
    engine::GameObject* PanelObject() const;
    void Show();
};

}  // namespace thornvale
