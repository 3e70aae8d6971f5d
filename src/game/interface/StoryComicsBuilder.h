#pragma once
// Builds the "StoryComics" scene's comic: four painted panels of one comic page in a two-by-two
// grid (ComicPanels) over drifting smoke, the caption box under them, the previous and next buttons beside it, the close
// button in the corner, the logo that rises at the end, and the comic's music.

#include "engine/core/Scene.h"
#include "game/interface/StoryComics.h"

namespace thornvale {

class StoryComicsBuilder {
public:
    static StoryComics& Build(engine::Scene& scene);
};

}  // namespace thornvale
