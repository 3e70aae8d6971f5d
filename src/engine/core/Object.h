#pragma once
// The base of everything a handle can point at (game objects and components). Each live object owns
// a slot in one table: a handle stores the slot's index and the generation it had, and once the
// object is destroyed the slot's generation moves on, so every old handle resolves to null even if
// the slot is reused.

#include <cstdint>

namespace engine {

struct ObjectId {
    std::uint32_t Index = 0;
    // 0 never names a live object: it is the id of "nothing" and of a destroyed object.
    std::uint32_t Generation = 0;

    constexpr bool operator==(const ObjectId&) const = default;
};

class Object {
public:
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // The empty id once the object is destroyed.
    ObjectId Id() const { return _id; }

    // The live object with this id, or null.
    static Object* Find(ObjectId id);

protected:
    Object();
    ~Object();

    // Handles to this object resolve to null from now on, although it stays in memory.
    void Unregister();

private:
    ObjectId _id;
};

}  // namespace engine
