#pragma once
// A character of the kit: the appearance record's body parts and the equipment drawn on the rig in
// one of four views, posed by the Animator on the same object, with anchors (child objects) that
// follow the bones. The pose is worked out in the frame stage "characters", after the animators,
// and drawn by Record. Tinted parts are neutral pieces multiplied by the appearance's colours, with
// their untinted ink layer above.

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Handle.h"
#include "engine/kits/CharacterAppearance.h"
#include "engine/kits/CharacterEquipment.h"
#include "engine/kits/HumanoidKit.h"
#include "engine/kits/RigPlayer.h"
#include "engine/render/Renderer.h"

namespace engine {

class GameObject;
class SceneManager;

class Character : public Renderer {
public:
    // The anchors every character has, in the order of Anchors(); further custom points follow.
    static constexpr const char* BodyAnchor = "Body";
    static constexpr const char* WeaponAnchor = "Weapon";
    static constexpr const char* BowAnchor = "Bow";
    static constexpr const char* ShieldAnchor = "Shield";

    // The "characters" frame stage: poses every enabled character of the scene.
    static void AdvanceAll(const Scene& scene);

    // The kit it draws with: HumanoidKit::Instance from Awake on.
    std::shared_ptr<const HumanoidKit> Kit;
    // Multiplies the whole character: the battle fades and flashes units with it.
    engine::Color Color;
    // Draws with another kit: its controller, its anchors, the same appearance and equipment.
    void SetKit(std::shared_ptr<const HumanoidKit> kit);

    void SetView(CharacterView view);
    CharacterView View() const { return _view; }
    // Puts on the body parts and colours of the appearance and the looks of the equipment; a part
    // name the collection lacks draws its default (warned once).
    void Dress(const CharacterAppearance& appearance, const std::vector<CharacterEquipment>& equipment);
    const CharacterAppearance& Appearance() const { return _appearance; }
    // The entry drawn for a part ("Hair", "Armor", "Weapon", ...), or null.
    const BrightkeepEntry* PartEntry(const std::string& part) const;

    // Jumps to an animation state on the layer that has it (a state of the body ends the actions
    // playing over it); "Action" is set while an action plays.
    void Play(const std::string& state);
    // Whether some layer is in that state.
    bool IsPlaying(const std::string& state) const;
    Animator* GetAnimator() const { return _animator.Get(); }

    // The anchor object of that name (Body, Weapon, Bow, Shield, Custom0, ...), or null.
    GameObject* Anchor(const std::string& name) const;
    // Where a bone is in the character's local units, for the current view and pose.
    const std::vector<Affine2>& Bones() const { return _player.Bones(); }

    // The pose of the animator's current states, delta seconds after the last, the anchors moved to it.
    void UpdatePose(float delta);
    void Record(DrawList& list, const Camera& camera) const override;
    // The same drawing from the character's local units through a given map to window pixels.
    void RecordWith(DrawList& list, const Affine2& toScreen) const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    struct Part {
        std::string Name;
        const BrightkeepEntry* Entry = nullptr;
        engine::Color Tint;
    };

    void Resolve();
    const Part* FindPart(const std::string& name) const;
    engine::Color ChannelColor(ColorChannel channel, const Part& part) const;
    // "Action" is set while an action clip plays, for the controllers that have it.
    void SyncAction();

    CharacterView _view = CharacterView::Right;
    CharacterAppearance _appearance;
    std::vector<CharacterEquipment> _equipment;
    std::vector<Part> _parts;
    Handle<Animator> _animator;
    std::vector<Handle<GameObject>> _anchors;
    RigPlayer _player;
};

}  // namespace engine
