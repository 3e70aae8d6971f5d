#pragma once
// "Text": sizes, weights, alignments, wrapping, outline and shadow, colour tags, inline sprites and Cyrillic.

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"

namespace thornvale::gallery {

class TextSectionBuilder {
public:
    static void Build(engine::Scene& scene, engine::Transform& canvas);
};

}  // namespace thornvale::gallery
