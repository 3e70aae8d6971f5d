#include "game/battle/FightBot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Input.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"
#include "game/GameParams.h"
#include "game/battle/ActionFx.h"
#include "game/battle/Actions.h"
#include "game/battle/BattleHooks.h"
#include "game/battle/DropItem.h"
#include "game/battle/Enemy.h"
#include "game/battle/Humanoid.h"
#include "game/battle/SkillEffects.h"
#include "game/battle/SkillMeta.h"
#include "game/battle/TapArea.h"
#include "game/battle/TrainingHooks.h"
#include "game/data/Profile.h"
#include "game/interface/LevelReward.h"

namespace thornvale {
namespace {

bool Living(const Creature& unit) { return unit.State && !unit.State->Dead(); }

bool IsOrUnder(const engine::GameObject* hit, const engine::GameObject& control) {
    for (; hit; hit = hit->GetTransform().Parent() ? &hit->GetTransform().Parent()->GetGameObject() : nullptr)
        if (hit == &control) return true;
    return false;
}

int SkillLevel(const Humanoid& hero, SkillId skill) {
    auto level = hero.Data->Skills.find(skill);
    return level == hero.Data->Skills.end() ? 0 : level->second;
}

}  // namespace

void FightBot::OnDestroy() {
    if (_down) Up();
}

bool FightBot::Threatened(const Creature& hero) {
    const float now = engine::Time::GameTime();
    std::erase_if(_blows, [](const Blow& blow) { return !blow.Fx.Get() || blow.Fx->Landed(); });
    bool threatened = false;
    for (auto* unit : Creature::All()) {
        if (!Living(*unit) || unit->State->Team == hero.State->Team) continue;
        if (auto* enemy = unit->GetGameObject().GetComponent<Enemy>(); enemy && enemy->Attacking()) threatened = true;
        // A unit's strikes live under it until they have landed.
        for (auto* child : unit->GetTransform().Children()) {
            auto* fx = child->GetGameObject().GetComponent<ActionFx>();
            if (!fx || fx->Landed() || !fx->Action || fx->Action->Target != hero.Id) continue;
            auto seen = std::ranges::find_if(_blows, [fx](const Blow& blow) { return blow.Fx.Get() == fx; });
            if (seen == _blows.end()) seen = _blows.insert(_blows.end(), {fx, now});
            // A blow that has not landed by now never will.
            if (now - seen->Since < LongestFlight) threatened = true;
        }
    }
    return threatened;
}

Creature* FightBot::NearestEnemy(const Creature& hero) {
    const auto from = hero.GetTransform().Position();
    Creature* nearest = nullptr;
    float best = 0;
    for (auto* unit : Creature::All()) {
        if (!Living(*unit) || unit->State->Team != 1) continue;
        const auto at = unit->GetTransform().Position();
        const float distance = engine::Vector2::Distance({at.x, at.y}, {from.x, from.y});
        // Registry order breaks ties.
        if (!nearest || distance < best) {
            nearest = unit;
            best = distance;
        }
    }
    return nearest;
}

void FightBot::Down(engine::Vector2 at) {
    engine::Input::PushPointer({engine::PointerPhase::Down, Finger, engine::PointerButton::Primary, at});
    _down = true;
    _at = at;
}

void FightBot::Up() {
    engine::Input::PushPointer({engine::PointerPhase::Up, Finger, engine::PointerButton::Primary, _at});
    _down = false;
}

void FightBot::Tap(engine::Vector2 at) {
    Down(at);
    _tapping = true;
    ++_taps;
}

std::optional<engine::Vector2> FightBot::ControlPoint(const engine::GameObject& control) const {
    if (!control.ActiveInHierarchy()) return std::nullopt;
    const auto* rect = control.GetComponent<engine::RectTransform>();
    if (!rect) return std::nullopt;
    const auto area = rect->ScreenRect();
    const engine::Vector2 centre{area.x + area.width * 0.5f, area.y + area.height * 0.5f};
    if (!IsOrUnder(engine::EventSystem::Raycast(GetGameObject().GetScene(), centre), control)) return std::nullopt;
    return centre;
}

std::optional<engine::Vector2> FightBot::FieldPoint(engine::Vector3 world) const {
    auto* camera = engine::Camera::Main();
    if (!camera) return std::nullopt;
    const auto screen = camera->WorldToScreen(world);
    auto* hit = engine::EventSystem::Raycast(GetGameObject().GetScene(), screen);
    if (!hit || !hit->GetComponent<TapArea>()) return std::nullopt;
    return screen;
}

void FightBot::Update() {
    if (_tapping) {
        Up();
        _tapping = false;
        return;
    }
    auto* actions = Actions::Instance;
    auto* hero = actions ? actions->Hero.Get() : nullptr;
    const bool over = LevelReward::Instance && LevelReward::Instance->Opened();
    if (!hero || !hero->State || !hero->Data || !Living(*hero) || over) {
        if (_down) Up();
        _hold = Hold::None;
        return;
    }

    const float now = engine::Time::GameTime();
    // The release swings and strikes a moment after the lift; a strike before it lands would cut it off.
    if (_releasedAt >= 0 && now - _releasedAt >= ReleaseSwing) _releasedAt = -1;
    // A strike's end, seen: how long the hero stays busy after the tap.
    if (_struckAt >= 0 && !hero->IsBusy() && now - _struckAt > engine::Time::DeltaTime()) {
        _strikeLength = now - _struckAt;
        _struckAt = -1;
    }

    const bool threatened = Threatened(*hero);
    switch (_hold) {
        case Hold::Charge: ChargeOrRelease(*hero, threatened); return;
        case Hold::Guard:
            if (!threatened) {
                Up();
                _hold = Hold::None;
            }
            return;
        case Hold::None: break;
    }

    if (threatened) {
        Guard(*hero, *actions);
        return;
    }
    if (Eat(*hero) || TakeDrop() || hero->IsBusy() || _releasedAt >= 0) return;
    // The training's block and evade steps ask for nothing but the guard, and a strike would be
    // caught by the blow it waits for.
    if (auto* training = TrainingHooks::Instance;
        training && (training->CurrentStep() == TrainingStep::Block || training->CurrentStep() == TrainingStep::Evade))
        return;
    if (StartCharge(*hero, *actions) || UseSkill(*hero, *actions)) return;
    Strike(*hero, *actions);
}

void FightBot::Guard(Humanoid& hero, Actions& actions) {
    if (!actions.CanBlock && !actions.CanEvade) return;
    auto point = FieldPoint(hero.GetTransform().Position());
    if (!point) {
        auto& button = actions.CanBlock ? actions.BlockButton : actions.EvadeButton;
        if (auto* held = button.Get()) point = ControlPoint(held->GetGameObject());
    }
    if (!point) return;
    Down(*point);
    _hold = Hold::Guard;
}

bool FightBot::StartCharge(Humanoid& hero, Actions& actions) {
    for (auto skill : {SkillId::ChargedSlash, SkillId::ChargedShot}) {
        auto button = actions.SkillButtons.find(skill);
        if (button == actions.SkillButtons.end() || !button->second.Get()) continue;
        // In the training's charge step only a charged slash harms; elsewhere a charge is held when
        // its blow beats the strikes it takes the time of.
        const bool taught = TrainingHooks::Instance && TrainingHooks::Instance->CurrentStep() == TrainingStep::Charge;
        if (!taught && !Worth(hero, skill)) return false;
        const auto& s = *hero.State;
        // Short of stamina the bot strikes instead: a hero who evades spends it faster than waiting wins it.
        if (s.StaminaMax > 0 && s.Stamina < ChargeStamina * static_cast<float>(s.StaminaMax)) return taught;
        auto point = ControlPoint(button->second->GetGameObject());
        if (!point) continue;
        Down(*point);
        _hold = Hold::Charge;
        _chargeSkill = skill;
        _chargeStart = -1;
        _charged = true;
        return true;
    }
    return false;
}

bool FightBot::Worth(const Humanoid& hero, SkillId skill) const {
    const auto& delays = hero.ChargeDelays();
    const int stages = std::min(hero.ChargeStages(), static_cast<int>(delays.size()));
    // Not charged yet: one charge tells its stages.
    if (!_charged) return true;
    if (stages == 0) return false;
    const int level = SkillLevel(hero, skill);
    const float speed = 1 - static_cast<float>(SkillMeta::At(skill, "SpeedUp", level).value_or(0)) / 100;
    const float delay = delays[static_cast<std::size_t>(stages - 1)];
    const float boost =
        1 + static_cast<float>(SkillEffects::At(skill, skill == SkillId::ChargedSlash ? stages - 1 : level)) / 100;
    // A slash grows with the wait per stage; a shot looses an arrow a stage.
    const float blow = skill == SkillId::ChargedSlash ? boost * delay / static_cast<float>(stages)
                                                      : boost * static_cast<float>(stages);
    return blow / (delay * speed + ReleaseSwing) > 1 / _strikeLength;
}

void FightBot::ChargeOrRelease(Humanoid& hero, bool threatened) {
    const float now = engine::Time::GameTime();
    if (_chargeStart < 0) {
        // The press has not reached the hero yet, or the hero could not charge.
        if (!hero.Charging()) {
            if (_down) Up();
            _hold = Hold::None;
            return;
        }
        _chargeStart = now;
        // The highest stage the stamina lasts to, and when its flash comes.
        const int level = SkillLevel(hero, _chargeSkill);
        const float speed = 1 - static_cast<float>(SkillMeta::At(_chargeSkill, "SpeedUp", level).value_or(0)) / 100;
        const auto drain = static_cast<float>(GameParams::Instance->KeyBalanceParams.StaminaCharge);
        _chargeTarget = 0;
        for (int stage = hero.ChargeStages(); stage > 0; --stage) {
            const float flash = hero.ChargeDelays()[static_cast<std::size_t>(stage - 1)] * speed;
            if (hero.State->StaminaMax <= 0 || drain * (flash + engine::Time::DeltaTime()) < hero.State->Stamina) {
                _chargeTarget = stage;
                _chargeFlash = now + flash;
                break;
            }
        }
    }
    bool release = !hero.Charging() || threatened || _chargeTarget == 0;
    // A shot only needs its stages. A slash counts when it strikes within a moment of the flash, and
    // a lift before the flash ends the charge without it: the finger lifts in the frame the flash is
    // due, so the release begins in the next.
    if (!release && _chargeSkill == SkillId::ChargedShot) release = hero.ChargeStage() >= _chargeTarget;
    else if (!release) release = now >= _chargeFlash;
    if (!release) return;
    Up();
    _hold = Hold::None;
    _releasedAt = now;
}

bool FightBot::UseSkill(Humanoid& hero, Actions& actions) {
    for (const auto& [skill, handle] : actions.SkillButtons) {
        auto* button = handle.Get();
        // A parry pays off only timed against a blow; the charges are held, not tapped.
        if (!button || skill == SkillId::Parry || skill == SkillId::ChargedSlash || skill == SkillId::ChargedShot ||
            !button->Ready())
            continue;
        const int cost = SkillMeta::At(skill, "Stamina", SkillLevel(hero, skill)).value_or(0);
        if (hero.State->StaminaMax > 0 && hero.State->Stamina < static_cast<float>(cost)) continue;
        if (auto point = ControlPoint(button->GetGameObject())) {
            Tap(*point);
            _struckAt = engine::Time::GameTime();
            return true;
        }
    }
    return false;
}

bool FightBot::Eat(Humanoid& hero) {
    const auto& s = *hero.State;
    const bool asked = TrainingHooks::Instance && TrainingHooks::Instance->CurrentStep() == TrainingStep::Eat;
    if (!asked && s.Health >= EatBelow * static_cast<float>(s.HealthMax)) return false;
    const float now = engine::Time::GameTime();
    if (!Profile::Hero || now - _mealAt < MealSpacing) return false;
    // Looked for once a meal's time, found or not.
    _mealAt = now;
    auto supply = std::ranges::find_if(Profile::Hero->Equipped,
                                       [](const ItemPtr& item) { return item->Params()->Type == ItemType::Supply; });
    if (supply == Profile::Hero->Equipped.end()) return false;
    // The strip's cell of the item, named by its id.
    for (auto* rect : GetGameObject().GetScene().FindAll<engine::RectTransform>())
        if (rect->GetGameObject().Name == (*supply)->Id)
            if (auto point = ControlPoint(rect->GetGameObject())) {
                Tap(*point);
                return true;
            }
    return false;
}

bool FightBot::TakeDrop() {
    // Drops lie among the units.
    auto* battle = BattleHooks::Instance;
    if (!battle) return false;
    const float now = engine::Time::GameTime();
    std::erase_if(_coveredDrops, [now](const CoveredDrop& covered) {
        return !covered.Drop.Get() || now - covered.Seen >= CoveredDropRecheck;
    });
    for (auto* child : battle->UnitParent().Children()) {
        auto& object = child->GetGameObject();
        auto* drop = object.GetComponent<DropItem>();
        if (!drop || !drop->Grounded() || drop->Taken() || !object.ActiveInHierarchy()) continue;
        // Looking through the whole interface for each drop every frame was most of the bot's time.
        if (std::ranges::any_of(_coveredDrops,
                                [&](const CoveredDrop& covered) { return covered.Drop.Get() == &object; }))
            continue;
        if (auto point = FieldPoint(drop->GetTransform().Position())) {
            Tap(*point);
            return true;
        }
        _coveredDrops.push_back({object, now});
    }
    return false;
}

bool FightBot::Strike(Humanoid& hero, Actions& actions) {
    const auto& s = *hero.State;
    if (s.StaminaMax > 0 && s.Stamina < static_cast<float>(s.Fatigue)) return false;
    auto* enemy = NearestEnemy(hero);
    if (!enemy) return false;
    auto point = FieldPoint(enemy->GetTransform().Position());
    // Covered by a control: the hit or shoot button strikes the hero's target.
    for (auto* button : {actions.MeleeHitButton.Get(), actions.ShotButton.Get()})
        if (!point && button) point = ControlPoint(*button);
    if (!point) return false;
    Tap(*point);
    _struckAt = engine::Time::GameTime();
    return true;
}

}  // namespace thornvale
