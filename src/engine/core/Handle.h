#pragma once
// A weak reference to a game object or component that resolves to null once its target is
// destroyed. Keep these, never raw pointers, across frames and in callbacks of another owner.

#include <type_traits>

#include "engine/core/Object.h"

namespace engine {

template <class T>
class Handle {
public:
    Handle() = default;
    // Through Object, so a target with a member of its own named Id still works.
    Handle(T* target) : _id(target ? static_cast<const Object&>(*target).Id() : ObjectId{}) {}
    Handle(T& target) : _id(static_cast<const Object&>(target).Id()) {}

    // The target, or null once it is destroyed.
    T* Get() const {
        static_assert(std::is_base_of_v<Object, T>, "Handles point at game objects and components.");
        // The id was taken from a T, and a reused slot has another generation, so the cast is exact.
        return static_cast<T*>(Object::Find(_id));
    }

    T* operator->() const { return Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Handle&) const = default;

private:
    ObjectId _id;
};

}  // namespace engine
