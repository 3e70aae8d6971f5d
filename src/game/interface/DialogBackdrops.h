#pragma once
// The two battle backgrounds a story dialog stands on, painted in vector shapes wide enough for any
// screen from 4:3 to 21:9: "Forest" (pines in layers under an evening sky) and "Field" (the
// training field under a clear sky). Each has a road along which the characters stand, RoadY
// reference pixels from the middle of the screen.

#include "game/interface/elements/VectorArt.h"

namespace thornvale {

class DialogBackdrops {
public:
    static constexpr float RoadY = -170;

    static void Forest(VectorArt& art);
    static void Field(VectorArt& art);
};

}  // namespace thornvale
