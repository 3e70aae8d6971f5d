/*
 * Carries a copied step from swing to impact as a chain of timed routines. Initialize prepares the
 * parts and starts the waits; after that TriggerBang or Launch starts the ImpactSequences, which
 * check evasion, show the result and apply the damage. A projectile's flight is a closure that
 * Update runs each frame, tied to its impact only by the same duration and offset. _pendingImpacts
 * goes up where an impact starts and down when its sequence ends; at zero the effect destroys
 * itself.
 */
#include "game/battle/ActionFx.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/Creature.h"
#include "game/battle/ElementDamageList.h"
#include "game/battle/FxManager.h"
#include "game/battle/TrainingHooks.h"
#include "game/common/CRandom.h"
#include "game/common/tweens/Tween.h"
#include "game/common/tweens/TweenBase.h"
#include "game/data/Profile.h"

namespace thornvale {
namespace {

// Largest shift on each axis, in world units, for an impact without an offset of its own.
constexpr float OffsetSpread = 0.25f;

// T components of target and its whole subtree, inactive objects included.
template <class T>
void Collect(engine::GameObject& target, std::vector<T*>& found) {
    for (auto* component : target.GetComponents<T>()) found.push_back(component);
    for (auto* child : target.GetTransform().Children()) Collect(child->GetGameObject(), found);
}

template <class T>
std::vector<T*> InSubtree(engine::GameObject& target) {
    std::vector<T*> found;
    Collect(target, found);
    return found;
}

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Falls back to the unit's own position when the anchor object is gone, so callers need no check.
engine::Vector2 AnchorOf(const Creature& unit, const engine::Handle<engine::GameObject>& anchor) {
    auto* object = anchor.Get();
    return Flat(object ? object->GetTransform().Position() : unit.GetTransform().Position());
}

engine::Vector2 RandomOffset() {
    return {engine::Random::Range(-OffsetSpread, OffsetSpread), engine::Random::Range(-OffsetSpread, OffsetSpread)};
}

// Points the object's up axis along the flight: the angle of the line plus 90°, minus 90° when the
// flight goes to the left.
void FaceAlong(engine::Transform& transform, engine::Vector2 from, engine::Vector2 to) {
    // The angle is taken from where the object is now, not from the start of the flight; from only
    // decides the sign of the 90°. A level flight to the right gives 0 + 90, one to the left 180 -
    // 90, so both end at 90°.
    auto direction = to - Flat(transform.Position());
    // An object already at the end point has no direction and keeps its last rotation.
    if (direction.x == 0 && direction.y == 0) return;
    float degrees = std::atan2(direction.y, direction.x) * 180 / std::numbers::pi_v<float>;
    transform.LocalRotation = degrees + (to.x < from.x ? -90.0f : 90.0f);
}

int FirstSpriteOrder(const Creature& unit) {
    for (const auto& sprite : unit.Sprites)
        if (auto* renderer = sprite.Get()) return renderer->SortingOrder;
    return unit.SortingOrder;
}

void Show(engine::GameObject& object, bool shown) { object.SetActive(shown); }

}  // namespace

void ActionFx::Initialize(const UnitStep& action, std::function<void()> callback) {
    // The impact sequences share this copy and can outlive the effect. The Missed tag they add
    // stays in it and does not reach the caller's step.
    Action = std::make_shared<UnitStep>(action);
    _source = Creature::Find(action.Source);
    _callback = std::move(callback);
    // Effects of a mirrored unit are mirrored too.
    if (auto* source = _source.Get()) _facing = source->GetTransform().LossyScale().x < 0 ? -1.0f : 1.0f;

    // CopyPart reads _facing, so the copies have to be made after it is set. They stay hidden
    // until their moment comes.
    if (SwingIsTemplate && Creation.Copy.Build) Creation.Object = CopyPart(Creation.Copy, SwingScale);
    if (ProjectileIsTemplate && Projectile.Copy.Build) Projectile.Object = CopyPart(Projectile.Copy, ProjectileScale);
    if (!ImpactIsTemplate)
        if (auto* impact = Impact.Object.Get()) Show(*impact, false);

    if (Creation.Object.Get()) Runner().StartRoutine(After(this, SwingDelay, &ActionFx::ShowSwing));

    // Holds a handle, so an animation event that comes after the effect is gone does nothing.
    Bang = [fx = engine::Handle<ActionFx>(this)] {
        if (auto* effect = fx.Get()) effect->TriggerBang();
    };
    // With no scheduled impact, nothing but the swing is timed here and the impacts wait for Bang.
    if (!ScheduleImpact) return;
    bool projectile = Projectile.Exists();
    // A reversed projectile is only for show: the impacts are timed by TriggerBang and the
    // projectile leaves the target at the same moment. A forward one brings its impacts itself, as
    // Launch starts them with the flight time as delay. With delays of 0.2 and 0.3 s, a plain
    // impact comes at 0.5 s; a projectile leaves at 0.5 s and, needing another 0.5 s, hits at 1 s.
    if (ReverseProjectile || !projectile) {
        TriggerBang();
        if (projectile) Runner().StartRoutine(After(this, SwingDelay + ImpactDelay, &ActionFx::Launch));
        return;
    }
    Runner().StartRoutine(After(this, SwingDelay + ImpactDelay, &ActionFx::Launch));
}

engine::Routine ActionFx::After(engine::Handle<ActionFx> fx, float delay, void (ActionFx::*step)()) {
    co_await engine::Seconds(delay);
    if (auto* effect = fx.Get()) (effect->*step)();
}

UnitAction& ActionFx::ActionAt(std::size_t index) const {
    return index == 0 ? static_cast<UnitAction&>(*Action) : Action->Nested[index - 1];
}

// The copy sits at the effect's origin, inactive, and is mirrored through a negative x scale:
// scale 2 for a mirrored attacker gives (-2, 2, 2).
engine::GameObject& ActionFx::CopyPart(const Template& part, float scale) {
    auto& object = part.Instantiate(GetGameObject().GetScene(), &GetTransform());
    object.GetTransform().LocalPosition = {};
    object.GetTransform().LocalScale = {_facing * scale, scale, scale};
    Show(object, false);
    return object;
}

// Routines belong on the manager because they have to go on after the effect is destroyed; the
// effect itself is only the fallback when there is no manager.
engine::Component& ActionFx::Runner() {
    if (auto* manager = FxManager::Instance) return *manager;
    return *this;
}

void ActionFx::ShowSwing() {
    auto* creation = Creation.Object.Get();
    if (!creation) return;
    // Without the attacker the swing still appears, but keeps its own layers and place.
    if (auto* source = _source.Get()) {
        SetupLayers(*creation, *source);
        if (CreationInWeapon)
            if (auto* weapon = source->WeaponTransform.Get())
                creation->GetTransform().SetPosition(weapon->GetTransform().Position());
    }
    SetVolume(*creation);
    Show(*creation, true);
}

void ActionFx::TriggerBang() {
    // Called through Bang by an animation event, the impact is due now; when scheduled, the wait
    // is still ahead.
    float delay = ScheduleImpact ? SwingDelay + ImpactDelay : 0;
    // A single impact object cannot stand at several targets at once, so more than one action asks
    // for copies.
    bool copy = ImpactIsTemplate || ActionCount() > 1;
    for (std::size_t i = 0; i < ActionCount(); ++i) {
        // Every action gets an impact, even if its target is gone, so the one marked last always
        // exists to run the callback. A step with two nested actions gives three impacts, and
        // index 2 is the last.
        ImpactHit hit{i, delay, copy, i + 1 == ActionCount(), RandomOffset()};
        ++_pendingImpacts;
        Runner().StartRoutine(ImpactSequence(this, Action, hit, Parent, DestroyDelay, _callback));
    }
}

void ActionFx::Launch() {
    auto* source = _source.Get();
    if (!source) return;
    auto sourceBody = AnchorOf(*source, source->BodyTransform);

    // Keeps only actions whose target still exists, which is why the results of Find are
    // dereferenced unchecked below.
    std::vector<std::size_t> order;
    for (std::size_t i = 0; i < ActionCount(); ++i)
        if (Creature::Find(ActionAt(i).Target)) order.push_back(i);
    auto distance = [&](std::size_t i) {
        auto* target = Creature::Find(ActionAt(i).Target);
        return engine::Vector2::Distance(AnchorOf(*target, target->BodyTransform), sourceBody);
    };
    // Stable: the arrows of a multi-shot are equally far and keep their order.
    std::ranges::stable_sort(order, [&](std::size_t a, std::size_t b) { return distance(a) < distance(b); });

    // One action flies the object prepared by Initialize; several each need a copy of their own.
    bool copies = ActionCount() > 1;
    for (std::size_t n = 0; n < order.size(); ++n) {
        auto& action = ActionAt(order[n]);
        auto& target = *Creature::Find(action.Target);
        auto from = AnchorOf(*source, source->WeaponTransform);
        auto to = AnchorOf(target, target.BodyTransform);
        // The way back starts at the target's body and ends at the attacker's body, not at the
        // weapon.
        if (ReverseProjectile) {
            from = to;
            to = sourceBody;
        }

        engine::GameObject* projectile =
            copies && Projectile.Copy.Build ? &CopyPart(Projectile.Copy, ProjectileScale) : Projectile.Object.Get();
        float duration = Speed > 0 ? engine::Vector2::Distance(from, to) / Speed : 0;
        float start = engine::Time::GameTime();
        int spread = AnimationCurveRandomY;
        // A factor around 1 for the height of the arc: a draw of 15 gives 1.15, one of -15 gives
        // 0.85.
        float arc = static_cast<float>(CRandom::Next(-spread, spread + 1)) / 100 + 1;
        // The same offset goes to the flight and to the impact, so the impact shows where the
        // projectile ends.
        auto offset = action.CustomOffset ? action.Offset : RandomOffset();
        if (ReverseProjectile) from += offset;
        else to += offset;

        if (projectile) {
            // The position has to be set before FaceAlong, which measures the direction from it.
            // The z value is kept, here and during the flight.
            projectile->GetTransform().SetPosition({from.x, from.y, projectile->GetTransform().Position().z});
            FaceAlong(projectile->GetTransform(), from, to);
            Show(*projectile, true);
            // The projectile is layered by whichever unit is drawn further in front, the target on
            // a tie, so that neither covers it.
            SetupLayers(*projectile, FirstSpriteOrder(target) >= FirstSpriteOrder(*source) ? target : *source);
            SetVolume(*projectile);
            std::size_t slot = _projectileUpdates.size();
            _projectileUpdates.push_back(
                [this, slot, part = engine::Handle<engine::GameObject>(projectile), from, to, start, duration, arc] {
                    auto* object = part.Get();
                    // Without a duration t is 1 at once, and the first update already lands the
                    // projectile.
                    float t = duration > 0 ? (engine::Time::GameTime() - start) / duration : 1;
                    if (object) {
                        // The arc is added straight up in y, whatever the slope of the line. From
                        // (0, 0) to (6, 0), with the curves at 0.5 and 0.4 and an arc of 1.15, the
                        // projectile is at (3, 0.46).
                        auto position = from + (to - from) * AnimationCurveX.Evaluate(t) +
                                        engine::Vector2(0, AnimationCurveY.Evaluate(t) * arc);
                        auto& transform = object->GetTransform();
                        transform.SetPosition({position.x, position.y, transform.Position().z});
                        FaceAlong(transform, from, to);
                    }
                    if (t < 1) return;
                    // Landing only fades the projectile; its object stays until the effect is
                    // destroyed.
                    if (object) StopFx(*object);
                    // Clearing the slot destroys this closure and its captures while it runs, so
                    // it has to stay the last statement.
                    _projectileUpdates[slot] = nullptr;
                });
        }
        // For a reversed projectile TriggerBang has already started the impacts; starting them
        // here would strike twice. Otherwise the last impact is that of the farthest target still
        // present.
        if (!ReverseProjectile) {
            ImpactHit hit{order[n], duration, ImpactIsTemplate || ActionCount() >= 2, n + 1 == order.size(), offset};
            ++_pendingImpacts;
            Runner().StartRoutine(ImpactSequence(this, Action, hit, Parent, DestroyDelay, _callback));
        }
    }
    // Every target was gone before the launch: no impact will remove the effect.
    if (_pendingImpacts == 0) GetGameObject().GetScene().Destroy(GetGameObject());
}

void ActionFx::Update() {
    for (std::size_t i = 0; i < _projectileUpdates.size(); ++i)
        if (_projectileUpdates[i]) _projectileUpdates[i]();
}

engine::Routine ActionFx::ImpactSequence(engine::Handle<ActionFx> fx, std::shared_ptr<UnitStep> step, ImpactHit hit,
                                         bool parent, float destroyDelay, std::function<void()> callback) {
    // The effect may disappear during any wait, so it is looked up through its handle again each
    // time; the shared step keeps the action alive.
    co_await engine::Seconds(hit.Delay);
    auto& action = hit.Index == 0 ? static_cast<UnitAction&>(*step) : step->Nested[hit.Index - 1];
    engine::Handle<engine::GameObject> shown;
    if (auto* target = Creature::Find(action.Target)) {
        // Evasion is decided when the blow lands, not when it starts. The tag has to be added
        // before ShowImpact, which picks the miss display by it.
        if (target->IsEvaded()) {
            action.Tags.push_back(ActionTag::Missed);
            if (auto* training = TrainingHooks::Instance) training->OnEvasion();
        }
        if (auto* effect = fx.Get()) effect->ShowImpact(*target, action, hit, shown);
        if (parent && !action.Damage.empty()) {
            if (auto* effect = fx.Get()) effect->SpawnElementEffects(action);
            target->ApplyAction(action);
        }
    } else {
        engine::Log::Warning("Impact on unit " + std::to_string(action.Target) + ", which is gone.");
    }
    // Stands outside the target check, so the callback also runs when the last target is gone.
    if (hit.Last) {
        if (auto* effect = fx.Get()) effect->_landed = true;
        if (callback) callback();
    }

    co_await engine::Seconds(destroyDelay);
    if (auto* object = shown.Get()) StopFx(*object);
    // Gives the fade begun by StopFx its second before the effect may be destroyed. With a
    // DestroyDelay of 0.5 s this impact is finished 1.5 s after landing.
    co_await engine::Seconds(1);
    if (auto* effect = fx.Get(); effect && --effect->_pendingImpacts == 0)
        effect->GetGameObject().GetScene().Destroy(effect->GetGameObject());
}

// Picks the display in order: a miss excludes everything else, then the manager's critical
// template, a copy, and the effect's own object. Only the main impact is returned in shown for
// fading; miss and block displays are children of the effect.
void ActionFx::ShowImpact(Creature& target, const UnitAction& action, const ImpactHit& hit,
                          engine::Handle<engine::GameObject>& shown) {
    auto& scene = GetGameObject().GetScene();
    auto* manager = FxManager::Instance;
    auto place = [&](engine::GameObject& object, engine::Vector2 at) {
        auto& transform = object.GetTransform();
        transform.SetPosition({at.x, at.y, transform.Position().z});
        Show(object, true);
        SetupLayers(object, target);
        SetVolume(object);
    };

    if (action.HasTag(ActionTag::Missed)) {
        if (manager && manager->Missed.Build)
            place(manager->Missed.Instantiate(scene, &GetTransform()), AnchorOf(target, target.BodyTransform));
        return;
    }
    // An effect without an impact part shows no critical or block display either.
    if (!Impact.Exists()) return;
    engine::GameObject* impact = nullptr;
    if (action.HasTag(ActionTag::Critical) && manager && manager->Critical.Build)
        impact = &CopyPart(manager->Critical, ImpactScale);
    else if (hit.Copy && Impact.Copy.Build) impact = &CopyPart(Impact.Copy, ImpactScale);
    else impact = Impact.Object.Get();
    if (!impact) return;
    bool blocked = target.IsBlocked();
    // A blocked blow is shown at the shield anchor instead of the body, and the block display is
    // added to it, not put in its place.
    place(*impact, AnchorOf(target, blocked ? target.ShieldTransform : target.BodyTransform) + hit.Offset);
    shown = impact;
    if (blocked && manager) {
        const auto& block = target.HasShield() ? manager->ShieldBlock : manager->WeaponBlock;
        if (block.Build) place(block.Instantiate(scene, &GetTransform()), AnchorOf(target, target.ShieldTransform));
    }
}

void ActionFx::SpawnElementEffects(const UnitAction& action) {
    auto* list = ElementDamageList::Instance;
    if (!list) return;
    std::vector<ElementId> seen;
    for (const auto& e : action.Damage) {
        // Several damage entries of one element give one effect: entries of elements A, B, A spawn
        // two.
        if (std::ranges::find(seen, e.Element) != seen.end()) continue;
        seen.push_back(e.Element);
        const auto* entry = list->Find(e.Element);
        if (!entry || !entry->EffectTemplate.Build) continue;
        // Placed beside this effect rather than under it, since it runs and removes itself on its
        // own schedule.
        auto& object = entry->EffectTemplate.Instantiate(GetGameObject().GetScene(), GetTransform().Parent());
        auto* sub = object.GetComponent<ActionFx>();
        if (!sub) throw std::logic_error("Element effect '" + entry->Name + "' has no ActionFx.");
        if (sub->Parent) throw std::runtime_error("dict[element].Parent");
        // Carries only the two units and no damage, so the sub-effect has nothing to apply.
        UnitStep visual;
        visual.Source = action.Source;
        visual.Target = action.Target;
        sub->Initialize(visual, nullptr);
    }
}

void ActionFx::SetupLayers(engine::GameObject& target, const Creature& unit) {
    // Only the sign of a renderer's own order counts. For a unit at 10, an order of -3 becomes 9,
    // while 0 and 7 both become 11.
    for (auto* renderer : InSubtree<engine::Renderer>(target))
        renderer->SortingOrder = renderer->SortingOrder < 0 ? unit.SortingOrder - 1 : unit.SortingOrder + 1;
}

void ActionFx::SetVolume(engine::GameObject& parent) {
    // Without a profile the volume of default settings is used.
    float volume = Profile::Instance ? Profile::Instance->Settings.SfxVolume : Settings().SfxVolume;
    for (auto* source : InSubtree<engine::AudioSource>(parent)) source->SetVolume(volume);
}

// Leaves the object active, because deactivating it would cut off the fading sound and the
// particles still in the air.
void ActionFx::StopFx(engine::GameObject& target) {
    for (auto* sprite : InSubtree<engine::SpriteRenderer>(target)) sprite->SetEnabled(false);
    for (auto* source : InSubtree<engine::AudioSource>(target)) Tween::Volume(*source, 0, 1);
    for (auto* particles : InSubtree<engine::ParticleSystem>(target)) particles->Rate = 0;
    for (auto* periodic : InSubtree<TweenBase>(target)) periodic->SetEnabled(false);
}

}  // namespace thornvale
