#pragma once
// The hero's guide's pictures, one per page, in vector shapes within a square of Side around the
// centre: a tap on the right half of a phone (attack), a raised shield (defence), a drawn bow with
// its flash (charge), an apple and a potion (items), a little skill tree (skills), a map with a
// path between locations (map).

#include <string>
#include <vector>

#include "engine/render/Shape.h"

namespace thornvale {

class GuidePictures {
public:
    static constexpr float Side = 400;

    // The text keys of the pages, in order, and the picture of each.
    static const std::vector<std::string>& Keys();
    static std::vector<engine::Shape> Picture(const std::string& key);
};

}  // namespace thornvale
