#pragma once
// The battle unit: the hero, monsters and humanoid enemies all derive from it. Every unit is listed
// in one registry from creation to destruction under an id that is never handed out twice in a run;
// ApplyAction is the one place where a blow becomes lost health.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/render/Renderer.h"
#include "game/battle/UnitAction.h"
#include "game/data/CreatureParams.h"
#include "game/data/CreatureState.h"
#include "game/interface/elements/Status.h"

namespace thornvale {

class UnitPopup;

class Creature : public engine::Component {
public:
    engine::Handle<engine::GameObject> InstanceTransform;  // where the visual instance is created
    engine::Handle<engine::GameObject> Instance;           // the visual instance
    CreatureStatePtr State;                                // owned by the unit's parameters record
    engine::Handle<thornvale::Status> Status;
    engine::AnimationCurve AnimationCurve;  // easing of the fade-in
    // Anchors: popups, drops, impacts and the death effect at the body; charge flashes and swings at
    // the weapon; block impacts at the shield or the blocking weapon.
    engine::Handle<engine::GameObject> BodyTransform;
    engine::Handle<engine::GameObject> WeaponTransform;
    engine::Handle<engine::GameObject> ShieldTransform;
    std::vector<engine::Handle<engine::Renderer>> Sprites;  // faded together: sprites and the kits' figures
    engine::Handle<engine::Animator> Animator;
    engine::Handle<Creature> Target;
    std::string FxName;  // the attack effect of the next strike
    int Id = 0;
    // The drawing order of the unit's group: effects shown on the unit go just behind or in front.
    int SortingOrder = 0;

    // The registered unit with that id, or none.
    static Creature* Find(int id);
    // Every registered unit in ascending id.
    static std::vector<Creature*> All();
    // Forgets every registered unit but keeps counting ids, so no id repeats within a run.
    static void ResetRegistry();

    virtual bool IsBlocked() const { return false; }
    // Asked at impact: true makes the blow miss.
    virtual bool IsEvaded() { return false; }
    virtual void Run() = 0;
    virtual void GetReady() = 0;
    // False when the unit refuses (dead, busy, tired, out of its stance): no strike is coming.
    virtual bool Attack(Creature& enemy) = 0;
    virtual void Block() {}
    virtual void UnBlock() {}
    virtual void StartEvasion() {}
    virtual void StopEvasion() {}
    virtual void Hit() = 0;
    virtual void Die() = 0;
    // The Level of the unit's parameters record.
    virtual int Level() const { return 0; }
    // An item of type Shield is equipped: a block shows the shield's impact, else the weapon's.
    virtual bool HasShield() const { return false; }

    // What a blow of this unit carries of it, taken when the strike is made.
    AttackerRecord RecordAttacker() const;

    // Resolves one blow against this unit: the damage it did, none when it was ignored (a dead unit)
    // or missed.
    std::optional<int> ApplyAction(UnitAction& action);

    UnitPopup& CreatePopup(const std::string& message, engine::Color color);
    void CreateDamagePopup(const UnitAction& action, int damage);
    // For negative amounts, which carry their own minus sign.
    void CreateDamagePopup(int damage);
    void CreateRestorePopup(int restore);
    void CreateGenericPopup(int value);
    void CreateMissPopup();
    void CreateExpPopup(int exp);

    // The visual instance from the creature template named by the record's Prefab, under
    // InstanceTransform, with the record's state; a template missing or named twice is an error.
    engine::GameObject& CreateInstance(const CreatureParams& params);
    // The unit's own collider copies the instance's, scaled; the instance's is switched off.
    void CopyCollider();
    // Faces left; the status bar, a child, is mirrored back so it reads normally.
    void Reflect();
    // Enemies brighten from black and slide in from the right over a second; the hero shows at once.
    void FadeIn();

    void DropItems();
    // The death sequence: after delay seconds the death effect, the fade, the report, the removal.
    void FadeOut(float delay);

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    // A copy of the popup template on this unit, not yet initialised.
    UnitPopup& MakePopup();
    // A popup in one of the template's own colours.
    UnitPopup& CreatePopup(const std::string& message, engine::Color UnitPopup::*color);
    void ApplyPoison(const UnitAction& action, const ElementValue& poison);
    // The total left after the block took its share.
    int BlockedTotal(int total);
    void OnDeath(const UnitAction& action);
    engine::Routine FadeOutRoutine(float delay);

    static std::map<int, engine::Handle<Creature>>& Instances();
    static inline int _instanceIndex = 0;
};

}  // namespace thornvale
