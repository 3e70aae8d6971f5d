#pragma once
// Eating from the battle's item strip: a supply with a Duration becomes restoring effects on the hero,
// any other supply acts at once; the skill Gluttony makes everything eaten stronger.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/render/Sprite.h"
#include "game/data/Item.h"

namespace thornvale {

class Bag : public engine::Component {
public:
    // Shows the hero's equipped items again after one was eaten; the battle's item strip sets it.
    std::function<void(const std::vector<ItemPtr>& equipped)> Equipment;
    // The item's own icon, looked up by its Path in the item icon collection; the item kit installs
    // it. A missing icon is a data error.
    static inline std::function<std::shared_ptr<const engine::Sprite>(const ItemParams&)> FindIcon;

    // Eats one of the entry of the current hero's Equipped list; true when it was eaten. Nothing
    // happens while the hero is dead or for an item that is not a supply.
    bool Consume(const ItemPtr& item);
    // The item's restoring properties once, scaled by factor.
    void ApplyConsumable(const Item& item, float factor);
    // round(gluttony × value), halves to even.
    int GetEffect(float value) const;

protected:
    void Start() override;

private:
    float _gluttony = 1;
};

}  // namespace thornvale
