#pragma once
// One themed graphic: it takes its role's colour of the current theme when it starts and follows
// every theme change while it lives.

#include <optional>

#include "dressup/DressupStyle.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Graphic.h"

namespace thornvale::dressup {

class ThemeLink : public engine::Component {
public:
    engine::Handle<engine::Graphic> Image;
    ThemeRole Role = ThemeRole::Panel;
    // A rounded box's outline that follows the theme too.
    std::optional<ThemeRole> OutlineRole;

    void Apply(int theme);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    std::uint64_t _listener = 0;
};

}  // namespace thornvale::dressup
