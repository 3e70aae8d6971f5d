/*
 * Holds a Min and Max pair with arithmetic on both halves, comparison, hashing and a text form.
 */
#pragma once

#include <cstddef>
#include <string>

namespace thornvale {

// A pair of integers copied by value; pairs are ordered by their sums.
class TwinInt {
public:
    int Min = 0;
    int Max = 0;

    TwinInt() = default;
    TwinInt(int min, int max) : Min(min), Max(max) {}
    // Explicit, so that a plain int does not silently become a pair.
    explicit TwinInt(int value) : Min(value), Max(value) {}

    // Equality compares both fields while the ordering compares sums: for {1, 3} and {2, 2},
    // neither is less, <= and >= both hold, yet == is false.
    bool operator==(const TwinInt&) const = default;
    bool operator<(const TwinInt& other) const { return Min + Max < other.Min + other.Max; }
    bool operator>(const TwinInt& other) const { return other < *this; }
    bool operator<=(const TwinInt& other) const { return !(other < *this); }
    bool operator>=(const TwinInt& other) const { return !(*this < other); }
    TwinInt operator+(const TwinInt& other) const { return {Min + other.Min, Max + other.Max}; }
    TwinInt operator-(const TwinInt& other) const { return {Min - other.Min, Max - other.Max}; }
    TwinInt operator+(int value) const { return {Min + value, Max + value}; }
    TwinInt operator-(int value) const { return {Min - value, Max - value}; }

    // Unsigned arithmetic lets the product wrap without undefined behaviour.
    std::size_t Hash() const { return static_cast<unsigned>(Max) ^ (static_cast<unsigned>(Min) * 397u); }
    std::string ToString() const {
        // {8, 12} gives "8-12" and {5, 5} gives "5".
        return Min == Max ? std::to_string(Min) : std::to_string(Min) + "-" + std::to_string(Max);
    }

    template <class V>
    void Visit(V& v) {
        v("Min", Min);
        v("Max", Max);
    }
};

}  // namespace thornvale
