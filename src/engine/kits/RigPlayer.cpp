/*
 * Turns an animator's current clips into bone matrices, and helps place objects and sprites by
 * them. Update gathers the deltas of all layers, fades them over a change of clip and has the rig
 * pose the bones; PlaceAnchors then reads those bones, so it follows Update. The player remembers
 * the last clips and pose between frames, and Reset must clear them when the rig changes.
 */
#include "engine/kits/RigPlayer.h"

namespace engine {
namespace {

// Seconds over which a new clip takes over from the pose of the last one.
constexpr float FadeTime = 0.12f;

// At t = 0 it gives the first pose, at 1 the second. Degrees are blended as plain numbers, not the
// shorter way round: halfway from 350 to 10 is 180.
BoneDelta Blend(const BoneDelta& from, const BoneDelta& to, float t) {
    return {Vector2::Lerp(from.Position, to.Position, t), from.Rotation + (to.Rotation - from.Rotation) * t,
            Vector2::Lerp(from.Scale, to.Scale, t)};
}

}  // namespace

void RigPlayer::Update(const CharacterRig& rig, const CharacterAnimations& animations, const Animator* animator,
                       CharacterView view, float delta) {
    // Starts each frame from the set-up, so a bone that no current clip keys goes back to it;
    // without an animator the whole figure does.
    _deltas.assign(rig.BoneNames.size(), BoneDelta{});
    // Each layer's clip over the ones below, on the bones it keys.
    std::vector<std::string> clips;
    for (int layer = 0; animator && layer < animator->LayerCount(); ++layer) {
        // The name is kept even when the set has no such clip, so the comparison below covers
        // every layer.
        const std::string& name = clips.emplace_back(animator->GetCurrentClipName(layer));
        if (const CharacterClip* clip = animations.Find(name, view))
            clip->Sample(animator->GetNormalizedTime(layer) * clip->Clip->Length, _deltas);
    }
    // A change on any layer starts the fade for all bones. Only names are compared, so turning to
    // another view under the same clips starts none.
    if (clips != _clips) {
        // The first pose shows as it is; a change of clip takes over from the pose last shown.
        _fade = !_clips.empty() && _fadeFrom.size() == _deltas.size() ? FadeTime : 0;
        _clips = std::move(clips);
    }
    _fade = std::max(0.0f, _fade - delta);
    if (_fade > 0)
        for (std::size_t i = 0; i < _deltas.size(); ++i) _deltas[i] = Blend(_deltas[i], _fadeFrom[i], _fade / FadeTime);
    // Keeps the blended pose, not the clip's, so the next frame goes on from what was shown. At
    // 0.03 seconds a frame the old pose weighs 0.75 first; the next frame takes 0.5 of that
    // result, which leaves 0.375 of it.
    _fadeFrom = _deltas;
    rig.Pose(view, _deltas, _bones);
}

void RigPlayer::Reset() {
    // With no bones, PlaceAnchors leaves the anchors alone until the next Update; with no clips,
    // that Update starts without a fade.
    _bones.clear();
    _fadeFrom.clear();
    _clips.clear();
    _fade = 0;
}

void RigPlayer::PlaceAnchors(const CharacterRig& rig, const std::vector<Handle<GameObject>>& anchors,
                             float scale) const {
    for (std::size_t i = 0; i < anchors.size() && i < rig.Anchors.size() && !_bones.empty(); ++i)
        if (GameObject* anchor = anchors[i].Get()) {
            // Bones are in the rig's units, so the figure's scale is applied here: a point at
            // (0.5, 2) with scale 1.5 puts the anchor at (0.75, 3).
            const Vector2 at = _bones[rig.Anchors[i].Bone].Apply(rig.Anchors[i].Offset);
            anchor->GetTransform().LocalPosition = {at.x * scale, at.y * scale, 0};
        }
}

// Applies the inner transform first, then the outer one; swapping the arguments gives a different
// result.
Affine2 RigPlayer::Then(const Affine2& outer, const Affine2& inner) {
    return {outer.Apply(inner.Origin), outer.AxisX * inner.AxisX.x + outer.AxisY * inner.AxisX.y,
            outer.AxisX * inner.AxisY.x + outer.AxisY * inner.AxisY.y};
}

void RigPlayer::AddSprite(DrawList& list, const Sprite& sprite, const Affine2& toScreen, Color tint) {
    if (sprite.Area.width <= 0 || sprite.Area.height <= 0 || tint.a <= 0) return;
    const Vector2 size = sprite.WorldSize();
    // The pivot is a fraction of the size and lands on the transform's origin: a size of (2, 4)
    // with the pivot (0.5, 0.25) gives left -1 and bottom -1.
    const float left = -sprite.Pivot.x * size.x, bottom = -sprite.Pivot.y * size.y;
    // Runs top left, top right, bottom right, bottom left; the texture coordinates below must keep
    // the same order.
    const Vector2 corners[4] = {toScreen.Apply({left, bottom + size.y}),
                                toScreen.Apply({left + size.x, bottom + size.y}),
                                toScreen.Apply({left + size.x, bottom}), toScreen.Apply({left, bottom})};
    Vector2 uvs[4] = {};
    std::uint32_t texture = 0;
    // The size check keeps the divisions from dividing by zero; without a usable texture the quad
    // is still added, with texture 0.
    if (sprite.Source && sprite.Source->Width > 0 && sprite.Source->Height > 0) {
        texture = sprite.Source->Id;
        const float u0 = sprite.Area.x / sprite.Source->Width,
                    u1 = (sprite.Area.x + sprite.Area.width) / sprite.Source->Width;
        const float v0 = sprite.Area.y / sprite.Source->Height,
                    v1 = (sprite.Area.y + sprite.Area.height) / sprite.Source->Height;
        uvs[0] = {u0, v0};
        uvs[1] = {u1, v0};
        uvs[2] = {u1, v1};
        uvs[3] = {u0, v1};
    }
    list.AddQuad(texture, corners, uvs, tint);
}

}  // namespace engine
