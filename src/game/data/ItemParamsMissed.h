#pragma once

#include <stdexcept>
#include <string>

namespace thornvale {

// The item database has no entry for an item's id: the one lookup failure that drops an item from a
// loaded profile.
class ItemParamsMissed : public std::runtime_error {
public:
    explicit ItemParamsMissed(const std::string& id) : std::runtime_error("Item params missed: " + id) {}
};

}  // namespace thornvale
