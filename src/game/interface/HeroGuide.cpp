/*
 * Turns the pages of the guide: every move goes through ShowPage, which remembers the page and
 * fills the picture, text and counter.
 */
#include "game/interface/HeroGuide.h"

#include "engine/core/Localization.h"

namespace thornvale {

void HeroGuide::OnOpen() { ShowPage(0); }

// Pages count from 0; with the parts set, one outside the lists throws std::out_of_range from
// at().
void HeroGuide::ShowPage(int page) {
    _page = page;
    const auto index = static_cast<std::size_t>(page);
    if (auto* image = Image.Get()) image->Sprite = ExampleImages.at(index);
    if (auto* text = Text.Get()) text->SetText("    " + engine::Localization::Localize(Texts.at(index)));
    if (auto* label = Page.Get()) label->SetText(std::to_string(page + 1) + " / " + std::to_string(Texts.size()));
}

void HeroGuide::PrevPage() {
    if (_page > 0) ShowPage(_page - 1);
}

void HeroGuide::NextPage() {
    if (_page < static_cast<int>(Texts.size()) - 1) ShowPage(_page + 1);
}

}  // namespace thornvale
