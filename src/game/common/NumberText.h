#pragma once
// Numbers as the panels write them, the same in every language: a float in its shortest form
// ("120", "2.5", "-50"), and with at most a given number of decimals and no trailing zeros (the
// "0.##" of descriptions: 2.5, 100, 0.33).

#include <string>

namespace thornvale {

std::string NumberText(float value);
std::string NumberText(float value, int maxDecimals);
// Exactly `decimals` decimals: a weight of 12.5 shows as "12.5", 20 as "20.0".
std::string FixedText(float value, int decimals);

}  // namespace thornvale
