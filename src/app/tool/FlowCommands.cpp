// The battle-flow commands: the level reward applied to a profile, and a whole battle of the real
// "Battle" scene run headless with a scripted player.

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <sstream>

#include "app/tool/BattleStage.h"
#include "app/tool/ToolSupport.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "game/InstallGame.h"
#include "game/battle/Actions.h"
#include "game/battle/Bag.h"
#include "game/battle/Battle.h"
#include "game/battle/DropItem.h"
#include "game/battle/FightBot.h"
#include "game/battle/Humanoid.h"
#include "game/battle/Monster.h"
#include "game/battle/Training.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"
#include "game/interface/LevelReward.h"
#include "game/interface/Notification.h"
#include "game/interface/elements/ItemStrip.h"

namespace thornvale::tool {
namespace {

// A location id of the balance data, the training location, or a location's JSON (its text or file).
LocationPtr LocationOf(const std::string& argument) {
    // Inline JSON is tested first, so a long text is not handed to the file system as a path. An
    // argument that names an existing file is read as that file even if it is also a location id.
    if (argument.starts_with("{") || std::filesystem::is_regular_file(argument)) {
        auto location = std::make_shared<Location>();
        engine::ReadMembers(JsonArg(argument), *location, "Location");
        return location;
    }
    return Battle::FindLocation(argument);
}

engine::Json ContinueJson(const LevelReward::Next& next) {
    // The story dialog scene is described by its dialog and background, other scenes by their
    // OnStart value.
    if (next.Scene == "StoryDialog")
        return {{"Scene", next.Scene}, {"Dialog", next.Dialog}, {"Background", next.Background}};
    return {{"Scene", next.Scene}, {"OnStart", next.OnStart}};
}

// What a level reward did, as the reward command prints it.
engine::Json RewardJson(const LevelReward& reward, bool success, const std::vector<std::string>& noticesBefore,
                        const engine::Json& events, const engine::Json& sounds) {
    // Keeps the ids that were not there before the reward. An id that was already present is left
    // out even if the reward raised it again.
    auto notices = engine::Json::array();
    for (const auto& id : Notification::Notifications())
        if (std::ranges::find(noticesBefore, id) == noticesBefore.end()) notices.push_back(id);
    return {{"RewardItems", ItemsJson(reward.RewardItems)},
            {"CollectedItems", ItemsJson(reward.CollectedItems)},
            {"Exp", reward.Exp},
            {"Caption", success ? "LevelReward.Victory" : "LevelReward.Defeat"},
            {"ExpText", "+" + std::to_string(reward.Exp) + " exp"},
            {"Notices", notices},
            {"Events", events},
            {"Sounds", sounds},
            {"Saved", SecureStorage::GetString(Profile::ProfileKey).has_value()},
            {"Continue", ContinueJson(reward.NextScene())},
            {"Profile", engine::ToJson(*Profile::Instance)}};
}

void RewardCommand(const Options& o) {
    auto profileJson = JsonArg(Arg(o, 0));
    auto outcome = JsonArg(Arg(o, 2));
    UseParams(o);
    // Comes before the stage and the profile are set up, so what they store goes to the in-memory
    // preferences.
    engine::Prefs::OpenInMemory();
    auto location = LocationOf(Arg(o, 1));

    BattleStage stage(100, std::nullopt);
    Profile::Instance = std::make_shared<Profile>();
    engine::ReadMembers(profileJson, *Profile::Instance, "Profile");
    // A profile without heroes is allowed and loads none; otherwise the outcome's Hero is the
    // index to load, 0 by default.
    if (!Profile::Instance->Heroes.empty()) Profile::Instance->LoadHero(outcome.value("Hero", 0));
    auto ad = outcome.find("AdReward");
    // This is a static, so it is assigned in either case; a missing, null or non-string AdReward
    // becomes an empty string.
    Battle::AdReward = ad != outcome.end() && ad->is_string() ? ad->get<std::string>() : std::string();

    const bool success = outcome.value("Success", true);
    auto& reward = stage.Scene().CreateObject("LevelReward").AddComponent<LevelReward>();
    // The collected items and the Exp are put in before Initialize, so that they are in place when
    // it runs.
    for (const auto& entry : outcome.value("Collected", engine::Json::array())) {
        auto item = std::make_shared<Item>();
        engine::ReadMembers(entry, *item, "Collected");
        reward.AddItem(item);
    }
    reward.Exp = outcome.value("Exp", 0);
    // Taken by value before Initialize, because RewardJson needs the list as it was before the
    // reward.
    const auto noticesBefore = Notification::Notifications();
    reward.Initialize(success, *location);
    Print(RewardJson(reward, success, noticesBefore, stage.Events(), stage.Sounds()));
}

// The players of a simulated battle, each frame before the frame runs.
class Player {
public:
    // The kind is read from the member, not from the parameter, which has been moved from by then.
    // That works because _script is declared above _kind. An unknown kind throws here, before the
    // battle scene is loaded.
    explicit Player(engine::Json script)
        : _script(std::move(script)), _kind(_script.value("Kind", std::string("Kill"))) {
        if (_kind != "Kill" && _kind != "Idle" && _kind != "Fight" && _kind != "Script")
            throw std::runtime_error("Unknown player: " + _kind + " (Kill, Idle, Fight or Script)");
    }

    // The Fight player is the battle's own bot, in the scene from its start.
    bool Bot() const { return _kind == "Fight"; }

    // Called after each frame with the enemies on the field and the time of their Stage entry.
    void Play(const std::vector<Creature*>& enemies, const std::map<int, float>& appeared, float now) {
        auto* battle = Battle::Instance;
        auto* hero = battle ? battle->Hero.Get() : nullptr;
        // Nothing is played before the battle has a hero or after the hero has died. Idle and
        // Fight match neither branch below, so for them this method does nothing.
        if (!hero || hero->State->Dead()) return;
        if (_kind == "Kill") {
            const float after = _script.value("After", 0.25f);
            const float spacing = _script.value("Spacing", 0.25f);
            int order = 0;
            for (auto* enemy : enemies) {
                // at() throws for an unknown id. SimulateCommand enters each team 1 unit in this
                // map before it adds the unit to the enemies, and that order has to stay.
                const float due = appeared.at(enemy->Id) + after + spacing * static_cast<float>(order++);
                // The small tolerance lets a due time that rounding has put just above the frame's
                // time still count in this frame.
                if (now + 1e-4f >= due) Strike(*hero, *enemy);
            }
        } else if (_kind == "Script") {
            for (const auto& step : _script.value("Steps", engine::Json::array())) {
                const float t = step.value("t", 0.0f);
                // Passes over steps that ran in an earlier call and steps still to come. With
                // frames at 0.0625 and 0.125, _played is 0.0635 in the second call: a step at
                // 0.0625 is skipped as done, and one at 0.1 runs.
                if (t < _played - 1e-4f || t > now + 1e-4f) continue;
                const auto action = step.value("do", std::string());
                // Handled before the check for enemies, since using an item needs no opponent.
                if (action == "Consume") {
                    TapStrip(hero->GetGameObject().GetScene(), step.value("Item", std::string()));
                    continue;
                }
                // The step is dropped, not postponed, because _played moves past its time at the
                // end of this call.
                if (enemies.empty()) continue;
                auto& enemy = *enemies.front();
                if (action == "KillEnemy") {
                    Strike(*hero, enemy);
                } else if (action == "BlockHit") {
                    // The block is held just for this one blow, so it has to be raised before Land
                    // and lowered after it.
                    hero->Block();
                    Land(enemy, *hero);
                    hero->UnBlock();
                } else if (action == "EvadeHit") {
                    // Land asks the hero whether the blow is evaded, so evasion must already be on
                    // when it is called.
                    hero->StartEvasion();
                    Land(enemy, *hero);
                    hero->StopEvasion();
                }
            }
            _played = now + 1e-3f;
        }
    }

private:
    // A tap on the first stack of the item strip with that id, as the player's finger gives it.
    static void TapStrip(engine::Scene& scene, const std::string& id) {
        for (auto* strip : scene.FindAll<ItemStrip>())
            for (const auto& item : strip->Shown())
                if (item->Id == id) {
                    strip->OnTap(item);
                    // Leaves at once, so the loop does not go on over a list that the tap may have
                    // changed. If no strip shows the item, nothing happens.
                    return;
                }
    }

    static void Strike(Creature& hero, Creature& enemy) {
        UnitAction blow;
        blow.Source = hero.Id;
        blow.Target = enemy.Id;
        blow.Damage = {{1000000, ElementId::Physic}};
        // An evaded blow is marked as missed. Under the Kill player an enemy that survives is
        // still due, so it is struck again on the next frame.
        if (enemy.IsEvaded()) blow.Tags.push_back(ActionTag::Missed);
        enemy.ApplyAction(blow);
    }

    // A blow of the enemy's own damage rolls on the hero, delivered as an impact.
    static void Land(Creature& enemy, Creature& hero) {
        UnitAction blow;
        blow.Source = enemy.Id;
        blow.Target = hero.Id;
        // Uses the upper end of each damage entry instead of a random roll, so the same script
        // delivers the same blow.
        for (const auto& damage : enemy.State->Damage) blow.Damage.push_back({damage.Max, damage.Element});
        blow.Attacker = enemy.RecordAttacker();
        if (hero.IsEvaded()) {
            blow.Tags.push_back(ActionTag::Missed);
            // There is an instance to tell only while a training is present, so the pointer is
            // checked first.
            if (auto* training = TrainingHooks::Instance) training->OnEvasion();
        }
        hero.ApplyAction(blow);
    }

    engine::Json _script;
    std::string _kind;
    float _played = 0;  // script steps before this time have run
};

// What the training shows as it changes: its step and task, its bar, the action buttons shown, the
// hero's equipment and its end.
class TrainingWatch {
public:
    // Compares the training with what was last reported and adds an entry for each difference, so
    // it can be called every frame. Within one call the entries come in a fixed order: step or
    // progress, buttons, equipment, completion.
    void Watch(float now, engine::Json& timeline) {
        auto* training = Training::Instance;
        // From the training's first task on.
        if (!training || training->Task().empty()) return;
        const float progress = training->TrainingProgress.Get() ? training->TrainingProgress->Progress() : 0;
        // An empty _task means that nothing has been reported yet; the early return above keeps an
        // empty task from being stored. A new step carries its progress along, so the change of
        // the bar gets no entry of its own in that frame.
        if (_task.empty() || training->Step != _step || training->Task() != _task) {
            _step = training->Step;
            _task = training->Task();
            _progress = progress;
            timeline.push_back({{"t", now},
                                {"Event", "Step"},
                                {"Step", engine::EnumName(_step)},
                                {"Task", _task},
                                {"Progress", progress}});
        } else if (progress != _progress) {
            _progress = progress;
            timeline.push_back({{"t", now}, {"Event", "Progress"}, {"Value", progress}});
        }
        // The last list starts out empty, so a training that begins with no buttons shown adds no
        // entry.
        if (auto shown = Buttons(); shown != _buttons) {
            _buttons = shown;
            timeline.push_back({{"t", now}, {"Event", "Buttons"}, {"Shown", shown}});
        }
        auto items = engine::Json::array();
        if (Profile::Hero)
            for (const auto& item : Profile::Hero->Equipped) items.push_back(item->Id);
        // The lists are compared in order, so the same items equipped in another order count as a
        // change.
        if (items != _items) {
            _items = items;
            timeline.push_back({{"t", now}, {"Event", "Equip"}, {"Items", items}});
        }
        // Completing can stay true over many frames, so the flag limits this to one entry.
        if (training->Completing() && !_completed) {
            _completed = true;
            timeline.push_back(
                {{"t", now}, {"Event", "Complete"}, {"Success", true}, {"Delay", Training::CompleteDelay}});
        }
    }

private:
    static engine::Json Buttons() {
        auto shown = engine::Json::array();
        auto* actions = Actions::Instance;
        if (!actions) return shown;
        // Takes a pointer so that a button that is not set can be passed as null and left out. A
        // button is listed if it is active in the hierarchy.
        auto add = [&shown](const engine::GameObject* button, const std::string& name) {
            if (button && button->ActiveInHierarchy()) shown.push_back(name);
        };
        // Some buttons are held as components and others as game objects. For a component, the
        // reference is checked before its game object is taken, as a null one must not be
        // dereferenced.
        add(actions->BlockButton.Get() ? &actions->BlockButton->GetGameObject() : nullptr, "BlockButton");
        add(actions->EvadeButton.Get() ? &actions->EvadeButton->GetGameObject() : nullptr, "EvadeButton");
        add(actions->MeleeHitButton.Get(), "MeleeHitButton");
        add(actions->ShotButton.Get(), "ShotButton");
        for (const auto& [skill, button] : actions->SkillButtons)
            add(button.Get() ? &button->GetGameObject() : nullptr, engine::EnumName(skill));
        return shown;
    }

    // Has no meaning until _task is filled, which is why the first report does not depend on it.
    TrainingStep _step = TrainingStep::Attack;
    std::string _task;
    float _progress = -1;
    engine::Json _buttons = engine::Json::array();
    engine::Json _items = engine::Json::array();
    bool _completed = false;
};

// The analytics events of a run, kept in a folder of their own for the run's length.
class EventLog {
public:
    EventLog()
        : _folder(std::filesystem::temp_directory_path() /
                  ("thornvale-simulate-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)))) {
        // The folder name contains this object's address, so two logs alive in one process do not
        // share a folder. An earlier process may have left one of the same name, and its events
        // must not be counted here.
        std::filesystem::remove_all(_folder);
        engine::Analytics::Start(_folder, "");
    }
    ~EventLog() {
        // Stopped before the folder is deleted, so analytics no longer writes there. The deletion
        // uses the overload with an error code because an exception leaving a destructor would end
        // the program.
        engine::Analytics::Stop();
        std::error_code ignored;
        std::filesystem::remove_all(_folder, ignored);
    }
    // A copy would stop the analytics and delete the folder while the other object still relied on
    // them.
    EventLog(const EventLog&) = delete;
    EventLog& operator=(const EventLog&) = delete;

    engine::Json Events() const {
        auto events = engine::Json::array();
        // Reads what has been written so far, one JSON object per line, so it also works while the
        // run goes on. Without a readable file the list is empty.
        std::istringstream text(engine::ReadFileText(_folder / engine::AnalyticsFileSink::FileName).value_or(""));
        for (std::string line; std::getline(text, line);) {
            auto json = engine::ParseJson(line);
            events.push_back({{"Event", json["Event"]}, {"Parameters", json["Parameters"]}});
        }
        return events;
    }

private:
    std::filesystem::path _folder;
};

void SimulateCommand(const Options& o) {
    auto heroJson = JsonArg(Arg(o, 1));
    auto script = o.Args.size() > 2 ? JsonArg(Arg(o, 2)) : engine::Json::object();
    UseParams(o);
    engine::Prefs::OpenInMemory();
    const float dt = script.value("Dt", 0.0625f);
    const float seconds = script.value("Seconds", 600.0f);
    // A step of zero would keep the frame loop below its time limit forever; the negated test also
    // refuses NaN.
    if (!(dt > 0)) throw std::runtime_error("Dt must be above 0");
    Player player(script.value("Player", engine::Json::object()));

    // The location and the profile are statics, as is the bot's switch below. They are set before
    // LoadScene, so the scene's objects find them when they start.
    Battle::Location = LocationOf(Arg(o, 0));
    Profile::Instance = std::make_shared<Profile>();
    auto hero = std::make_shared<Hero>();
    engine::ReadMembers(heroJson, *hero, "Hero");
    Profile::Instance->CreateHero(hero);

    // Created before the scene manager, so analytics is running when the scene loads. Locals are
    // destroyed in reverse order, so it also outlives the scene.
    EventLog events;
    engine::Time::Reset();
    engine::SceneManager manager;
    InstallGame(manager, RunStatics::Keep);
    // Assigned for every kind of player, so a value left from before cannot put a bot into the
    // scene.
    FightBot::Enabled = player.Bot();
    manager.LoadScene("Battle");
    auto timeline = engine::Json::array();
    std::map<int, float> appeared;
    std::set<int> died;
    std::vector<int> unreported;  // dead units whose death the battle has not counted yet
    int enemyCount = 0;
    bool completed = false;
    TrainingWatch training;
    // Negative until the battle is ready. Times in the timeline count from that moment, so the
    // first observed frame is 0.
    float start = -1;
    engine::Json reward = nullptr;
    const auto noticesBefore = Notification::Notifications();

    // The limit counts from the loading of the scene, including frames before the battle is ready.
    // With the defaults, 600 seconds at 0.0625, that is at most 9601 frames.
    for (int frame = 0; static_cast<float>(frame) * dt <= seconds; ++frame) {
        manager.Frame(dt);
        auto* battle = Battle::Instance;
        // The battle, its hero and the hero's state may take some frames to appear; until then
        // there is nothing to observe.
        if (!battle || !battle->Hero.Get() || !battle->Hero->State) continue;
        if (start < 0) start = engine::Time::GameTime();
        const float now = engine::Time::GameTime() - start;

        std::vector<Creature*> enemies;
        auto stage = engine::Json::array();
        for (auto* unit : Creature::All()) {
            if (!unit->State) continue;
            // The first frame in which an enemy is seen fixes its time, from which the Kill player
            // counts its delay. Enemies first seen in the same frame share one Stage entry.
            if (unit->State->Team == 1 && !appeared.contains(unit->Id)) {
                appeared[unit->Id] = now;
                auto* monster = dynamic_cast<Monster*>(unit);
                stage.push_back(
                    {{"Kind", unit->State->Id},
                     {"Level", unit->Level()},
                     {"LevelText", unit->Status->Level->GetText()},
                     {"HealthMax", unit->State->HealthMax},
                     {"Scale",
                      monster && monster->Instance.Get() ? monster->Instance->GetTransform().LocalScale.x : 1.0f},
                     {"Moveset", unit->State->Moveset.Actions.size()}});
            }
            // Covers both teams, the hero included. The set of ids limits a unit to one Died
            // entry, although it may stay in the scene for some time after its death.
            if (unit->State->Dead() && !died.contains(unit->Id)) {
                died.insert(unit->Id);
                unreported.push_back(unit->Id);
                timeline.push_back({{"t", now}, {"Event", "Died"}, {"Kind", unit->State->Id}});
            }
            if (unit->State->Team == 1 && !unit->State->Dead()) enemies.push_back(unit);
        }
        // One is taken off the battle's index, so an EnemyIndex of 1 is reported as Index 0.
        if (!stage.empty())
            timeline.push_back({{"t", now}, {"Event", "Stage"}, {"Index", battle->EnemyIndex() - 1}, {"Units", stage}});
        // The battle counts a death when the unit's fade-out reports it.
        if (battle->EnemyCount() < enemyCount && !unreported.empty()) {
            timeline.push_back(
                {{"t", now},
                 {"Event", "OnUnitDied"},
                 {"Kind",
                  Creature::Find(unreported.front()) ? Creature::Find(unreported.front())->State->Id : std::string()}});
            // Removed after its Kind has been written. The unit may be gone from the scene by
            // then, which is why the lookup above allows for null.
            unreported.erase(unreported.begin());
            if (battle->EnemyCount() == 0)
                timeline.push_back({{"t", now}, {"Event", "BackgroundMove"}, {"Distance", Battle::BackgroundStep}});
        }
        // Must come after the comparison above, which needs the count of the previous frame.
        enemyCount = battle->EnemyCount();
        training.Watch(now, timeline);
        // The result stays set once the battle has ended, so the flag keeps this to one entry.
        if (battle->Result() && !completed) {
            completed = true;
            timeline.push_back({{"t", now},
                                {"Event", "Complete"},
                                {"Success", battle->Result()->Success},
                                {"Delay", battle->Result()->Delay}});
        }
        auto* screen = LevelReward::Instance;
        // The screen object can exist before it is filled in, so the caption's text is the sign
        // that it is ready to be read.
        if (screen && screen->Caption.Get() && !screen->Caption->GetText().empty()) {
            timeline.push_back({{"t", now}, {"Event", "LevelReward"}});
            // The training ends only in victory.
            const bool success = !battle->Result() || battle->Result()->Success;
            auto sounds = engine::Json::array();
            // No BattleStage collects sounds in this command, so the cue is written here from the
            // outcome.
            sounds.push_back({{"Cue", "OnLevelComplete"}, {"Arg", success}});
            reward = RewardJson(*screen, success, noticesBefore, events.Events(), sounds);
            break;
        }
        // Comes after the observation above, so new enemies are in the timeline before the player
        // can hit them.
        player.Play(enemies, appeared, now);
        // A blow of the player kills at once.
        for (auto* unit : Creature::All())
            if (unit->State && unit->State->Dead() && !died.contains(unit->Id)) {
                // Recording these deaths now gives them the time of the blow; the pass at the top
                // of the loop would see them one frame later. It also puts them in the queue
                // before the battle's count can drop on the next frame.
                died.insert(unit->Id);
                unreported.push_back(unit->Id);
                timeline.push_back({{"t", now}, {"Event", "Died"}, {"Kind", unit->State->Id}});
            }
    }
    // If time ran out before the reward screen was ready, Reward is null and the timeline holds
    // what happened until then.
    Print({{"Timeline", timeline}, {"Reward", reward}});
}

}  // namespace

CommandTable FlowCommands() {
    // The numbers are the smallest and largest argument counts: simulate can do without its third
    // argument, the script, and then uses the defaults.
    return {
        {"reward", {3, 3, RewardCommand}},
        {"simulate", {2, 3, SimulateCommand}},
    };
}

}  // namespace thornvale::tool
