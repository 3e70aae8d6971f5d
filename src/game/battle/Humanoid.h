#pragma once
// The two-legged fighter: the player's hero and the humanoid enemies. It turns commands (attack,
// charge and release, block, evade, skills) into animations and, at the animations' events, rolls the
// damage, pays the stamina, decides criticals and hands a step of blows to an attack effect. It owns
// the stamina economy, the four-step melee combo, the charge with its timed stages, the parry window
// and the active skills, and accrues weapon mastery for the hero in a real battle.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/kits/Character.h"
#include "game/battle/ActionFx.h"
#include "game/battle/Creature.h"
#include "game/data/HumanoidParams.h"
#include "game/enums/SkillId.h"

namespace thornvale {

class Humanoid : public Creature {
public:
    HumanoidParamsPtr Data;
    bool Blocking = false;
    bool Evasion = false;

    bool IsBlocked() const override { return Blocking; }
    bool IsEvaded() override;
    void Run() override;
    void GetReady() override;
    bool Attack(Creature& enemy) override;
    void Block() override;
    void UnBlock() override;
    void StartEvasion() override;
    void StopEvasion() override;
    void Hit() override;
    void Die() override;
    int Level() const override { return Data ? Data->Level : 0; }
    bool HasShield() const override;

    // An event of the unit's animations; ignored while the unit or its target is dead or it has none.
    virtual void OnAnimationEvent(const std::string& eventName);

    // Takes the parameters record (its State becomes the unit's) and decides whether the unit accrues
    // weapon mastery: the current hero with a weapon, in a battle that is not the training. An enemy
    // gets its behaviour; a unit of the enemies' side its figure from the template its record names
    // (mirrored); the hero's figure is made when the unit starts.
    void Initialize(HumanoidParamsPtr data, bool enemy);
    // The weapon, the weapon anchor and the animator's weapon type and speed, from Data.
    void InitEquipment();
    // The living target kept, else the first living enemy in registry order, else none.
    Creature* UpdateTarget();

    // Starts holding a charge of the charge skill; its stages flash as they are reached.
    void Charge();
    // Lets the charge go: the release animation strikes.
    void Release();
    // Starts an active skill; false when it does not start (busy, no target, too little stamina).
    bool UseSkill(SkillId id, int level);

    // ChargedSlash with a melee weapon, ChargedShot otherwise.
    SkillId ChargeSkill() const;
    bool IsBusy() const;
    bool IsAction() const;
    void SetAction(bool action);

    int Combo() const { return _combo; }
    bool Charging() const { return _charging; }
    int ChargeStage() const { return _chargeStage; }
    float ChargeTime() const { return _chargeTime; }
    // Seconds from the start of the last charge to each stage, before the skill's speed-up.
    const std::vector<float>& ChargeDelays() const { return _chargeDelays; }
    // The stages the last charge can reach.
    int ChargeStages() const { return _chargeStages; }
    // How long after the latest flash a melee release still counts as timed.
    static float ReleaseWindow(int stage);
    // The window of a combo: a tap later than this after the last strike starts over.
    float ComboWindow() const;
    // The effect of the latest strike, while it exists.
    ActionFx* LastFx() const { return _actionFx.Get(); }
    const ItemPtr& Weapon() const { return _weapon; }

protected:
    void Start() override;
    void Update() override;

private:
    static void Increase(std::vector<ElementValue>& damage, int percent);
    using EventHandler = std::function<void(const std::string&)>;

    // A state of the whole body (it ends the strike playing over it).
    void PlayStance(const std::string& state);
    // A strike or a dodge over the body's stance.
    void PlayStrike(const std::string& state);
    void SetSpeed(float factor);
    float AnimatorSpeed() const;
    int SkillLevel(SkillId id) const;
    bool HasSkill(SkillId id) const;

    void NextCombo();
    void OnSlash(const std::string& eventName);
    void OnShot(const std::string& eventName);
    void OnCustomAttack(const std::string& eventName);
    void OnChargeRelease(const std::string& eventName);
    void OnSkillEvent(SkillId id, int level, const std::vector<ElementValue>& damage, int cost,
                      const std::string& eventName);
    // Bangs the latest effect now unless it times its own impact; restores the animation speed.
    void BangOnHit();
    std::vector<ElementValue> RollDamage() const;
    ActionFx* CreateDamageFx(std::vector<ElementValue> damage, float stamina, bool critical);
    UnitStep MakeStep(std::vector<ElementValue> damage) const;
    void OnWeaponUsed();
    void CreateChargeFlash(int index);
    void StopChargeTimers();
    engine::Routine ChargeTimer(float delay, int index);

    bool _charging = false;
    int _chargeStage = 0;
    float _chargeTime = 0;
    std::vector<float> _chargeDelays;
    int _chargeStages = 0;
    engine::Handle<engine::Character> _character;
    ItemPtr _weapon;
    int _combo = 0;
    float _comboTime = 0;
    float _parryTime = 0;  // 0: never
    std::vector<engine::RoutineHandle> _chargeTimers;
    bool _incMastery = false;
    engine::Handle<ActionFx> _actionFx;
    EventHandler _animationEventCallback;
};

}  // namespace thornvale
