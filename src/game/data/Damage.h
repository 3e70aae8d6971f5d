#pragma once

#include <string>

#include "game/enums/ElementId.h"

namespace thornvale {

// Damage of one element; `Duration` (tenths of a second) makes it damage over time.
class Damage {
public:
    int Min = 0;
    int Max = 0;
    ElementId Element = ElementId::Physic;
    int Duration = 0;

    Damage() = default;
    Damage(int value, ElementId element) : Min(value), Max(value), Element(element) {}
    Damage(int min, int max, ElementId element) : Min(min), Max(max), Element(element) {}

    void Add(int value);
    void Add(float value);
    // Min and Max each increased by `percent` percent.
    void Inc(int percent);
    // "<color=#RRGGBB>8-10</color>", as the statistics panels show it.
    std::string ToString() const;

    bool operator==(const Damage&) const = default;

    template <class V>
    void Visit(V& v) {
        v("Min", Min);
        v("Max", Max);
        v("Element", Element);
        v("Duration", Duration);
    }
};

}  // namespace thornvale
