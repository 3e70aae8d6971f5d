#pragma once
// The hero's guide, a screen of "Main": a paged help with a picture and a text per page and the
// page number ("2 / 6"). It opens on its first page; the previous and next buttons stop at the
// ends.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/interface/BaseInterface.h"

namespace thornvale {

class HeroGuide : public BaseInterface, public SceneSingleton<HeroGuide> {
public:
    HeroGuide() : SceneSingleton(this) {}

    engine::Handle<engine::Image> Image;
    engine::Handle<engine::Text> Text;
    engine::Handle<engine::Text> Page;
    // One picture and one text key per page.
    std::vector<std::shared_ptr<const engine::Sprite>> ExampleImages;
    std::vector<std::string> Texts;

    std::string ClassName() const override { return "HeroGuide"; }

    void ShowPage(int page);
    void PrevPage();
    void NextPage();

    int CurrentPage() const { return _page; }

protected:
    void OnOpen() override;

private:
    int _page = 0;
};

}  // namespace thornvale
