#pragma once
// The battle's places, each drawn from an atlas of its own ("Backgrounds.Forest", loaded when the
// battle first shows the place): each a ParallaxBackground named as the locations name it, in five layers far to near (sky, far, mid, near, ground with the road). The
// sky and the far layers sit in one cached layer, drawn into a texture once and again only when
// they move; the near layers are drawn each frame. Every layer is laid out in tiles far enough to
// the right for a whole location's walk.

#include <string>
#include <vector>

#include "engine/core/Scene.h"

namespace thornvale {

class BattleBackgrounds {
public:
    // Where units stand, in battle units (one per reference pixel).
    static constexpr float RoadY = -200;

    // The names of every place.
    static std::vector<std::string> Names();
    // The place's background under parent; a name without a place builds nothing.
    static engine::GameObject* Build(engine::Scene& scene, const std::string& name, engine::Transform* parent);
    // The atlas a place draws from.
    static std::string AtlasName(const std::string& name);
    // The atlas sprites a place draws.
    static std::vector<std::string> SpriteNames(const std::string& name);
};

}  // namespace thornvale
