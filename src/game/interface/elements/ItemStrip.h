#pragma once
// The battle's item strip: what the hero has equipped, the food and potions among it, one stack a
// slot (six slots, from the left; a slot in no use shows nothing), each tile named after its item's
// id; a tap hands the item to OnTap (the bag eats supplies and leaves the rest). The strip shows the
// current hero's Equipped list when it starts and again whenever that list changes, however it
// changed.

#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "game/data/Item.h"

namespace thornvale {

class ItemStrip : public engine::Component {
public:
    static constexpr int Slots = 6;

    // Where the slots stand, in order.
    engine::Handle<engine::GameObject> Row;
    std::function<void(const ItemPtr&)> OnTap = [](const ItemPtr&) {};

    void Show(const std::vector<ItemPtr>& equipped);
    // The stacks in the slots now, in order.
    std::vector<ItemPtr> Shown() const;

protected:
    void Start() override;
    void Update() override;

private:
    // Each stack shown and its count then.
    std::vector<std::pair<ItemPtr, int>> _shown;
};

}  // namespace thornvale
