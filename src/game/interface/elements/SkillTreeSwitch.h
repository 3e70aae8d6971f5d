#pragma once
// Flips the inventory screen between its item view and the skill tree: the objects of one view are
// shown and those of the other hidden, and the switch's icon shows which view is up (picture 0 over
// the items, 1 over the skills).

#include <array>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"

namespace thornvale {

class SkillTreeSwitch : public engine::Component {
public:
    engine::Handle<engine::Image> Icon;
    std::array<std::shared_ptr<const engine::Sprite>, 2> Sprites;
    std::vector<engine::Handle<engine::GameObject>> InventoryObjects;
    std::vector<engine::Handle<engine::GameObject>> SkillTreeObjects;

    void Switch();
    void Switch(bool skills);
    // 0 while the item view is up, 1 while the skill tree is.
    int ShownSprite() const { return _shown; }

private:
    int _shown = 0;
};

}  // namespace thornvale
