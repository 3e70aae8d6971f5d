#include "game/interface/elements/ItemsViewBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/interface/Style.h"

namespace thornvale {

engine::GameObject& ItemsViewBuilder::Build(engine::Transform& area, HeroState&) {
    auto& view = Style::Panel(area, "Items", {0.5f, 0.5f}, {0, 0});
    view.GetComponent<engine::RectTransform>()->Stretch();
    Style::Label(view.GetTransform(), "Heading", "Inventory.Items", Style::HeadingSize, {0.5f, 0.5f}, {900, 90},
                 Style::TitleGold)
        .Bold = true;
    return view;
}

}  // namespace thornvale
