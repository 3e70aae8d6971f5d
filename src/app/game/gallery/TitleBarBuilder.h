#pragma once
// The title bar: the scene's name in two languages, the post-processing switch and the frame rate.

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/render/PostProcess.h"

namespace thornvale::gallery {

class TitleBarBuilder {
public:
    static void Build(engine::Scene& scene, engine::Transform& canvas, engine::PostProcess& postProcess);
};

}  // namespace thornvale::gallery
