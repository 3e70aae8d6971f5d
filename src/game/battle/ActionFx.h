#pragma once
// One strike on its way: a swing shown at the attacker, a projectile flying to the target and an
// impact shown there. The effect times the impact, asks the target whether it evades, shows the miss,
// block, critical or plain impact and the element sub-effects, and resolves the blow. Its sequences
// run on the FxManager and hold the effect by handle: an impact whose effect is gone still resolves
// its blow, and the effect is removed after its last impact.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "game/battle/UnitStep.h"
#include "game/common/Template.h"

namespace thornvale {

class Creature;

// A part of an effect: an object already in the effect, or a template to copy (the flags of the
// effect say which); a part shown more than once (the arrows of a multi-shot) is copied from Copy.
struct FxPart {
    engine::Handle<engine::GameObject> Object;
    Template Copy;

    bool Exists() const { return Object.Get() || Copy.Build; }
};

class ActionFx : public engine::Component {
public:
    FxPart Creation;    // the swing at the attacker
    FxPart Projectile;  // the flying part
    FxPart Impact;      // the part at the target
    bool SwingIsTemplate = false;
    bool ProjectileIsTemplate = false;
    bool ImpactIsTemplate = false;
    // Otherwise the attacker's animation event triggers Bang.
    bool ScheduleImpact = true;
    float SwingDelay = 0;
    float ImpactDelay = 0;   // after the swing, before the impact or the launch
    float DestroyDelay = 0;  // how long the impact stays before it fades
    float SwingScale = 1;
    float ProjectileScale = 1;
    float ImpactScale = 1;
    float Speed = 0;                                                       // world units per second; 0 lands at once
    engine::AnimationCurve AnimationCurveX;                                // progress along the flight line
    engine::AnimationCurve AnimationCurveY{{{0, 0, 0, 0}, {1, 0, 0, 0}}};  // sideways arc
    int AnimationCurveRandomY = 0;                                         // arc variation in percent
    bool ReverseProjectile = false;                                        // flies from the target back to the attacker
    bool Parent = true;  // resolves the blow; element sub-effects are not Parents
    bool CreationInWeapon = false;

    // The impact trigger, once initialised.
    std::function<void()> Bang;
    std::shared_ptr<UnitStep> Action;

    void Initialize(const UnitStep& action, std::function<void()> callback);
    // The effect's last blow has been resolved (it may still be showing).
    bool Landed() const { return _landed; }

    // Every renderer of target just behind the unit (its own order negative) or just in front.
    static void SetupLayers(engine::GameObject& target, const Creature& unit);
    // Every sound source under parent, inactive ones too, at the player's effects volume.
    static void SetVolume(engine::GameObject& parent);
    // Hides the sprites, fades the sounds out over a second, stops emitting particles and switches
    // off the periodic animations under target.
    static void StopFx(engine::GameObject& target);

protected:
    void Update() override;

private:
    struct ImpactHit {
        std::size_t Index = 0;  // 0 the step itself, i its Nested[i − 1]
        float Delay = 0;
        bool Copy = false;
        bool Last = false;
        engine::Vector2 Offset;
    };

    UnitAction& ActionAt(std::size_t index) const;
    std::size_t ActionCount() const { return 1 + Action->Nested.size(); }
    engine::GameObject& CopyPart(const Template& part, float scale);
    void TriggerBang();
    // Runs the step of the effect after delay seconds, unless the effect is gone by then.
    static engine::Routine After(engine::Handle<ActionFx> fx, float delay, void (ActionFx::*step)());
    void ShowSwing();
    void Launch();
    // Runs on the FxManager; needs nothing of the effect but what it copied.
    static engine::Routine ImpactSequence(engine::Handle<ActionFx> fx, std::shared_ptr<UnitStep> step, ImpactHit hit,
                                          bool parent, float destroyDelay, std::function<void()> callback);
    void ShowImpact(Creature& target, const UnitAction& action, const ImpactHit& hit,
                    engine::Handle<engine::GameObject>& shown);
    void SpawnElementEffects(const UnitAction& action);
    engine::Component& Runner();

    engine::Handle<Creature> _source;
    std::function<void()> _callback;
    float _facing = 1;
    // Cleared in place when a projectile lands, so indices stay valid while they run.
    std::vector<std::function<void()>> _projectileUpdates;
    int _pendingImpacts = 0;
    bool _landed = false;
};

}  // namespace thornvale
