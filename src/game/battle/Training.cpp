/*
 * Runs the training as a state machine on Step, moved on by the fight's reports. Enemy deaths end
 * Attack, Charge and Finish, while three counted blocks, evasions or meals end Block, Evade and
 * Eat. Awake prepares a copy of the hero, Start binds it to the battle unit, and BeginRoutine
 * opens the first step. Each change of step sets the task text and, where needed, the equipment
 * and buttons. The last death leads through Complete to the reward screen.
 */
#include "game/battle/Training.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Json.h"
#include "engine/core/Localization.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/GameParams.h"
#include "game/MusicManager.h"
#include "game/battle/Actions.h"
#include "game/battle/Bag.h"
#include "game/battle/Battle.h"
#include "game/battle/CreatureManager.h"
#include "game/data/Profile.h"
#include "game/interface/LevelReward.h"

namespace thornvale {
namespace {

// Gives null for a known button that is absent from the panel, which SetButtons skips; an unknown
// name is a programming error and throws.
engine::GameObject* ButtonNamed(Actions& actions, const std::string& name) {
    if (name == "BlockButton") return actions.BlockButton.Get() ? &actions.BlockButton->GetGameObject() : nullptr;
    if (name == "EvadeButton") return actions.EvadeButton.Get() ? &actions.EvadeButton->GetGameObject() : nullptr;
    if (name == "MeleeHitButton") return actions.MeleeHitButton.Get();
    if (name == "ChargedSlash") {
        // Looked up with find, since operator[] would add an empty entry for a skill without a
        // button.
        auto button = actions.SkillButtons.find(SkillId::ChargedSlash);
        return button != actions.SkillButtons.end() && button->second.Get() ? &button->second->GetGameObject()
                                                                            : nullptr;
    }
    throw std::logic_error("No action button " + name);
}

}  // namespace

LocationPtr Training::MakeLocation() {
    auto location = std::make_shared<Location>();
    location->Id = LocationId;
    location->Background = "Field";
    location->Reward = std::make_shared<LocationReward>();
    location->Reward->RegularItems = {ItemReward("Gold", 10), ItemReward("RedApple", 3)};
    return location;
}

void Training::Awake() {
    // The class needs its namespace here because the member handle Battle hides its name.
    if (!thornvale::Battle::IsTraining()) {
        SetEnabled(false);
        return;
    }
    Instance = this;
    TrainingHooks::Instance = this;

    // The training fights with a copy: the saved hero keeps its own skills and equipment.
    auto& params = *GameParams::Instance;
    HeroPtr original;
    // The first saved hero is preferred; the first start hero serves when there is no profile or
    // it holds no heroes.
    if (Profile::Instance && !Profile::Instance->Heroes.empty()) original = Profile::Instance->Heroes.front();
    else if (!params.StartHeroes.empty()) original = params.StartHeroes.front();
    if (!original) throw std::runtime_error("No hero for the training.");
    auto hero = std::make_shared<Hero>(engine::JsonClone(*original));
    Profile::LoadHero(hero);
    hero->Skills.clear();
    hero->Skills[SkillId::Evasion] = 0;
    hero->Skills[SkillId::ChargedSlash] = 0;
    hero->UpdateState(0, true);
}

void Training::OnDestroy() {
    // A component that stood aside in Awake never became Instance, so it must not reset the shared
    // state.
    if (Instance != this) return;
    Instance = nullptr;
    // Compared separately, so that hooks published by another object stay in place.
    if (TrainingHooks::Instance == this) TrainingHooks::Instance = nullptr;
    engine::Time::TargetFrameRate = engine::Time::DefaultTargetFrameRate;
    if (Profile::Instance && !Profile::Instance->Heroes.empty() && thornvale::Battle::IsTraining())
        Profile::Instance->LoadHero(0);
}

void Training::Start() {
    auto* battle = Battle.Get();
    // Checked once here; CreateEnemy later uses the battle without testing it.
    if (!battle || !battle->Hero.Get()) throw std::logic_error("The training needs the battle and its hero.");
    if (auto* panel = TrainingProgress.Get()) panel->GetGameObject().SetActive(true);
    // The battle's item strip carries the bag that eats from it.
    if (!Equipment.Get())
        if (auto bags = GetGameObject().GetScene().FindAll<Bag>(); !bags.empty())
            Equipment = bags.front()->GetGameObject();
    battle->Hero->Initialize(Profile::Hero, false);
    StartRoutine(BeginRoutine());
}

engine::Routine Training::BeginRoutine() {
    co_await engine::NextFrame();
    Equip({"FathersSword", "FathersShield"});
    // CreateEnemy reads Step, which already holds its initial value Attack, so this scarecrow gets
    // no moves.
    CreateNextEnemy();
    Step = TrainingStep::Attack;
    StartTask("Training.Attack");
    SetButtons({"BlockButton", "EvadeButton"}, {});
}

// Keeps the key rather than the translated text, so Task() does not depend on the language, and
// empties the progress bar.
void Training::StartTask(const std::string& key) {
    _task = key;
    if (auto* panel = TrainingProgress.Get()) panel->StartTask(engine::Localization::Localize(key), 0);
}

void Training::SetProgress(float progress) {
    if (auto* panel = TrainingProgress.Get()) panel->SetProgress(progress);
}

// Hides first and shows second, so a name in both lists ends up visible. Does nothing without an
// action panel.
void Training::SetButtons(std::initializer_list<const char*> hidden, std::initializer_list<const char*> shown) {
    auto* actions = Battle.Get() ? Battle->ActionPanel.Get() : nullptr;
    if (!actions) return;
    for (const char* name : hidden)
        if (auto* button = ButtonNamed(*actions, name)) button->SetActive(false);
    for (const char* name : shown)
        if (auto* button = ButtonNamed(*actions, name)) button->SetActive(true);
}

void Training::ShowEquipment(bool shown) {
    if (auto* strip = Equipment.Get()) strip->SetActive(shown);
}

// Replaces the hero's item list, then refreshes whatever was built from it: state, bags, unit,
// status and action panel. The list must be complete before UpdateState, and the state updated
// before the unit and panel are set up again.
void Training::Equip(const std::vector<std::string>& items) {
    auto& hero = *Profile::Hero;
    hero.Equipped.clear();
    for (const auto& id : items) hero.Equipped.push_back(std::make_shared<Item>(id, 1));

    const auto& presets = GameParams::Instance->StartHeroes;
    // The preset is matched by nickname, so the training hero must share its nickname with one of
    // the start heroes.
    auto preset = std::ranges::find_if(presets, [&hero](const HeroPtr& p) { return p->Nickname == hero.Nickname; });
    if (preset == presets.end()) throw std::runtime_error("No start hero " + hero.Nickname + " for the training.");
    std::vector<ItemPtr> armour;
    for (const auto& item : (*preset)->Equipped)
        if (item->Params()->Type == ItemType::Armor) armour.push_back(item);
    if (armour.size() != 1) throw std::runtime_error("Start hero " + hero.Nickname + " needs exactly one armour.");
    // Cloned, so that changes to the worn armour cannot reach the preset in GameParams.
    hero.Equipped.push_back(std::make_shared<Item>(engine::JsonClone(*armour.front())));
    hero.UpdateState(0, false);

    for (auto* bag : GetGameObject().GetScene().FindAll<Bag>())
        if (bag->Equipment) bag->Equipment(hero.Equipped);
    // Every change of equipment hides the strip; a step that needs it must show it after Equip.
    ShowEquipment(false);
    auto* battle = Battle.Get();
    if (auto* unit = battle ? battle->Hero.Get() : nullptr) {
        unit->InitEquipment();
        if (auto* status = unit->Status.Get()) status->Initialize(*unit->State);
    }
    // The panel is started again by hand for the new equipment. BeginRoutine and OnEvasion choose
    // the visible buttons only after this, so their choice has the last word.
    if (auto* actions = battle ? battle->ActionPanel.Get() : nullptr) {
        actions->Hero = battle->Hero;
        actions->Start();
    }
}

void Training::CreateNextEnemy() { CreateEnemy(LocationEnemy(Scarecrow, 1)); }

// Only the Id of the enemy is used. An Id missing from the creature list throws with that Id as
// the message, before anything is created.
void Training::CreateEnemy(const LocationEnemy& enemy) {
    const auto& creatures = GameParams::Instance->Creatures;
    if (!creatures ||
        std::ranges::none_of(*creatures, [&enemy](const CreatureStatePtr& c) { return c->Id == enemy.Id; }))
        throw std::runtime_error(enemy.Id);
    auto& battle = *Battle.Get();
    auto params = CreatureManager::CreateMonster(enemy.Id, 1, 1);
    // The first scarecrow only takes blows.
    if (Step == TrainingStep::Attack) params->State->Moveset.Actions.clear();
    auto& unit = CreatureManager::CreateUnit(params, battle.UnitParent(), true);
    unit.GetTransform().SetPosition(battle.PositionOf(thornvale::Battle::SingleEnemyPosition));
}

void Training::OnBlock() {
    if (Step != TrainingStep::Block) return;
    // The cast comes before the division: the bar shows 1/3, 2/3 and 1, where whole numbers would
    // give 0, 0 and 1.
    SetProgress(static_cast<float>(++Block) / StepCount);
    if (Block != StepCount) return;
    Step = TrainingStep::Evade;
    StartTask("Training.Evade");
    auto* actions = Battle.Get() ? Battle->ActionPanel.Get() : nullptr;
    // A block may still be held when the third one lands, so it is ended before blocking is
    // switched off.
    if (auto* hero = Battle.Get() ? Battle->Hero.Get() : nullptr) hero->UnBlock();
    // With this off, a press on the hero's half in TapArea falls through to evasion.
    if (actions) actions->CanBlock = false;
    SetButtons({"BlockButton", "MeleeHitButton"}, {"EvadeButton"});
}

void Training::OnEvasion() {
    if (Step != TrainingStep::Evade) return;
    SetProgress(static_cast<float>(++Evasion) / StepCount);
    if (Evasion != StepCount) return;
    Step = TrainingStep::Charge;
    StartTask("Training.Charge");
    // Must precede the CanBlock and button changes below, because Equip starts the action panel
    // again.
    Equip({"RustyWoodcutterPoleaxe"});
    if (auto* hero = Battle.Get() ? Battle->Hero.Get() : nullptr) hero->StopEvasion();
    if (auto* actions = Battle.Get() ? Battle->ActionPanel.Get() : nullptr) actions->CanBlock = true;
    SetButtons({"BlockButton", "MeleeHitButton", "EvadeButton"}, {"ChargedSlash"});
}

// The third meal only changes the task: the step of finishing ends when an enemy dies, not by a
// count.
void Training::OnConsume() {
    if (Step != TrainingStep::Eat) return;
    SetProgress(static_cast<float>(++Apples) / StepCount);
    if (Apples != StepCount) return;
    Step = TrainingStep::Finish;
    StartTask("Training.FinishHim");
}

// Only deaths on team 1 count. Finish returns early, so no new enemy follows it; every other step
// ends in the respawn below, including Block, Evade and Eat, where a death leaves the step as it
// is.
void Training::OnUnitDied(Creature& unit) {
    if (!unit.State || unit.State->Team != 1) return;
    switch (Step) {
        case TrainingStep::Finish:
            _task = "Training.Congratulations";
            // Called directly because StartTask would show an empty bar, and this one must be
            // full.
            if (auto* panel = TrainingProgress.Get()) panel->StartTask(engine::Localization::Localize(_task), 1);
            Complete(CompleteDelay);
            return;
        case TrainingStep::Charge:
            Step = TrainingStep::Eat;
            StartTask("Training.Eat");
            // The three apples match StepCount. The repeated RedApple becomes a separate item, as
            // Equip makes one for each name.
            Equip({"HunterKnife", "RedApple", "GreenApple", "RedApple"});
            ShowEquipment(true);
            break;
        case TrainingStep::Attack:
            // Set before the delayed respawn: CreateEnemy then sees Block, and the next scarecrow
            // keeps its moves, giving the hero blows to block.
            Step = TrainingStep::Block;
            StartTask("Training.Block");
            SetButtons({"MeleeHitButton"}, {"BlockButton"});
            break;
        default: break;
    }
    engine::ExecuteIn(
        *this, [this] { CreateNextEnemy(); }, RespawnDelay);
}

void Training::Complete(float delay) {
    // exchange returns the old value: false on the first call, which goes on, and true afterwards,
    // so the ending runs once.
    if (std::exchange(_completing, true)) return;
    if (auto* music = MusicManager::Instance) music->Muffle();
    StartRoutine(CompleteRoutine(delay));
}

engine::Routine Training::CompleteRoutine(float delay) {
    co_await engine::Seconds(delay);
    // The saved hero is loaded again before the reward screen opens, so the training copy is no
    // longer the current hero by then.
    if (Profile::Instance && !Profile::Instance->Heroes.empty()) Profile::Instance->LoadHero(0);
    else Profile::Load();
    if (auto* panel = TrainingProgress.Get()) panel->GetGameObject().SetActive(false);
    auto* reward = LevelReward::Instance;
    if (!reward) throw std::logic_error("No level-reward screen in the training.");
    reward->Open();
    reward->Initialize(true, *thornvale::Battle::Location);
}

}  // namespace thornvale
