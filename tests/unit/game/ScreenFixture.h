#pragma once
// Screens in a bare scene: each a root object with its screen component and a "Panel" child, on
// one shared blackout overlay unless given their own. Frames of 0.1 s in a fresh run (the screen
// lists and the time scale start clean).

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "engine/ui/Image.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/Dialog.h"
#include "game/interface/Fade.h"
#include "unit/game/TweenFixture.h"
#include "unit/support/TempDir.h"

namespace thornvale {

class NamedScreen : public BaseInterface {
public:
    explicit NamedScreen(std::string name) : _name(std::move(name)) {}
    std::string ClassName() const override { return _name; }

    std::vector<std::string>* Calls = nullptr;

protected:
    void OnOpen() override {
        if (Calls) Calls->push_back(_name + ".OnOpen");
    }
    void OnClose() override {
        if (Calls) Calls->push_back(_name + ".OnClose");
    }

private:
    std::string _name;
};

class ScreenFixture : public TweenFixture {
protected:
    ScreenFixture() { engine::Analytics::Start(_analytics.Path(), ""); }
    ~ScreenFixture() override { engine::Analytics::Stop(); }

    static Fade& MakeFade(engine::GameObject& object, float alpha = 1, float duration = 0.25f, bool leave = false) {
        auto& image = object.AddComponent<engine::Image>();
        image.Color = {0, 0, 0, 0};
        image.RaycastTarget = false;
        auto& fade = object.AddComponent<Fade>();
        fade.Image = image;
        fade.Alpha = alpha;
        fade.Duration = duration;
        fade.Leave = leave;
        object.SetActive(false);
        return fade;
    }

    Fade& Overlay() {
        if (!_overlay) _overlay = &MakeFade(Make("Overlay"));
        return *_overlay;
    }

    // A blackout screen on the shared overlay, or a modal one opening over its own dimmer.
    NamedScreen& Screen(const std::string& name, bool modal = false) {
        auto& root = Make(name);
        auto& screen = root.AddComponent<NamedScreen>(name);
        Make("Panel", &root.GetTransform()).SetActive(false);
        screen.Modal = modal;
        screen.Blackout = !modal;
        screen.Fade = modal ? MakeFade(Make(name + " Dimmer"), 0.6f, 0.2f) : Overlay();
        return screen;
    }

    // Runs frames until the overlays' rises and falls are over.
    void Settle() { Frames(5); }

    // The names of the screens in Current.
    static std::vector<std::string> CurrentNames() {
        std::vector<std::string> names;
        for (const auto& entry : BaseInterface::Current)
            if (auto* screen = entry.Get()) names.push_back(screen->ClassName());
        return names;
    }

    int OpenWindowEvents() const {
        auto text = engine::ReadFileText(_analytics.Path() / engine::AnalyticsFileSink::FileName).value_or("");
        int count = 0;
        for (std::size_t at = text.find("\"OpenWindow\""); at != std::string::npos;
             at = text.find("\"OpenWindow\"", at + 1))
            ++count;
        return count;
    }

private:
    testsupport::TempDir _analytics;
    Fade* _overlay = nullptr;
};

}  // namespace thornvale
