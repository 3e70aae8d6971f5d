/*
 * Draws one creature and keeps its animator, anchors and sprites in step with its kind. SetKind
 * does the set-up: it looks the kind up in the kit, rebuilds what depends on it and poses once.
 * After that AdvanceAll poses the enabled monsters through UpdatePose, and Record draws the bones
 * that left behind. Without a kind the state, attack, pose and draw methods do nothing.
 */
#include "engine/kits/Monster.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/kits/PoseStage.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<Handle<Monster>>& EnabledMonsters() {
    static std::vector<Handle<Monster>> enabled;
    return enabled;
}

// The ids already warned about, shared by all monsters; entries are not removed, so changing the
// kit does not repeat a warning.
std::vector<std::string>& Warned() {
    static std::vector<std::string> warned;
    return warned;
}

}  // namespace

void Monster::AdvanceAll(const Scene& scene) { PoseEnabled(EnabledMonsters(), scene); }

void Monster::Awake() {
    Animator* animator = GetGameObject().GetComponent<Animator>();
    if (!animator) animator = &GetGameObject().AddComponent<Animator>();
    // Stored before SetKit, which may go on to SetKind, where the animator is handed the kind's
    // controller.
    _animator = animator;
    SetKit(MonsterKit::Instance());
}

void Monster::OnEnable() { EnabledMonsters().emplace_back(this); }

void Monster::OnDisable() { std::erase(EnabledMonsters(), Handle<Monster>(this)); }

void Monster::SetKit(std::shared_ptr<const MonsterKit> kit) {
    Kit = std::move(kit);
    // The old kind pointed into the old kit, so it must be looked up again. This also resolves a
    // kind chosen before there was a kit, as when SetKind runs ahead of Awake.
    if (!_kindId.empty()) SetKind(_kindId);
}

void Monster::SetKind(const std::string& id) {
    _kindId = id;
    // Points into the kit's own list, so it is good only while that kit is alive; holding Kit sees
    // to that.
    _kind = Kit ? Kit->Find(id) : nullptr;
    for (const auto& handle : _anchors)
        if (GameObject* anchor = handle.Get()) GetGameObject().GetScene().Destroy(*anchor);
    _anchors.clear();
    _sprites.clear();
    // Without this the new kind's first pose could fade from the old creature's.
    _player.Reset();
    if (!_kind) {
        if (Kit && std::ranges::find(Warned(), id) == Warned().end()) {
            Warned().push_back(id);
            Log::Warning("The monster kit has no kind '" + id + "'; it is not drawn.");
        }
        return;
    }
    if (Animator* animator = _animator.Get()) animator->SetController(_kind->Animations->Controller);
    // Created in the order of the rig's anchors, because PlaceAnchors pairs the two lists by
    // index.
    for (const auto& anchor : _kind->Rig->Anchors)
        _anchors.emplace_back(&GetGameObject().GetScene().CreateObject(anchor.Name, &GetTransform()));
    // One entry per slot, in slot order, even where a sprite is not found: RecordWith picks the
    // sprite by the slot's index, so skipping one would shift all that follow.
    for (const auto& slot : _kind->Rig->ViewOf(CharacterView::Right).Slots) {
        const std::string name = _kind->SpriteName(slot.Piece);
        _sprites.push_back({slot.Piece, Kit->Atlas->Find(name), Kit->Atlas->Find(name + ":Ink")});
    }
    // Fills the bones and places the new anchors at once rather than at the next frame stage.
    UpdatePose(0);
}

void Monster::SetView(CharacterView view) {
    _view = view;
    UpdatePose(0);
}

void Monster::SetState(int state) {
    if (Animator* animator = _animator.Get(); animator && _kind) animator->SetInt("State", state);
}

int Monster::State() const {
    const Animator* animator = _animator.Get();
    return animator && _kind ? animator->GetInt("State") : 0;
}

void Monster::Attack(const std::string& trigger) {
    if (Animator* animator = _animator.Get(); animator && _kind) animator->SetTrigger(trigger);
}

void Monster::Recoil() {
    Animator* animator = _animator.Get();
    // Only the clip on layer 0 decides; during an action the recoil is dropped, not queued.
    if (!animator || !_kind || _kind->Animations->IsAction(animator->GetCurrentClipName(0))) return;
    animator->Play("Recoil");
}

void Monster::Die() {
    // Plays straight away, without the check for a running action that Recoil makes.
    if (Animator* animator = _animator.Get(); animator && _kind) animator->Play("Death");
}

GameObject* Monster::Anchor(const std::string& name) const {
    for (const auto& handle : _anchors)
        if (GameObject* anchor = handle.Get(); anchor && anchor->Name == name) return anchor;
    return nullptr;
}

void Monster::UpdatePose(float delta) {
    if (!_kind) return;
    // Must come before PlaceAnchors, which reads the bones this computes.
    _player.Update(*_kind->Rig, *_kind->Animations, _animator.Get(), _view, delta);
    _player.PlaceAnchors(*_kind->Rig, _anchors, _kind->Scale);
}

void Monster::Record(DrawList& list, const Camera& camera) const { RecordWith(list, LocalToScreen(camera)); }

void Monster::RecordWith(DrawList& list, const Affine2& toScreen) const {
    if (!_kind) return;
    const RigView& view = _kind->Rig->ViewOf(_view);
    // Every view of a monster's rig is its side view, so its slots line up with the sprites.
    const Affine2 scaled{toScreen.Origin, toScreen.AxisX * _kind->Scale, toScreen.AxisY * _kind->Scale};
    _player.Record(
        list, scaled, view,
        [&](const RigSlot& slot, engine::Color& tint) -> const LayeredSprite* {
            // Only slots of the Item channel take the kind's colour; the rest start from the
            // default one.
            tint = slot.Channel == ColorChannel::Item ? _kind->Tint : engine::Color{};
            // The slot's index is its distance from the start of the list, so the slot must be the
            // view's own element and not a copy: the third slot gives 2.
            return &_sprites[std::size_t(&slot - view.Slots.data())];
        },
        Color);
}

}  // namespace engine
