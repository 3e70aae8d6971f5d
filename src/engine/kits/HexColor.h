#pragma once
// The colours of the kits' data files, written "#RRGGBB".

#include <cstdint>
#include <stdexcept>
#include <string>

#include "engine/core/Color.h"

namespace engine {

inline Color ReadHexColor(const std::string& hex) {
    if (hex.size() != 7 || hex[0] != '#') throw std::runtime_error("colour '" + hex + "' is not #RRGGBB");
    const auto value = std::stoul(hex.substr(1), nullptr, 16);
    return Color::FromBytes(std::uint8_t(value >> 16), std::uint8_t(value >> 8), std::uint8_t(value));
}

}  // namespace engine
