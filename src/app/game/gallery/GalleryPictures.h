#pragma once
// The pictures of the Gallery, drawn once from vector shapes, and the outlines they are made of.

#include <memory>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"

namespace thornvale::gallery {

// A star of `points` points between the two radii, its first point up.
std::vector<engine::Vector2> Star(int points, float outer, float inner, engine::Vector2 centre = {});
std::vector<engine::Vector2> Ellipse(engine::Vector2 centre, engine::Vector2 radii);

std::shared_ptr<const engine::Sprite> Coin();
std::shared_ptr<const engine::Sprite> Gem();
// A fireball on a dark tile: the skill icon, coloured enough that its grey locked look shows.
std::shared_ptr<const engine::Sprite> SkillIcon();
// A round bird looking right: what mirroring turns is plain to see.
std::shared_ptr<const engine::Sprite> Bird();
std::shared_ptr<const engine::Sprite> Checkerboard();

}  // namespace thornvale::gallery
