/*
 * Runs a humanoid fighter: stances, stamina, strike combos, custom attacks and the charge skill.
 * An action does not deal its damage at once. It starts a clip and stores a callback; the clip's
 * events come back through OnAnimationEvent, which hands them to that callback, and the callback
 * rolls the damage, pays the stamina and creates the effect. The callback, FxName, the combo step
 * and the current effect are shared by all kinds of attack, so IsBusy must keep two actions from
 * overlapping. Initialize has to supply the state before Start runs.
 */
#include "game/battle/Humanoid.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/kits/Character.h"
#include "engine/render/Renderer.h"
#include "game/CharacterLooks.h"
#include "game/GameParams.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/Enemy.h"
#include "game/battle/FxManager.h"
#include "game/battle/KitFigures.h"
#include "game/battle/SkillEffects.h"
#include "game/battle/SkillMeta.h"
#include "game/battle/TrainingHooks.h"
#include "game/common/CRandom.h"
#include "game/common/Numbers.h"
#include "game/common/TextParsing.h"
#include "game/data/Profile.h"

namespace thornvale {
namespace {

constexpr float FastStabFactor = 0.7f;  // of weapons other than swords and daggers, on stab and fast stab
constexpr float AxeHeavyFactor = 1.3f;
constexpr float HeavyFactor = 1.2f;
// A charge let go outside its window does half the damage.
constexpr float UntimedChargeFactor = 0.5f;
constexpr float UnchargedShotCost = 1.3f;  // times Fatigue
constexpr float ChargeFlashTime = 0.4f;
constexpr int WeakShotPercent = -70;
// The arrows of a charged shot spread from -0.25 to 0.25 on both axes.
constexpr float ArrowSpread = 0.25f;
// The animator's "WeaponType" for a bow; everything else is sent as 0.
constexpr int BowWeaponType = 3;
// The character kit plays the stances on the body's layer and the strikes on the one above.
constexpr int BodyLayer = 0;
constexpr int ActionLayer = 1;

float Now() { return engine::Time::GameTime(); }

void Scale(std::vector<ElementValue>& damage, float factor) {
    // Each element is rounded on its own, so the total can differ slightly from the scaled sum.
    for (auto& e : damage) e.Value = Round(static_cast<float>(e.Value) * factor);
}

bool TrainingStepIs(std::initializer_list<TrainingStep> steps) {
    // Outside training this is false for every step, so callers that mean "in training but not at
    // this step" must also test the instance.
    auto* training = TrainingHooks::Instance;
    return training && std::ranges::find(steps, training->CurrentStep()) != steps.end();
}

}  // namespace

void Humanoid::Increase(std::vector<ElementValue>& damage, int percent) {
    for (auto& e : damage) e.Value = IncreaseByPercent(e.Value, percent);
}

// The window narrows with the stage: 0.25 s at stage 1, 0.17 s at stage 5.
float Humanoid::ReleaseWindow(int stage) { return 0.25f - 0.02f * static_cast<float>(stage - 1); }

float Humanoid::AnimatorSpeed() const {
    // A hero overloaded to a speed of 0 or below still moves, and its combo window stays finite.
    return State ? static_cast<float>(std::max(State->Speed, 10)) / 100 : 1.0f;
}

// A speed of 100 leaves one second between strikes, 50 leaves two, and the floor of 10 caps the
// window at ten.
float Humanoid::ComboWindow() const { return 1 / AnimatorSpeed(); }

// Bare hands count as the shot, so a result of ChargedSlash guarantees that there is a weapon;
// Charge relies on this.
SkillId Humanoid::ChargeSkill() const {
    return _weapon && _weapon->IsMelee() ? SkillId::ChargedSlash : SkillId::ChargedShot;
}

bool Humanoid::IsBusy() const { return Blocking || Evasion || _charging || State->Dead() || IsAction(); }

// The flag lives in the animator, not in this class, so a unit without an animator is never in an
// action.
bool Humanoid::IsAction() const {
    auto* animator = Animator.Get();
    return animator && animator->GetBool("Action");
}

void Humanoid::SetAction(bool action) {
    if (auto* animator = Animator.Get()) animator->SetBool("Action", action);
}

bool Humanoid::HasShield() const {
    return Data && std::ranges::any_of(Data->Equipped, [](const ItemPtr& item) { return item->IsShield(); });
}

// Level 0 is a learned skill; -1 means not learned, or no data to look in.
int Humanoid::SkillLevel(SkillId id) const {
    if (!Data) return -1;
    auto learned = Data->Skills.find(id);
    return learned == Data->Skills.end() ? -1 : learned->second;
}

bool Humanoid::HasSkill(SkillId id) const { return SkillLevel(id) >= 0; }

void Humanoid::PlayStance(const std::string& state) {
    if (auto* character = _character.Get()) character->Play(state);
}

void Humanoid::PlayStrike(const std::string& state) {
    // A controller without a layer for strikes is left alone.
    if (auto* animator = Animator.Get(); animator && animator->LayerCount() > ActionLayer)
        animator->Play(state, ActionLayer);
}

void Humanoid::SetSpeed(float factor) {
    if (auto* animator = Animator.Get()) animator->SetFloat("Speed", factor);
}

void Humanoid::Initialize(HumanoidParamsPtr data, bool enemy) {
    if (!data || !data->State) throw std::logic_error("A humanoid needs its parameters with a computed state.");
    Data = std::move(data);
    State = Data->State;
    if (enemy) GetGameObject().AddComponent<Enemy>();
    // The enemies' side comes from its template, mirrored to face the hero.
    if (enemy || State->Team == 1) CreateInstance(*Data);
    _weapon = Data->Weapon();
    const auto& hero = Profile::Hero;
    // Mastery grows only for the player's own hero, recognised by being the very object in the
    // profile, and only with a weapon in a real battle outside training.
    if (!enemy && hero && static_cast<const HumanoidParams*>(hero.get()) == Data.get() && _weapon &&
        BattleHooks::Instance && !TrainingHooks::Instance) {
        _incMastery = true;
        if (!hero->WeaponMastery.contains(_weapon->Id)) hero->WeaponMastery[_weapon->Id] = 0;
    }
    if (auto* status = Status.Get()) status->Initialize(*State);
}

void Humanoid::Start() {
    auto& scene = GetGameObject().GetScene();
    // The hero's figure is made here; an enemy's came from its template.
    if (!Instance.Get())
        Instance = KitFigures::BuildHumanoid(
            scene, InstanceTransform.Get() ? &InstanceTransform->GetTransform() : &GetTransform());
    auto& instance = *Instance.Get();
    _character = instance.GetComponent<engine::Character>();
    auto* character = _character.Get();
    if (!character) throw std::logic_error("The humanoid " + State->Id + " has no character to show.");
    character->SetView(engine::CharacterView::Right);
    BodyTransform = character->Anchor(engine::Character::BodyAnchor);
    ShieldTransform = character->Anchor(engine::Character::ShieldAnchor);
    // The character draws its sprites and its shadow as one.
    Sprites = {engine::Handle<engine::Renderer>(character)};
    Animator = character->GetAnimator();
    if (auto* animator = Animator.Get())
        animator->OnEvent = [self = engine::Handle<Humanoid>(this)](const std::string& event) {
            if (auto* unit = self.Get()) unit->OnAnimationEvent(event);
        };

    // Lower units draw in front.
    SortingOrder = static_cast<int>(-GetTransform().LocalPosition.y);
    // The order is cut to a whole number: a unit at y -2.5 gets 2, so units close in height can
    // share one.
    character->SortingOrder = SortingOrder;
    // Needs the character and the animator found above, as it dresses the one and sets parameters
    // on the other.
    InitEquipment();
    if (scene.Name() == "StoryDialog") PlayStance("Idle");
    else PlayStance("Ready");
    FadeIn();
}

void Humanoid::InitEquipment() {
    _weapon = Data ? Data->Weapon() : nullptr;
    bool bow = _weapon && _weapon->IsBow();
    if (auto* character = _character.Get()) {
        // The charge flashes appear at this anchor, so it has to follow a change between bow and
        // blade.
        WeaponTransform = character->Anchor(bow ? engine::Character::BowAnchor : engine::Character::WeaponAnchor);
        if (Data)
            character->Dress(Data->AppearanceJson.empty() ? character->Appearance() : Data->Appearance(),
                             CharacterLooks::EquipmentOf(Data->Equipped));
    }
    if (auto* animator = Animator.Get()) animator->SetInt("WeaponType", bow ? BowWeaponType : 0);
    SetSpeed(AnimatorSpeed());
}

void Humanoid::Update() {
    // Not initialised yet.
    if (!State) return;
    auto& s = *State;
    // A unit without a stamina pool neither pays nor recovers, so its charge or evasion is not cut
    // short here.
    if (s.StaminaMax <= 0) return;
    float dt = engine::Time::DeltaTime();
    // Charging and evading drain stamina and exclude recovery; blocking still recovers, at its own
    // rate.
    if (_charging) {
        s.Stamina -= dt * static_cast<float>(GameParams::Instance->KeyBalanceParams.StaminaCharge);
        if (s.Stamina < 0) {
            s.Stamina = 0;
            // Running dry lets the charge go just as the player would, with whatever stage it has
            // reached.
            Release();
        }
    } else if (Evasion) {
        s.Stamina -= dt * static_cast<float>(s.EvasionStamina);
        if (s.Stamina < 0) {
            s.Stamina = 0;
            StopEvasion();
        }
    } else if (s.Stamina < static_cast<float>(s.StaminaMax)) {
        float gain = dt * static_cast<float>(s.StaminaRecovery);
        // The block value is a percentage change: -50 halves the recovery, 0 leaves it as it is.
        if (Blocking) gain *= static_cast<float>(s.StaminaRecoveryInBlock) / 100 + 1;
        s.Stamina = std::min(s.Stamina + gain, static_cast<float>(s.StaminaMax));
    }
    if (auto* status = Status.Get()) status->UpdateStamina(s.Stamina, s.StaminaMax);
}

void Humanoid::Run() { PlayStance("Run"); }

void Humanoid::GetReady() {
    if (!State->Dead()) PlayStance("Ready");
}

void Humanoid::Hit() {
    // A recoil shakes the body but never drops a held stance nor ends the strike playing above it.
    if (auto* animator = Animator.Get(); animator && !Blocking && !Evasion && animator->Controller())
        animator->Play("Recoil", BodyLayer);
}

void Humanoid::Die() {
    // Otherwise a pending stage could still flash over the fallen body.
    StopChargeTimers();
    PlayStance("Death");
}

void Humanoid::Block() {
    if (IsBusy()) return;
    bool shield = HasShield();
    PlayStance(shield ? "BlockShield" : "BlockWeapon");
    // A weapon block meets the blow at the character's first custom point.
    if (auto* character = _character.Get())
        ShieldTransform = character->Anchor(shield ? engine::Character::ShieldAnchor : "Custom0");
    Blocking = true;
}

void Humanoid::UnBlock() {
    // A dead unit is left as it is, since "Ready" would replace its "Death" stance.
    if (!Blocking || State->Dead()) return;
    Blocking = false;
    // Ends any action still marked in the animator; otherwise IsBusy would stay true after the
    // guard is down.
    SetAction(false);
    PlayStance("Ready");
}

void Humanoid::StartEvasion() {
    if (IsBusy()) return;
    Evasion = true;
    PlayStance("Evasion");
}

void Humanoid::StopEvasion() {
    if (!Evasion || State->Dead()) return;
    Evasion = false;
    SetAction(false);
    PlayStance("Ready");
}

Creature* Humanoid::UpdateTarget() {
    // A living target is kept, so the unit does not switch enemies between calls.
    if (auto* target = Target.Get(); target && target->State && !target->State->Dead()) return target;
    Target = {};
    // Takes the first living unit of another team in list order, not the nearest. If there is
    // none, Target stays empty.
    for (auto* unit : Creature::All())
        if (unit->State && unit->State->Team != State->Team && !unit->State->Dead()) {
            Target = unit;
            return unit;
        }
    return nullptr;
}

void Humanoid::OnAnimationEvent(const std::string& eventName) {
    auto* target = Target.Get();
    if (State->Dead() || !target || target->State->Dead()) {
        // The blow will never land: its effect goes, and the strike's raised speed with it.
        if (eventName == "Hit") {
            // An effect with a scheduled impact runs on its own timing and does not wait for
            // "Hit", so it is left to finish.
            if (auto* fx = _actionFx.Get(); fx && !fx->ScheduleImpact)
                fx->GetGameObject().GetScene().Destroy(fx->GetGameObject());
            _actionFx = {};
            SetSpeed(AnimatorSpeed());
        }
        return;
    }
    // The action begun last decides what the event means.
    if (_animationEventCallback) _animationEventCallback(eventName);
}

bool Humanoid::Attack(Creature& enemy) {
    if (!enemy.State || enemy.State->Dead()) return false;
    // The guard must drop before the busy test, because blocking itself counts as busy. It stays
    // down even if the stamina then proves too low.
    if (Blocking) UnBlock();
    const auto& s = *State;
    if (IsBusy() || (s.StaminaMax > 0 && s.Stamina < static_cast<float>(s.Fatigue))) return false;
    Target = &enemy;
    // At speed 100, a strike begun more than a second after the last one began starts the combo
    // again at the slash.
    if (Now() - _comboTime > ComboWindow()) _combo = 0;
    // Without a trigger of its own the unit uses its weapon's strikes; the custom attack below
    // takes no part in combos or mastery.
    if (s.AttackTrigger.empty()) {
        NextCombo();
        OnWeaponUsed();
        return true;
    }
    FxName = s.AttackFxName;
    if (auto* animator = Animator.Get()) animator->SetTrigger(s.AttackTrigger);
    SetAction(true);
    _animationEventCallback = [this](const std::string& e) { OnCustomAttack(e); };
    return true;
}

void Humanoid::NextCombo() {
    // The kit's strikes are named as their effects are, but the bare-handed slash and the bow's shot.
    std::string clip = "Slash1H";
    if (!_weapon) {
        FxName = "AttackSimple";
    } else if (_weapon->IsBow()) {
        clip = "Shot";
        FxName = "ShotBow";
    } else {
        std::string suffix = _weapon->IsTwoHanded() ? "2H" : "1H";
        // The cycle is slash, stab, heavy slash, fast stab, then slash again. Blunt weapons always
        // get step 0 and so repeat the slash.
        int step = _weapon->IsBlunt() || _combo == 0 || _combo >= 4 ? 0 : _combo;
        FxName = step == 0 ? "Slash" + suffix : step == 1 ? "Stab" : step == 2 ? "HeavySlash" + suffix : "FastStab";
        // The heavy slash swings one-handed whatever the weapon; only its effect tells them apart.
        clip = step == 2 ? "HeavySlash1H" : FxName;
        // Stores the number of the strike just begun, 1 to 4. OnSlash reads it for the damage, and
        // the next call reads it as the step to play.
        _combo = step + 1;
    }
    if (_weapon && _weapon->IsBow()) _animationEventCallback = [this](const std::string& e) { OnShot(e); };
    else _animationEventCallback = [this](const std::string& e) { OnSlash(e); };
    PlayStrike(clip);
    SetAction(true);
    _comboTime = Now();
}

std::vector<ElementValue> Humanoid::RollDamage() const {
    std::vector<ElementValue> damage;
    // The upper bound of the integer range is exclusive, hence the + 1 that lets Max be rolled.
    for (const auto& d : State->Damage) damage.emplace_back(engine::Random::Range(d.Min, d.Max + 1), d.Element);
    return damage;
}

void Humanoid::OnSlash(const std::string& eventName) {
    if (eventName == "Hit") {
        BangOnHit();
        return;
    }
    // "Slash" pays the stamina and creates the effect; the "Hit" handled above comes later and
    // makes that same effect land.
    if (eventName != "Slash") return;
    auto damage = RollDamage();
    const auto& s = *State;
    auto stamina = static_cast<float>(s.Fatigue);
    int chance = 0;
    if (_weapon) {
        chance = s.CriticalChance;
        float stabFactor = _weapon->IsSword() || _weapon->IsDagger() ? 1.0f : FastStabFactor;
        // The cases are the numbers NextCombo stored: 2 stab, 3 heavy slash, 4 fast stab. With a
        // Fatigue of 10 they cost 5, 11 and 7, and the plain slash 10.
        switch (_combo) {
            case 4:
                Scale(damage, stabFactor);
                chance += 5;
                stamina *= 0.7f;
                break;
            case 3:
                Scale(damage, _weapon->IsAxe() ? AxeHeavyFactor : HeavyFactor);
                stamina *= 1.1f;
                break;
            case 2:
                Scale(damage, stabFactor);
                stamina *= 0.5f;
                break;
            default: break;
        }
        // Comes after the fast stab's bonus, which is doubled too: a base chance of 10 gives 20 on
        // the stab and 30 on the fast stab.
        if (_weapon->IsDagger() && HasSkill(SkillId::Fencing) && (_combo == 2 || _combo == 4)) chance *= 2;
    }
    // At the other training steps the swing still plays and costs stamina, but carries no damage.
    if (TrainingHooks::Instance && !TrainingStepIs({TrainingStep::Attack, TrainingStep::Finish})) damage.clear();
    // Drawn also when the chance is 0, so every strike takes one roll.
    bool critical = CRandom::Chance(chance);
    _actionFx = CreateDamageFx(std::move(damage), stamina, critical);
    // The strike itself never plays slower than normal.
    SetSpeed(std::max(1.0f, AnimatorSpeed()));
}

void Humanoid::OnShot(const std::string& eventName) {
    if (eventName != "Shot") return;
    auto damage = RollDamage();
    bool critical = CRandom::Chance(State->CriticalChance);
    // Nothing here reacts to "Hit", so the shot's effect is not set off by the clip.
    _actionFx = CreateDamageFx(std::move(damage), static_cast<float>(State->Fatigue), critical);
}

void Humanoid::OnCustomAttack(const std::string& eventName) {
    if (eventName != "Slash") return;
    // "Hit" is not handled here: the custom attack's effect lands by itself, a swing on the strike.
    _actionFx = CreateDamageFx(RollDamage(), static_cast<float>(State->Fatigue), false);
    // A projectile lands when it arrives and a scheduled impact at its own time; only a plain
    // swing is set off here.
    if (auto* fx = _actionFx.Get(); fx && !fx->Projectile.Exists() && !fx->ScheduleImpact && fx->Bang) fx->Bang();
}

void Humanoid::BangOnHit() {
    if (auto* fx = _actionFx.Get(); fx && !fx->ScheduleImpact && fx->Bang) fx->Bang();
    // Undoes the speed raised in OnSlash: a unit at speed 50 swings at 1.0 and returns to 0.5
    // here.
    SetSpeed(AnimatorSpeed());
}

UnitStep Humanoid::MakeStep(std::vector<ElementValue> damage) const {
    UnitStep step;
    step.Source = Id;
    // The target may have gone since the attack began; -1 then stands for none.
    step.Target = Target.Get() ? Target->Id : -1;
    step.Damage = std::move(damage);
    step.Attacker = RecordAttacker();
    return step;
}

ActionFx* Humanoid::CreateDamageFx(std::vector<ElementValue> damage, float stamina, bool critical) {
    // Paid before the effect is looked up, so a missing effect still costs the stamina.
    if (State->StaminaMax > 0) State->Stamina -= stamina;
    auto step = MakeStep(std::move(damage));
    if (critical) {
        // The bonus goes into the step before the effect is created, as the effect is initialised
        // with it.
        Increase(step.Damage, State->CriticalBonus);
        step.Tags.push_back(ActionTag::Critical);
    }
    if (!FxManager::Instance) {
        engine::Log::Error("Fx not found: " + FxName);
        return nullptr;
    }
    return FxManager::Instance->CreateFx(FxName, step, *this);
}

void Humanoid::OnWeaponUsed() {
    const auto& hero = Profile::Hero;
    // The flag set in Initialize limits this to the hero's real battles. It counts strikes begun,
    // whether or not they land.
    if (!_incMastery || !_weapon || !hero) return;
    auto& mastery = hero->WeaponMastery[_weapon->Id];
    // Mastery is a share that stops at 1; how much a strike adds depends on the weapon's level.
    mastery = std::min(
        1.0f, mastery + GameParams::Instance->EquipmentBalance.WeaponMastery.Evaluate(_weapon->Params()->Level));
}

void Humanoid::Charge() {
    auto* target = UpdateTarget();
    if (IsBusy() || !target) return;
    auto skill = ChargeSkill();
    bool melee = skill == SkillId::ChargedSlash;
    _chargeDelays.clear();
    if (melee) {
        // Tenths of a second, "10,20,30"; a weapon without them has no stages.
        if (const auto* timings = _weapon->Params()->FindProperty(PropertyId::ChargeTimings))
            for (const auto& piece : Split(timings->Value, ','))
                if (auto tenths = ParseInt(piece)) _chargeDelays.push_back(static_cast<float>(*tenths) / 10);
    } else {
        const auto* property = _weapon ? _weapon->Params()->FindProperty(PropertyId::ChargeSpeed) : nullptr;
        float speed = (property && property->ValueInt > 0 ? static_cast<float>(property->ValueInt) : 100.0f) / 100;
        // A ChargeSpeed of 200 brings the five stages at 0.5, 1, 1.5, 2 and 2.5 seconds; without
        // the property they come at whole seconds.
        for (int seconds = 1; seconds <= 5; ++seconds) _chargeDelays.push_back(static_cast<float>(seconds) / speed);
    }
    int level = SkillLevel(skill);
    auto bonus = State->SkillUp.find(skill);
    // Level 0 already gives one stage, and a bonus of 2 makes it three. An unlearned skill (-1)
    // gives none unless a bonus lifts it.
    int levels = level + 1 + (bonus == State->SkillUp.end() ? 0 : bonus->second);
    // There can be no more stages than delays, since both are read by the same index.
    _chargeStages = std::clamp(levels, 0, static_cast<int>(_chargeDelays.size()));

    _chargeTime = 0;
    _charging = true;
    _chargeStage = 0;
    StopChargeTimers();
    float speedUp = static_cast<float>(SkillMeta::At(skill, "SpeedUp", level).value_or(0));
    // The timers all start now, each with its delay counted from the start of the charge. A
    // SpeedUp of 20 turns 1 s into 0.8 s, while _chargeDelays keeps the full value for the damage.
    for (int i = 0; i < _chargeStages; ++i)
        _chargeTimers.push_back(StartRoutine(ChargeTimer((1 - speedUp / 100) * _chargeDelays[i], i)));

    if (auto* animator = Animator.Get()) {
        animator->SetTrigger("Charge");
        // A "Release" left over from before would end the new charge as soon as it began.
        animator->ResetTrigger("Release");
    }
    FxName = melee ? "ChargedSlash2H" : "SpreadShot";
    _animationEventCallback = [this](const std::string& e) {
        if (e == "Release") Release();
    };
}

engine::Routine Humanoid::ChargeTimer(float delay, int index) {
    co_await engine::Seconds(delay);
    CreateChargeFlash(index);
}

void Humanoid::StopChargeTimers() {
    for (auto timer : _chargeTimers) StopRoutine(timer);
    _chargeTimers.clear();
}

void Humanoid::CreateChargeFlash(int index) {
    auto* manager = FxManager::Instance;
    if (manager && index < static_cast<int>(manager->ChargeFlashes.size()) && manager->ChargeFlashes[index].Build) {
        auto* anchor = WeaponTransform.Get();
        auto& flash = manager->ChargeFlashes[index].Instantiate(GetGameObject().GetScene(),
                                                                anchor ? &anchor->GetTransform() : &GetTransform());
        auto& transform = flash.GetTransform();
        transform.LocalPosition = {};
        // The flash is drawn at the unit's own scale, not the figure's, and goes after a moment.
        const auto unit = GetTransform().LossyScale();
        const auto parent = transform.Parent() ? transform.Parent()->LossyScale() : unit;
        // Dividing by the parent's scale cancels it: under a parent of scale 2, a unit of scale 1
        // gets 0.5, which shows as 1.
        transform.LocalScale = {unit.x / parent.x, unit.y / parent.y, 1};
        ActionFx::SetupLayers(flash, *this);
        engine::ExecuteIn(
            *this,
            [shown = engine::Handle<engine::GameObject>(flash)] {
                if (auto* object = shown.Get()) object->GetScene().Destroy(*object);
            },
            ChargeFlashTime);
    }
    // Set even when there is no flash to show, because the release is judged by the stage and the
    // moment it was reached.
    _chargeStage = index + 1;
    _chargeTime = Now();
}

void Humanoid::Release() {
    // A charge can be ended by the caller, by empty stamina in Update or by the clip's own
    // "Release" event; whichever comes second finds nothing to do.
    if (!_charging) return;
    _charging = false;
    StopChargeTimers();
    if (auto* animator = Animator.Get()) animator->SetTrigger("Release");
    _animationEventCallback = [this](const std::string& e) { OnChargeRelease(e); };
}

void Humanoid::OnChargeRelease(const std::string& eventName) {
    if (eventName != "ChargeRelease") return;
    auto damage = RollDamage();
    auto skill = ChargeSkill();
    ActionFx* fx = nullptr;
    if (skill == SkillId::ChargedSlash) {
        float since = Now() - _chargeTime;
        // The time runs from the last stage to the clip's "ChargeRelease" event, not to the moment
        // of letting go. At stage 2 the window is 0.23 s, so 0.1 s counts and 0.3 s does not.
        bool timed = _chargeTime > 0 && _chargeStage > 0 && since > 0 && since < ReleaseWindow(_chargeStage);
        if (timed) {
            // Looked up by the stage reached, not by the learned level as for the shot below.
            auto effect = static_cast<float>(SkillEffects::At(skill, _chargeStage - 1));
            float delay = _chargeDelays[static_cast<std::size_t>(_chargeStage - 1)];
            // The delay per stage rewards slow weapons: with an effect of 50, stage 2 at 2 s gives
            // 1.5 times the damage, and at 2.4 s 1.5 * 1.2 = 1.8 times.
            Scale(damage, (1 + effect / 100) * (delay / static_cast<float>(_chargeStage)));
            if (TrainingHooks::Instance && !TrainingStepIs({TrainingStep::Charge, TrainingStep::Finish}))
                damage.clear();
        } else {
            // Outside training an untimed slash does half damage; at the charge step of training
            // it does none, so only a timed one counts there.
            if (!TrainingHooks::Instance) Scale(damage, UntimedChargeFactor);
            else if (TrainingStepIs({TrainingStep::Charge})) damage.clear();
            FxName = "Slash2H";
        }
        // Costs nothing here, because Update has drained the stamina while the charge was held.
        fx = CreateDamageFx(std::move(damage), 0, false);
    } else {
        int stages = _chargeStage;
        if (stages > 0) {
            Increase(damage, SkillEffects::At(skill, SkillLevel(skill)));
        } else {
            float cost = UnchargedShotCost * static_cast<float>(State->Fatigue);
            // With a Fatigue of 10 the uncharged shot costs 13; a unit with less still shoots, but
            // weakly.
            if (State->Stamina < cost) Increase(damage, WeakShotPercent);
            State->Stamina -= cost;
        }
        auto step = MakeStep(std::move(damage));
        step.CustomOffset = stages > 0;
        step.Offset = {-ArrowSpread, -ArrowSpread};
        // The step itself is the first arrow, so three stages add two: at -0.25, 0 and 0.25. Each
        // carries the full damage, and with one stage the loop is skipped, so stages - 1 is never
        // 0.
        for (int i = 1; i < stages; ++i) {
            UnitAction arrow = step;
            arrow.CustomOffset = true;
            float along = 2 * ArrowSpread * static_cast<float>(i) / static_cast<float>(stages - 1);
            arrow.Offset = {-ArrowSpread + along, -ArrowSpread + along};
            step.Nested.push_back(std::move(arrow));
        }
        if (FxManager::Instance) fx = FxManager::Instance->CreateFx(FxName, step, *this);
        else engine::Log::Error("Fx not found: " + FxName);
    }
    // A charge breaks the combo, so the next strike is a slash again.
    _combo = 0;
    _actionFx = fx;
    _charging = false;
    _chargeTime = 0;
    _chargeStage = 0;
    _animationEventCallback = [this](const std::string& e) {
        if (e == "Hit") BangOnHit();
    };
}

}  // namespace thornvale
