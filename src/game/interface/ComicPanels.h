#pragma once
// The opening comic's four painted panels, in vector shapes within Size around the centre:
//   0 the valley at peace: orchards, fields and a village under a morning sun;
//   1 the shadow on the woods: black pines, wolves' eyes, goblins on the hill under a red moon;
//   2 the guarded town: the wall and its guards, and the dark forest's edge beyond;
//   3 the newcomer on the training field at sunrise, sword raised, a scarecrow before them.

#include "engine/core/Vector2.h"
#include "game/interface/elements/VectorArt.h"

namespace thornvale {

class ComicPanels {
public:
    static constexpr int Count = 4;
    static constexpr engine::Vector2 Size{590, 330};

    static void Draw(VectorArt& art, int panel);
};

}  // namespace thornvale
