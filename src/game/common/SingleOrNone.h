#pragma once
// Single-element lookups: a missing match gives none, two matches are an error.

#include <stdexcept>

namespace thornvale {

template <class Range, class Predicate>
auto SingleOrNone(Range& range, Predicate predicate) -> decltype(&*std::begin(range)) {
    decltype(&*std::begin(range)) found = nullptr;
    for (auto& element : range) {
        if (!predicate(element)) continue;
        if (found) throw std::logic_error("Sequence contains more than one matching element");
        found = &element;
    }
    return found;
}

}  // namespace thornvale
