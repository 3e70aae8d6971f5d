#pragma once
// Keeps the label on its object in the current language: the text of Key, set when the label
// becomes active and again whenever LanguageChanged fires.

#include <string>
#include <utility>

#include "engine/core/Component.h"
#include "engine/core/Event.h"

namespace thornvale {

class LocalizedText : public engine::Component {
public:
    std::string Key;
    // Fired by whoever switches the language, after the switch.
    static inline engine::Event<> LanguageChanged;

    explicit LocalizedText(std::string key) : Key(std::move(key)) {}

    void Apply();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Event<>::ListenerId _listener = 0;
};

}  // namespace thornvale
