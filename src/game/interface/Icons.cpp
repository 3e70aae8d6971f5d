#include "game/interface/Icons.h"

#include "engine/render/SpriteAtlas.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

std::shared_ptr<const engine::Sprite> Find(const std::string& atlasName, const std::string& name) {
    auto atlas = engine::SpriteAtlas::Load(atlasName);
    return atlas ? atlas->Find(name) : nullptr;
}

}  // namespace

std::shared_ptr<const engine::Sprite> Icons::Skill(SkillId id) {
    return Find("Icons", "Skills/" + engine::EnumName(id));
}

std::shared_ptr<const engine::Sprite> Icons::Action(const std::string& name) {
    return Find("Icons", "Actions/" + name);
}

std::shared_ptr<const engine::Sprite> Icons::Button(const std::string& name) {
    return Find("Icons", "Buttons/" + name);
}

std::shared_ptr<const engine::Sprite> Icons::Logo() { return Find("Logo", "Logo/Title"); }

engine::Image& Icons::Picture(engine::Transform& parent, const std::string& name,
                              std::shared_ptr<const engine::Sprite> sprite, engine::Vector2 anchor,
                              engine::Vector2 size) {
    auto& image = Style::Element(parent, name, anchor, size).AddComponent<engine::Image>();
    image.Sprite = std::move(sprite);
    image.PreserveAspect = true;
    image.RaycastTarget = false;
    return image;
}

}  // namespace thornvale
