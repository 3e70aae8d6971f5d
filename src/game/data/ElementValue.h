/*
 * Holds one integer amount tagged with its element. The hero statistics keep a list of these with
 * one entry per element, and add to or scale Value in place.
 */
#pragma once

#include <string>

#include "game/enums/ElementId.h"

namespace thornvale {

// A value per element: a resistance.
class ElementValue {
public:
    int Value = 0;
    ElementId Element = ElementId::Physic;

    ElementValue() = default;
    ElementValue(int value, ElementId element) : Value(value), Element(element) {}

    void Add(int value) { Value += value; }
    void Add(float value);
    void Inc(int percent);
    std::string ToString() const;

    // Two values are equal only when both the amount and the element match.
    bool operator==(const ElementValue&) const = default;

    template <class V>
    void Visit(V& v) {
        v("Value", Value);
        v("Element", Element);
    }
};

}  // namespace thornvale
