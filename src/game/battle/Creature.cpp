/*
 * Carries a battle unit from registration to removal: the blows it takes, its popups, its visual
 * and its death. A blow enters ApplyAction, which hands poison to ApplyPoison, adjusts the rest
 * for block, floor and resistance, lowers State->Health and calls OnDeath when the unit is dead.
 * OnDeath settles experience, drops or defeat and starts FadeOutRoutine, which reports the death
 * later and destroys the unit. CreateInstance sets State, which ApplyAction needs. The training
 * and battle hooks may be absent, but popups and visuals throw without a TemplateRegistry.
 */
#include "game/battle/Creature.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "engine/core/Localization.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/kits/Character.h"
#include "engine/kits/Monster.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/SfxManager.h"
#include "game/battle/ActionFx.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/DropItem.h"
#include "game/battle/Effects.h"
#include "game/battle/SkillEffects.h"
#include "game/battle/TemplateRegistry.h"
#include "game/battle/TrainingHooks.h"
#include "game/battle/UnitPopup.h"
#include "game/common/CRandom.h"
#include "game/common/Numbers.h"
#include "game/common/SingleOrNone.h"
#include "game/common/tweens/Tween.h"
#include "game/service/Events.h"

namespace thornvale {
namespace {

// Seconds, run in sequence by FadeOutRoutine: the fade starts 1 s after death and takes 0.5 s
// inside the 2 s wait, so the unit is destroyed about 3 s after it died.
constexpr float FadeOutDelay = 1;
constexpr float FadeDuration = 0.5f;
constexpr float RemoveDelay = 2;
constexpr int CommonTweenTag = 999;

// Anchors are optional: a unit without one, or whose anchor object is gone, uses its own origin.
engine::Vector3 PositionOf(const engine::Handle<engine::GameObject>& anchor, const engine::Component& fallback) {
    if (auto* object = anchor.Get()) return object->GetTransform().Position();
    return fallback.GetTransform().Position();
}

// Accepts null, so callers can pass a handle's Get() directly, and ignores objects without a
// capsule.
void DisableCollider(engine::GameObject* object) {
    if (!object) return;
    if (auto* collider = object->GetComponent<engine::CapsuleCollider2D>()) collider->SetEnabled(false);
}

// The colour that fades and flashes a unit's renderer, or null for one that has none.
engine::Color* ColorOf(engine::Renderer* renderer) {
    // A dynamic_cast of null yields null, so a renderer that is already gone falls through to the
    // final return and callers need only one check.
    if (auto* sprite = dynamic_cast<engine::SpriteRenderer*>(renderer)) return &sprite->Color;
    if (auto* character = dynamic_cast<engine::Character*>(renderer)) return &character->Color;
    if (auto* monster = dynamic_cast<engine::Monster*>(renderer)) return &monster->Color;
    return nullptr;
}

bool IsPoison(const ElementValue& e) { return e.Element == ElementId::Poison; }

// Both the property and the element must match: damage effects of other elements are not mistaken
// for the poison that ApplyPoison replaces.
bool IsPoisonEffect(const Effect& effect) {
    return effect.Property.Id == PropertyId::Damage && effect.Property.Element == ElementId::Poison;
}

}  // namespace

// A function-local static is built on first use, so the map exists whenever the first unit
// registers, whatever the order of static initialisation.
std::map<int, engine::Handle<Creature>>& Creature::Instances() {
    static std::map<int, engine::Handle<Creature>> instances;
    return instances;
}

// Null covers two cases: the id is not listed, or it is listed but its unit no longer exists.
Creature* Creature::Find(int id) {
    auto found = Instances().find(id);
    return found == Instances().end() ? nullptr : found->second.Get();
}

// The result is a snapshot of live units, so a caller can go through it while units register or
// leave. The map's key order gives the ascending ids.
std::vector<Creature*> Creature::All() {
    std::vector<Creature*> units;
    for (const auto& [id, unit] : Instances())
        if (auto* live = unit.Get()) units.push_back(live);
    return units;
}

void Creature::ResetRegistry() { Instances().clear(); }

void Creature::Awake() {
    // The id must be taken before the unit is listed under it. The counter only goes up, so a unit
    // that outlives ResetRegistry erases a missing key later, not another unit's entry.
    Id = _instanceIndex++;
    Instances()[Id] = this;
}

void Creature::OnDestroy() {
    Instances().erase(Id);
    // State belongs to the parameters record and can outlive this unit, so effects that refer to
    // this unit's status icons must not stay in it.
    if (State) State->Effects.clear();
}

AttackerRecord Creature::RecordAttacker() const {
    AttackerRecord record{State ? State->Id : std::string(), Level(), std::nullopt};
    if (!State) return record;
    // PoisonDuration is filled only when exactly one damage entry is Poison. With none or several
    // it stays empty, and ApplyPoison throws if such a unit's blow carries poison.
    auto poison = std::ranges::count_if(State->Damage, [](const Damage& d) { return d.Element == ElementId::Poison; });
    if (poison == 1)
        record.PoisonDuration = std::ranges::find(State->Damage, ElementId::Poison, &Damage::Element)->Duration;
    return record;
}

// The order is fixed: dead and missed checks, poison split, block or floor, resistance, training
// rule, health, then reactions. Returning none means the blow never landed, while 0 means it
// landed without harm. State must be set.
std::optional<int> Creature::ApplyAction(UnitAction& action) {
    auto& state = *State;
    if (state.Dead()) return std::nullopt;
    if (action.HasTag(ActionTag::Missed)) {
        CreateMissPopup();
        return std::nullopt;
    }

    // Asked once, before the loop, so the same answer decides both whether poison takes hold and
    // whether BlockedTotal runs.
    bool blocked = IsBlocked();
    int total = 0;
    for (const auto& e : action.Damage) {
        // Poison stays out of the direct total and becomes a timed effect instead. A block stops
        // it completely, without any stamina being charged for it.
        if (!IsPoison(e)) total += e.Value;
        else if (!blocked) ApplyPoison(action, e);
    }

    auto* training = TrainingHooks::Instance;
    if (blocked) {
        total = BlockedTotal(total);
        if (training) training->OnBlock();
    } else if (!training) {
        // Every unblocked blow outside the training does at least 10 to 19 % of what it carries.
        int raw = 0;
        // The floor counts poison too, which total leaves out. With 30 physical and 70 poison, raw
        // is 100 and the floor 10 to 19, so total stays 30. With 100 poison alone, total rises
        // from 0 to the rolled 10 to 19.
        for (const auto& e : action.Damage) raw += e.Value;
        int r = CRandom::Next(10, 20);
        total = std::max(total, Round(static_cast<float>(raw * r) / 100.0f));
    }

    // After the floor, so a resistance can take a blow below it; never more than its element's share.
    for (const auto& e : action.Damage)
        if (const auto* resistance =
                SingleOrNone(state.Resistance, [&e](const ElementValue& r) { return r.Element == e.Element; }))
            total -= std::min(resistance->Value, e.Value);

    int damage = std::max(total, 0);
    // In the training a team 0 unit loses health only in the Charge step and only while it has at
    // least half of it. With HealthMax 100, a blow at 60 counts and one at 49 is set to 0.
    if (training && state.Team == 0 &&
        !(training->CurrentStep() == TrainingStep::Charge && state.Health >= static_cast<float>(state.HealthMax) / 2))
        damage = 0;

    state.Health = std::max(state.Health - static_cast<float>(damage), 0.0f);
    // Progress is the share of health taken from the team 1 unit: 75 left of 100 gives 0.25. A
    // HealthMax of 0 reports 1 rather than dividing by zero.
    if (training && state.Team == 1) {
        auto step = training->CurrentStep();
        if (step == TrainingStep::Attack || step == TrainingStep::Charge || step == TrainingStep::Finish)
            training->SetProgress(state.HealthMax > 0 ? (static_cast<float>(state.HealthMax) - state.Health) /
                                                            static_cast<float>(state.HealthMax)
                                                      : 1.0f);
    }

    if (auto* status = Status.Get()) status->UpdateHealth(state.Health, state.HealthMax);
    // Hit runs even for a blow that did 0 damage or killed, and before OnDeath calls Die, so the
    // death reaction comes last. Only the popup is left out at 0.
    Hit();
    if (state.Dead()) OnDeath(action);
    if (damage != 0) CreateDamagePopup(action, damage);
    return damage;
}

void Creature::ApplyPoison(const UnitAction& action, const ElementValue& poison) {
    // The record carried by the action comes first, because the attacker may have left the
    // registry since it struck. Looking up Source is the fallback, and if both fail the poison is
    // skipped with a warning.
    std::optional<AttackerRecord> attacker = action.Attacker;
    if (!attacker)
        if (const auto* source = Find(action.Source)) attacker = source->RecordAttacker();
    if (!attacker) {
        engine::Log::Warning("Poison skipped: attacker " + std::to_string(action.Source) + " is gone.");
        return;
    }
    if (!attacker->PoisonDuration)
        throw std::runtime_error("Poison of " + attacker->Kind + " needs exactly one Poison damage entry.");

    // The duration is stored in tenths of a second: 35 becomes 3.5 s.
    float seconds = static_cast<float>(*attacker->PoisonDuration) / 10;
    float now = engine::Time::GameTime();
    thornvale::Property property(PropertyId::Damage, std::to_string(poison.Value) + "/Poison");
    auto& effects = State->Effects;
    // A unit holds at most one poison effect from here: a second dose does not stack but
    // overwrites amount and end time, even when the new one is weaker or shorter.
    if (auto existing = std::ranges::find_if(effects, IsPoisonEffect); existing != effects.end()) {
        // The new poison replaces the old one's remaining amount and keeps its icon.
        existing->Property = property;
        existing->Duration = seconds;
        existing->EndTime = now + seconds;
        return;
    }
    Effect effect{property, seconds, now + seconds, {}};
    // A unit without a status bar is still poisoned, just without an icon. With a bar, the Effects
    // component must exist to supply one.
    if (auto* status = Status.Get()) {
        if (!Effects::Instance) throw std::logic_error("No Effects component holds the poison icon.");
        effect.Instance = status->AddEffect(Effects::Instance->Icon("Poison")).GetGameObject();
    }
    effects.push_back(std::move(effect));
}

int Creature::BlockedTotal(int total) {
    auto& state = *State;
    // A unit without stamina halves the blow, toward zero.
    if (state.StaminaMax < 1) return total / 2;
    // Without a blocking value nothing is absorbed and no stamina is spent.
    if (state.Blocking <= 0) return total;
    // Absorption is capped by Blocking, and its cost is proportional. With total 50, Blocking 40,
    // BlockingStamina 20 and Stamina 5, absorbed starts at 40 and cost at 20. Only 5 can be paid,
    // so absorbed drops to 10, stamina to 0 and 40 gets through.
    auto absorbed = static_cast<float>(std::min(total, state.Blocking));
    float cost = absorbed / static_cast<float>(state.Blocking) * static_cast<float>(state.BlockingStamina);
    // Stamina below zero (a strike may leave it there) pays nothing rather than adding damage.
    float available = std::max(state.Stamina, 0.0f);
    // Dividing by cost needs no further check: available is at least 0 here, so a cost above it is
    // positive.
    if (cost > available) {
        absorbed = available * absorbed / cost;
        cost = available;
    }
    state.Stamina -= cost;
    return total - Round(absorbed);
}

void Creature::OnDeath(const UnitAction& action) {
    auto& state = *State;
    Die();
    if (auto* status = Status.Get()) status->GetGameObject().SetActive(false);
    // Neither the visual nor the unit itself can be tapped or hit any more.
    DisableCollider(Instance.Get());
    DisableCollider(&GetGameObject());
    if (auto* sfx = SfxManager::Instance) sfx->OnDeath(state.Id);
    // The routine waits before it reports the death, so the experience, drops or defeat below are
    // settled by the time OnUnitDied is called.
    FadeOut(FadeOutDelay);

    auto* battle = BattleHooks::Instance;
    if (state.Team == 1) {
        int exp = state.Exp;
        if (auto wisdom = SkillEffects::OfHero(SkillId::Wisdom)) exp = IncreaseByPercent(exp, *wisdom);
        // The experience is credited before the drops, so a bad drop line cannot lose it.
        if (battle) {
            battle->AddExp(exp);
            if (auto* hero = battle->HeroUnit()) hero->CreateExpPopup(exp);
        }
        DropItems();
    } else if (state.Team == 0) {
        // The defeat is passed on before the event is put together. The killer is found as in
        // ApplyPoison, from the carried record first, and reads \"Unknown[0]\" when neither source
        // knows it.
        if (battle) battle->Complete(false, 1);
        std::optional<AttackerRecord> attacker = action.Attacker;
        if (!attacker)
            if (const auto* source = Find(action.Source)) attacker = source->RecordAttacker();
        auto killedBy = attacker ? attacker->Kind + "[" + std::to_string(attacker->Level) + "]" : "Unknown[0]";
        Events::Event("HeroDied", "KilledBy", killedBy, "Location", battle ? battle->LocationId() : std::string());
    }
}

UnitPopup& Creature::MakePopup() {
    auto* registry = TemplateRegistry::Instance;
    if (!registry) throw std::logic_error("No TemplateRegistry for the popup of unit " + std::to_string(Id) + ".");
    auto& object = registry->PopupTemplate.Instantiate(GetGameObject().GetScene(), &GetTransform());
    // The popup is a child of the unit, so copying the unit's scale cancels mirroring: a reflected
    // unit has x scale -1, and -1 times -1 leaves the text readable.
    object.GetTransform().LocalScale = GetTransform().LocalScale;
    auto* popup = object.GetComponent<UnitPopup>();
    if (!popup) throw std::logic_error("Popup template '" + registry->PopupTemplate.Name + "' has no UnitPopup.");
    return *popup;
}

UnitPopup& Creature::CreatePopup(const std::string& message, engine::Color color) {
    auto& popup = MakePopup();
    popup.Initialize(message, color, PositionOf(BodyTransform, *this));
    return popup;
}

// The colour is a pointer to member because it lives in the template: it can only be read from the
// copy MakePopup has just created.
UnitPopup& Creature::CreatePopup(const std::string& message, engine::Color UnitPopup::*color) {
    auto& popup = MakePopup();
    popup.Initialize(message, popup.*color, PositionOf(BodyTransform, *this));
    return popup;
}

void Creature::CreateDamagePopup(const UnitAction& action, int damage) {
    auto text = std::to_string(damage);
    // Poison is tested before the critical tag, so a critical blow that carries poison gets the
    // poison colour. The critical text inserts the bare number into a localised pattern, the
    // others prefix a minus.
    if (action.HasElement(ElementId::Poison)) CreatePopup("-" + text, &UnitPopup::ColorPoison);
    else if (action.HasTag(ActionTag::Critical))
        CreatePopup(engine::Localization::Format(engine::Localization::Localize("Popup.Critical"), text),
                    &UnitPopup::ColorCritical);
    else CreatePopup("-" + text, &UnitPopup::ColorDamage);
}

void Creature::CreateDamagePopup(int damage) { CreatePopup(std::to_string(damage), &UnitPopup::ColorDamage); }

void Creature::CreateRestorePopup(int restore) { CreatePopup("+" + std::to_string(restore), &UnitPopup::ColorRestore); }

// -5 shows \"-5\" in the damage colour and 5 shows \"+5\" in the restore colour. Zero counts as a
// restore and shows \"+0\".
void Creature::CreateGenericPopup(int value) {
    if (value < 0) CreateDamagePopup(value);
    else CreateRestorePopup(value);
}

void Creature::CreateMissPopup() { CreatePopup(engine::Localization::Localize("Popup.Miss"), &UnitPopup::ColorMiss); }

void Creature::CreateExpPopup(int exp) {
    auto& popup = CreatePopup(engine::Localization::Format(engine::Localization::Localize("Popup.Exp"), exp),
                              &UnitPopup::ColorExp);
    // The size is set on this copy after it is initialised, so other popups from the template keep
    // theirs.
    if (auto* text = popup.Text.Get()) text->FontSize = 16;
}

engine::GameObject& Creature::CreateInstance(const CreatureParams& params) {
    // State is assigned first because the level label and the choice to mirror further down read
    // its Team.
    State = params.State;
    auto* holder = InstanceTransform.Get();
    auto& parent = holder ? holder->GetTransform() : GetTransform();
    auto& scene = GetGameObject().GetScene();
    for (auto* child : parent.Children()) scene.Destroy(child->GetGameObject());

    auto* registry = TemplateRegistry::Instance;
    if (!registry) throw std::logic_error("No TemplateRegistry for the visual of " + params.Prefab + ".");
    // Names are counted before one is picked, so a duplicate stops with an error instead of
    // silently using whichever template comes first.
    auto named = std::ranges::count(registry->CreatureTemplates, params.Prefab, &Template::Name);
    if (named != 1) {
        engine::Log::Error(params.Prefab);
        throw std::runtime_error("Creature template " + params.Prefab + (named ? " is named twice." : " is missing."));
    }
    auto& instance =
        std::ranges::find(registry->CreatureTemplates, params.Prefab, &Template::Name)->Instantiate(scene, &parent);
    instance.GetTransform().LocalPosition = {};
    Instance = instance;
    // Instance must already be set, since CopyCollider reads the capsule from it.
    CopyCollider();

    if (auto* status = Status.Get(); status && status->Level.Get()) {
        status->Level->GetGameObject().SetActive(State->Team == 1);
        // Levels count from 0 in the data and from 1 on screen: Level 0 reads \"1\". The label is
        // shown for team 1 only.
        status->Level->SetText(std::to_string(params.Level + 1));
    }
    if (params.Humanoid && State->Team == 1) Reflect();
    return instance;
}

void Creature::CopyCollider() {
    auto* instance = Instance.Get();
    auto* source = instance ? instance->GetComponent<engine::CapsuleCollider2D>() : nullptr;
    if (!source) return;
    // Only one capsule should answer for the unit, so the visual's is switched off and its shape
    // moves to the unit's own object.
    source->SetEnabled(false);
    auto* holder = InstanceTransform.Get();
    // The unit's object lies above both scaled transforms, so their factors go into the copy.
    // Holder 0.5 and instance 1.5 give 0.75, turning a size of 100 by 200 into 75 by 150.
    float scale = (holder ? holder->GetTransform().LocalScale.x : 1) * instance->GetTransform().LocalScale.x;
    auto* own = GetGameObject().GetComponent<engine::CapsuleCollider2D>();
    if (!own) own = &GetGameObject().AddComponent<engine::CapsuleCollider2D>();
    own->Direction = source->Direction;
    own->Offset = source->Offset * scale;
    own->Size = source->Size * scale;
    own->SetEnabled(true);
}

void Creature::Reflect() {
    // The scale is assigned, not multiplied, so calling this twice leaves the unit facing left
    // instead of turning it back.
    GetTransform().LocalScale = {-1, 1, 1};
    if (auto* status = Status.Get()) status->GetTransform().LocalScale = {-1, 1, 1};
}

void Creature::FadeIn() {
    if (!State || State->Team == 0) return;
    // Position and colours are captured now as the end state, so the unit must already be placed
    // and its Sprites filled and coloured.
    const auto start = GetTransform().LocalPosition;
    std::vector<engine::Color> colors;
    for (const auto& sprite : Sprites) {
        const engine::Color* color = ColorOf(sprite.Get());
        // A renderer without a colour still gets an entry, which keeps colors[i] matched to
        // Sprites[i].
        colors.push_back(color ? *color : engine::Color{});
    }
    constexpr engine::Vector3 Offset{10, 0, 0};
    auto& tween = Tween::Common(
        *this,
        [self = engine::Handle<Creature>(this), start, colors, Offset](float p) {
            // The tween holds a handle, not a pointer, so a unit destroyed in the meantime ends
            // the work here.
            auto* unit = self.Get();
            if (!unit) return;
            for (std::size_t i = 0; i < unit->Sprites.size() && i < colors.size(); ++i)
                if (auto* color = ColorOf(unit->Sprites[i].Get()))
                    *color = {colors[i].r * p, colors[i].g * p, colors[i].b * p, colors[i].a};
            // The slide finishes at half the progress while the brightening goes on to the end: p
            // 0 is 10 units right, 0.25 is 5 and from 0.5 on the unit stands at start.
            unit->GetTransform().LocalPosition = p <= 0.5f ? start + Offset * (1 - 2 * p) : start;
        },
        CommonTweenTag, 0, 1, 1);
    tween.AnimationCurve = AnimationCurve;
}

void Creature::DropItems() {
    if (!State || State->DropItems.empty()) return;
    auto* registry = TemplateRegistry::Instance;
    if (!registry) throw std::logic_error("No TemplateRegistry for the drops of unit " + std::to_string(Id) + ".");
    auto* battle = BattleHooks::Instance;
    // Drops hang beside the unit, not under it, so they survive when the unit is destroyed.
    auto* parent = battle ? &battle->UnitParent() : GetTransform().Parent();
    auto position = PositionOf(BodyTransform, *this);
    for (const auto& line : State->DropItems) {
        // The roll needs Max + 1 as its exclusive upper bound, which would overflow at the largest
        // int. A bad line is logged and skipped, and the remaining lines still roll.
        if (line.Min > line.Max || line.Max == std::numeric_limits<int>::max()) {
            engine::Log::Error("Drop line " + line.Id + " of " + State->Id + " has a count range of " +
                               std::to_string(line.Min) + " to " + std::to_string(line.Max) + ".");
            continue;
        }
        // The quantity is rolled once, the chance once per unit of it.
        int count = CRandom::Next(line.Min, line.Max + 1);
        // With Min 1 and Max 3, one to three tries are made, and each success becomes a separate
        // drop object holding a single item.
        for (int i = 0; i < count; ++i) {
            if (!CRandom::Chance(line.Chance)) continue;
            auto& object = registry->DropItemTemplate.Instantiate(GetGameObject().GetScene(), parent);
            auto* drop = object.GetComponent<DropItem>();
            if (!drop) throw std::logic_error("Drop template has no DropItem.");
            drop->Initialize(std::make_shared<Item>(line.Id, 1), {position.x, position.y, 0});
        }
    }
}

void Creature::FadeOut(float delay) { StartRoutine(FadeOutRoutine(delay)); }

engine::Routine Creature::FadeOutRoutine(float delay) {
    co_await engine::Seconds(delay);
    auto& scene = GetGameObject().GetScene();
    // The death effect is optional: without a registry or a Build function the sequence simply
    // continues with the fade.
    if (auto* registry = TemplateRegistry::Instance; registry && registry->DeathTemplate.Build) {
        auto& effect = registry->DeathTemplate.Instantiate(scene, &GetTransform());
        effect.GetTransform().SetPosition(PositionOf(BodyTransform, *this));
        effect.GetTransform().LocalRotation = 0;
        ActionFx::SetupLayers(effect, *this);
    }
    // FadeOut can be called without OnDeath, so the unit's own collider is switched off here as
    // well.
    DisableCollider(&GetGameObject());
    if (auto* instance = Instance.Get())
        if (auto* animator = instance->GetComponent<engine::Animator>()) animator->SetEnabled(false);
    // The lambda copies the renderer handles, so it does not touch the unit itself. Only alpha
    // changes, and the routine does not wait for the fade.
    Tween::Common(
        *this,
        [sprites = Sprites](float alpha) {
            for (const auto& sprite : sprites)
                if (auto* color = ColorOf(sprite.Get())) color->a = alpha;
        },
        CommonTweenTag, 1, 0, FadeDuration);

    // The training, when present, receives the report in place of the battle. The unit still
    // exists at this point and can be inspected by the receiver.
    if (auto* training = TrainingHooks::Instance) training->OnUnitDied(*this);
    else if (auto* battle = BattleHooks::Instance) battle->OnUnitDied(*this);

    co_await engine::Seconds(RemoveDelay);
    // This destroys the object that runs the routine, so it has to stay the last step.
    scene.Destroy(GetGameObject());
}

}  // namespace thornvale
