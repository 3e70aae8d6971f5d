#pragma once
// A character of the kit drawn as an interface element: standing on the middle of the element's
// bottom edge, as tall as the element (or as fits its width too, when a width is set), over whatever
// the screen shows, and faded with the element. The character lives on a
// child object with its own world drawing switched off; this element poses it every frame and
// draws it in the interface's order, so it sits inside panels, lists and fades like an image.

#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/kits/Character.h"
#include "engine/ui/Graphic.h"
#include "game/data/Item.h"

namespace thornvale {

class CharacterFigure : public engine::Graphic {
public:
    // The character's height in its own units that the element's height shows.
    static constexpr float FigureHeight = 1.75f;

    // The character's height and width in its own units that the element must hold; a width of 0
    // fits the height alone.
    float Height = FigureHeight;
    float Width = 0;

    CharacterFigure() { RaycastTarget = false; }

    engine::Character& Figure();
    void Dress(const engine::CharacterAppearance& appearance, const std::vector<ItemPtr>& equipment);

    void Record(engine::DrawList& list, const engine::UiNode& node) override;

protected:
    void Awake() override;
    void Update() override;

private:
    engine::Handle<engine::Character> _figure;
};

}  // namespace thornvale
