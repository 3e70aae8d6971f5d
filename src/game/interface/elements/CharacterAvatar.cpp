/*
 * Draws the front view of a humanoid's head, scaled to fit its element. Initialize keeps the
 * humanoid and dresses the figure; Record then measures the common box of the head's layers and
 * draws them. After Initialize with null, Record draws nothing.
 */
#include "game/interface/elements/CharacterAvatar.h"

#include <algorithm>
#include <limits>

#include "engine/ui/UiNode.h"

namespace thornvale {

void CharacterAvatar::Initialize(HumanoidParamsPtr humanoid) {
    Shown = std::move(humanoid);
    if (Shown) Dress(Shown->Appearance(), Shown->Equipped);
}

const engine::BrightkeepEntry* CharacterAvatar::Entry(const std::string& part) { return Figure().PartEntry(part); }

void CharacterAvatar::Record(engine::DrawList& list, const engine::UiNode& node) {
    if (!Shown) return;
    const auto layers = Figure().BoneLayers("Head", engine::CharacterView::Front);
    // The box all the pieces cover around the head's origin, fitted into the element.
    constexpr float Far = std::numeric_limits<float>::max();
    // Starts inside out, so the first sprite sets all four sides. If there is none, the check
    // after the loop returns before the division by the box's size.
    float left = Far, bottom = Far, right = -Far, top = -Far;
    for (const auto& layer : layers)
        for (const auto& sprite : {layer.Sprite->Base, layer.Sprite->Ink}) {
            if (!sprite) continue;
            const auto size = sprite->WorldSize();
            const float x = -sprite->Pivot.x * size.x, y = -sprite->Pivot.y * size.y;
            left = std::min(left, x);
            bottom = std::min(bottom, y);
            right = std::max(right, x + size.x);
            top = std::max(top, y + size.y);
        }
    if (left >= right || bottom >= top) return;
    const float room = 1 - 2 * Margin;
    // The smaller ratio keeps the proportions and the whole box inside: room of 80 by 60 for a box
    // of 2 by 1 gives min(40, 60) = 40.
    const float scale = std::min(node.Local.width * room / (right - left), node.Local.height * room / (top - bottom));
    const engine::Vector2 centre{node.Local.x + node.Local.width * 0.5f, node.Local.y + node.Local.height * 0.5f};
    // Brings the box's centre onto the element's: a box from -1 to 3 at scale 40 puts the origin
    // 40 left of centre.
    const engine::Vector2 origin{centre.x - (left + right) * 0.5f * scale, centre.y - (bottom + top) * 0.5f * scale};
    const auto& outer = node.ToScreen;
    const engine::Affine2 toScreen{outer.Apply(origin), outer.AxisX * scale, outer.AxisY * scale};
    const float alpha = DrawColor(node).a;
    for (const auto& layer : layers) {
        if (layer.Sprite->Base)
            engine::RigPlayer::AddSprite(list, *layer.Sprite->Base, toScreen,
                                         {layer.Tint.r, layer.Tint.g, layer.Tint.b, layer.Tint.a * alpha});
        if (layer.Sprite->Ink) engine::RigPlayer::AddSprite(list, *layer.Sprite->Ink, toScreen, {1, 1, 1, alpha});
    }
}

}  // namespace thornvale
