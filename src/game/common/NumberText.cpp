/*
 * Formats floats as text; the two NumberText forms turn a negative zero into "0".
 */
#include "game/common/NumberText.h"

#include <charconv>
#include <cstdio>

namespace thornvale {

std::string NumberText(float value) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    // to_chars writes no terminating zero, so the text ends at result.ptr.
    std::string text(buffer, result.ptr);
    return text == "-0" ? "0" : text;
}

std::string NumberText(float value, int maxDecimals) {
    std::string text = FixedText(value, maxDecimals);
    // Without a point the zeros are significant: "100" must not shrink to "1". With two decimals
    // -0.001 goes "-0.00", "-0", "0".
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text == "-0" ? "0" : text;
}

std::string FixedText(float value, int decimals) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.*f", decimals, static_cast<double>(value));
    return buffer;
}

}  // namespace thornvale
