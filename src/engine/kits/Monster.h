#pragma once
// A monster of the kit: a creature kind drawn on its own rig and posed by the Animator on the same
// object, whose integer "State" the battle sets (ready 1, run 3); its attack triggers, recoil and
// death are clips of its set, whose events ("Attack", "Shot") reach the Animator's OnEvent. Anchors
// (child objects Body, Weapon, Shield) follow the bones. Posed in the frame stage "monsters", after
// the animators.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/kits/MonsterKit.h"
#include "engine/kits/RigPlayer.h"
#include "engine/render/Renderer.h"

namespace engine {

class SceneManager;

class Monster : public Renderer {
public:
    static constexpr int ReadyState = 1;
    static constexpr int RunState = 3;

    // The "monsters" frame stage: poses every enabled monster of the scene.
    static void AdvanceAll(const Scene& scene);

    // The kit it draws from: MonsterKit::Instance from Awake on.
    std::shared_ptr<const MonsterKit> Kit;
    // Multiplies the whole monster: the battle fades and flashes units with it.
    engine::Color Color;
    void SetKit(std::shared_ptr<const MonsterKit> kit);

    // Takes the rig, animations and look of the kind; a kind the kit lacks draws nothing, with a
    // warning once per kind.
    void SetKind(const std::string& id);
    const MonsterKind* Kind() const { return _kind; }
    void SetView(CharacterView view);

    void SetState(int state);
    int State() const;
    // Fires the attack trigger (the creature's own, "Attack" for most).
    void Attack(const std::string& trigger = "Attack");
    // A recoil never breaks an attack: its blow still lands.
    void Recoil();
    void Die();
    Animator* GetAnimator() const { return _animator.Get(); }
    GameObject* Anchor(const std::string& name) const;
    const std::vector<Affine2>& Bones() const { return _player.Bones(); }

    void UpdatePose(float delta);
    void Record(DrawList& list, const Camera& camera) const override;
    void RecordWith(DrawList& list, const Affine2& toScreen) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::string _kindId;
    const MonsterKind* _kind = nullptr;
    CharacterView _view = CharacterView::Right;
    Handle<Animator> _animator;
    std::vector<Handle<GameObject>> _anchors;
    // The layered sprite of every slot of the right view, found once per kind.
    std::vector<LayeredSprite> _sprites;
    RigPlayer _player;
};

}  // namespace engine
