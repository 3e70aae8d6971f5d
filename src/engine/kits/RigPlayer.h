#pragma once
// What every rigged figure of the kits does: pose the rig from the Animator's current clip (a new
// clip taking over from the last pose in its first moments, so nothing snaps), move its anchor
// objects to the bones, and draw a view's slots in order, each with the sprite and colour its owner
// gives it. The characters and the monsters draw through it.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/kits/Brightkeep.h"
#include "engine/kits/CharacterAnimations.h"
#include "engine/kits/CharacterRig.h"
#include "engine/render/DrawList.h"

namespace engine {

class RigPlayer {
public:
    // The pose of the animator's layers, each over the ones below (the set-up without an animator or
    // a known clip), delta seconds after the last one.
    void Update(const CharacterRig& rig, const CharacterAnimations& animations, const Animator* animator,
                CharacterView view, float delta);
    // Forgets the last pose: the next clip starts as it is.
    void Reset();
    const std::vector<Affine2>& Bones() const { return _bones; }
    // Moves the anchor objects to the rig's anchors, the figure drawn `scale` times its size.
    void PlaceAnchors(const CharacterRig& rig, const std::vector<Handle<GameObject>>& anchors, float scale = 1) const;

    // Draws the slots of the view; resolve(slot, tint) gives a slot's sprite (null for none) and
    // sets the colour that multiplies its neutral layer (its ink layer takes only the slot's shade).
    // color multiplies the whole figure (a fade, a flash).
    template <class Resolve>
    void Record(DrawList& list, const Affine2& toScreen, const RigView& view, Resolve&& resolve,
                Color color = {}) const {
        if (_bones.empty()) return;
        for (const RigSlot& slot : view.Slots) {
            if (!slot.OnlyIn.empty() && std::ranges::find_first_of(slot.OnlyIn, _clips) == slot.OnlyIn.end()) continue;
            Color tint;
            const LayeredSprite* sprite = resolve(slot, tint);
            if (!sprite) continue;
            const Affine2 map = Then(toScreen, _bones[slot.Bone]);
            const Color shade{slot.Shade * color.r, slot.Shade * color.g, slot.Shade * color.b, color.a};
            if (sprite->Base)
                AddSprite(list, *sprite->Base, map,
                          {tint.r * shade.r, tint.g * shade.g, tint.b * shade.b, tint.a * shade.a});
            if (sprite->Ink) AddSprite(list, *sprite->Ink, map, shade);
        }
    }

private:
    static Affine2 Then(const Affine2& outer, const Affine2& inner);
    static void AddSprite(DrawList& list, const Sprite& sprite, const Affine2& toScreen, Color tint);

    std::vector<Affine2> _bones;
    std::vector<BoneDelta> _deltas;
    std::vector<BoneDelta> _fadeFrom;
    // The clip of every layer.
    std::vector<std::string> _clips;
    float _fade = 0;
};

}  // namespace engine
