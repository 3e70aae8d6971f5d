/*
 * Looks up the interface's sprites by atlas and path, and puts pictures on screen elements. The
 * public lookups only choose the atlas and the prefix and leave the rest to Find. Lead combines
 * Button and Picture to give a finished button an icon.
 */
#include "game/interface/Icons.h"

#include "engine/render/SpriteAtlas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

// Between a leading picture and the top and bottom of its button's face.
constexpr float LeadInset = 28;

// An atlas that fails to load gives null just as a missing name does, so callers have one case to
// handle.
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

std::shared_ptr<const engine::Sprite> Icons::GuidePicture(const std::string& page) {
    return Find("Guide", "Pictures/" + page);
}

// Call it once for a button that already has its caption: a second call would narrow the caption
// again and add another icon.
void Icons::Lead(engine::Button& button, const std::string& name) {
    auto& face = button.TargetGraphic->GetTransform();
    const float height = button.GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta.y;
    const float side = height - Style::Lift - 2 * LeadInset;
    const float room = side + Style::Gap * 0.5f;
    for (auto* child : face.Children())
        if (auto* caption = child->GetGameObject().GetComponent<engine::Text>()) {
            // Narrowing by room and moving by half of it shifts only the left edge. With a width
            // of 300 and a room of 60, the edges go from -150 and 150 to -90 and 150.
            caption->GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta.x -= room;
            caption->GetTransform().LocalPosition.x += room * 0.5f;
        }
    // Added after the loop, so the face's children do not change while they are being walked.
    Picture(face, "Icon", Button(name), {0, 0.5f}, {side, side}).GetTransform().LocalPosition = {
        Style::Gap + side * 0.5f, 0, 0};
}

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
