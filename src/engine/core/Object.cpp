/*
 * Gives each object a slot in one shared table and resolves ids against it. Construction reuses
 * the most recently freed slot or appends a new one; unregistering clears the slot, advances its
 * generation and frees the index.
 */
#include "engine/core/Object.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
    Object* Target = nullptr;
    std::uint32_t Generation = 1;
};

struct Table {
    std::vector<Slot> Slots;
    std::vector<std::uint32_t> Free;
};

Table& Objects() {
    static Table table;
    return table;
}

}  // namespace

Object::Object() {
    auto& table = Objects();
    std::uint32_t index;
    if (table.Free.empty()) {
        index = static_cast<std::uint32_t>(table.Slots.size());
        table.Slots.emplace_back();
    } else {
        index = table.Free.back();
        table.Free.pop_back();
    }
    table.Slots[index].Target = this;
    _id = {index, table.Slots[index].Generation};
}

Object::~Object() { Unregister(); }

void Object::Unregister() {
    // The destructor also runs after an early Unregister; without this check the index would be
    // freed twice and two objects could share a slot.
    if (_id.Generation == 0) return;
    auto& table = Objects();
    auto& slot = table.Slots[_id.Index];
    slot.Target = nullptr;
    // Skips 0 on wrap-around, which would make the empty id resolve.
    if (++slot.Generation == 0) slot.Generation = 1;
    table.Free.push_back(_id.Index);
    _id = {};
}

Object* Object::Find(ObjectId id) {
    auto& slots = Objects().Slots;
    if (id.Generation == 0 || id.Index >= slots.size()) return nullptr;
    const auto& slot = slots[id.Index];
    // Once slot 3 moves from generation 1 to 2, the id {3, 1} gives null.
    return slot.Generation == id.Generation ? slot.Target : nullptr;
}

}  // namespace engine
