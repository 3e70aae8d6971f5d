#pragma once
// dynamic_cast for the component lookups every frame makes. The library's cast compares type names
// with strcmp at each step up the hierarchy, which made those lookups most of a battle frame; whether
// a component is a T, and where its T part sits, depend only on its most-derived type, so the answer
// is worked out once per type and remembered.

#include <cstddef>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>

#include "engine/core/Component.h"

namespace engine {

template <class T>
T* ComponentCast(Component* component) {
    if constexpr (std::is_base_of_v<T, Component>) {
        return component;
    } else {
        constexpr std::ptrdiff_t NotT = PTRDIFF_MIN;
        // Per thread: tests and tools may run scenes on several.
        static thread_local std::unordered_map<const std::type_info*, std::ptrdiff_t> offsets;
        char* whole = static_cast<char*>(dynamic_cast<void*>(component));
        auto [entry, added] = offsets.try_emplace(&typeid(*component), NotT);
        if (added)
            if (T* match = dynamic_cast<T*>(component)) entry->second = reinterpret_cast<char*>(match) - whole;
        return entry->second == NotT ? nullptr : reinterpret_cast<T*>(whole + entry->second);
    }
}

}  // namespace engine
