#pragma once
// The interface's pictures, drawn in assets/art: the "Icons" atlas holds a badge per skill
// ("Skills/<SkillId>"), the battle's action buttons ("Actions/Hit", …), the screens' buttons, the
// purse's coin and the map markers' glyphs ("Buttons/Trader", …); the "Logo" atlas holds the title
// and the "Guide" atlas the hero's guide's pictures ("Pictures/Attack", …).
// A name the atlas lacks gives null, and the image shows its flat colour.

#include <array>
#include <memory>
#include <string>

#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/enums/SkillId.h"

namespace thornvale {

class Icons {
public:
    static constexpr std::array<const char*, 5> ActionNames{"Hit", "Shoot", "Block", "Evade", "Charge"};
    static constexpr std::array<const char*, 13> ButtonNames{"Trader",   "Quests", "Inventory", "Skills", "Guide",
                                                             "Settings", "Back",   "Coin",      "Ready",  "Completed",
                                                             "Skull",    "Lock",   "LightCone"};

    // The hero's guide's pages, in order, each with its painted picture.
    static constexpr std::array<const char*, 6> GuidePages{"Attack", "Defence", "Charge", "Items", "Skills", "Map"};

    static std::shared_ptr<const engine::Sprite> Skill(SkillId id);
    static std::shared_ptr<const engine::Sprite> Action(const std::string& name);
    static std::shared_ptr<const engine::Sprite> Button(const std::string& name);
    static std::shared_ptr<const engine::Sprite> Logo();
    static std::shared_ptr<const engine::Sprite> GuidePicture(const std::string& page);

    // The picture put before a Style button's caption, the two centred together on the face.
    static void Lead(engine::Button& button, const std::string& name);
    // A picture of `size` hung at `anchor`, its sprite's shape kept, not catching taps.
    static engine::Image& Picture(engine::Transform& parent, const std::string& name,
                                  std::shared_ptr<const engine::Sprite> sprite, engine::Vector2 anchor,
                                  engine::Vector2 size);
};

}  // namespace thornvale
