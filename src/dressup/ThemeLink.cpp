/*
 * Colours a graphic, and optionally its outline, by theme role: once in Start, then through a
 * ThemeChanged listener that lasts until OnDestroy.
 */
#include "dressup/ThemeLink.h"

#include "dressup/Themes.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale::dressup {

void ThemeLink::Apply(int theme) {
    if (auto* image = Image.Get()) {
        // A faded graphic stays as faded.
        const float alpha = image->Color.a;
        image->Color = DressupStyle::Colour(Role, theme);
        image->Color.a = alpha;
        if (auto* box = dynamic_cast<RoundedBox*>(image); box && OutlineRole)
            box->Outline = DressupStyle::Colour(*OutlineRole, theme);
    }
}

void ThemeLink::Start() {
    auto* themes = Themes::Instance;
    if (!themes) return;
    Apply(themes->Theme());
    // The listener holds a handle rather than this, so a call after the link is gone does nothing.
    const engine::Handle<ThemeLink> self(*this);
    _listener = themes->ThemeChanged.AddListener([self](int theme) {
        if (auto* link = self.Get()) link->Apply(theme);
    });
}

void ThemeLink::OnDestroy() {
    // The Themes object may be gone first, taking its event with it.
    if (Themes::Instance && _listener) Themes::Instance->ThemeChanged.RemoveListener(_listener);
}

}  // namespace thornvale::dressup
