/*
 * Builds a headless battle scene from JSON, puts one blow through the game's own unit code and
 * reports the result as JSON. The constructor sets up process-wide state (audio device, analytics,
 * clock, hook pointers) and loads the scene, MakeUnit then adds units to it, and the destructor
 * clears the hooks and stops analytics. Resolve drives the whole path: hero, stage, units, blow,
 * then the report collected from the units, the scene, the recording device and the event file.
 * The hook pointers and the current audio device are global, so only one stage should be alive at
 * a time.
 */
#include "app/tool/BattleStage.h"

#include <array>
#include <sstream>

#include "engine/audio/AudioSource.h"
#include "engine/audio/SilentAudioDevice.h"
#include "engine/core/Resources.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/services/Analytics.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/InstallGame.h"
#include "game/SfxManager.h"
#include "game/battle/DropItem.h"
#include "game/battle/Effects.h"
#include "game/battle/FxManager.h"
#include "game/battle/TemplateRegistry.h"
#include "game/battle/UnitPopup.h"
#include "game/common/Extensions.h"
#include "game/data/Profile.h"
#include "game/enums/ItemMaterial.h"
#include "game/interface/elements/Status.h"

namespace thornvale::tool {
namespace {

// The label sits on a child object and is reached through popup.Text; AddPopups reads it from
// there and skips a popup whose Text is unset.
engine::GameObject& MakePopup(engine::Scene& scene, engine::Transform* parent) {
    auto& object = scene.CreateObject("Popup", parent);
    auto& popup = object.AddComponent<UnitPopup>();
    popup.Text = scene.CreateObject("Text", &object.GetTransform()).AddComponent<engine::Text>();
    return object;
}

engine::GameObject& MakeDrop(engine::Scene& scene, engine::Transform* parent) {
    auto& object = scene.CreateObject("Drop", parent);
    object.AddComponent<DropItem>();
    return object;
}

// The Image goes on the same object as the CreatureEffect, because EffectsJson looks for it with
// GetComponent on the effect's instance. The right side of the assignment runs first, so the Image
// is already there when CreatureEffect is added.
engine::GameObject& MakeIcon(engine::Scene& scene, engine::Transform* parent) {
    auto& object = scene.CreateObject("EffectIcon", parent);
    object.AddComponent<CreatureEffect>().Icon = object.AddComponent<engine::Image>();
    return object;
}

// A clip of one of the sound manager's lists (its index in CueDevice::Cues).
std::shared_ptr<engine::AudioClip> Cue(std::string name, std::uint32_t list) {
    // The list number comes back as clip.Id in CueDevice::Play. A clip made with list 2, for
    // example, is noted as "OnItemTake".
    return std::make_shared<engine::AudioClip>(engine::AudioClip{std::move(name), 1, list});
}

std::string ColorName(const UnitPopup& popup, engine::Color color) {
    // The fields are tried in this order and the first equal one wins, so if two colours of a
    // popup were the same, the earlier name would be reported.
    for (auto [field, name] : {std::pair{&UnitPopup::ColorPoison, "ColorPoison"},
                               {&UnitPopup::ColorCritical, "ColorCritical"},
                               {&UnitPopup::ColorMiss, "ColorMiss"},
                               {&UnitPopup::ColorRestore, "ColorRestore"},
                               {&UnitPopup::ColorExp, "ColorExp"},
                               {&UnitPopup::ColorDamage, "ColorDamage"}})
        if (popup.*field == color) return name;
    return "Other";
}

}  // namespace

// A silent device that notes the clips played. The sound manager picks its clips by name (a kind id,
// a material); the clip's device handle says which of its lists, so which cue, it came from.
class BattleStage::CueDevice : public engine::SilentAudioDevice {
public:
    CueDevice() { engine::AudioDevice::SetCurrent(this); }
    // The global pointer is cleared here so that it does not outlive the device.
    ~CueDevice() override { engine::AudioDevice::SetCurrent(nullptr); }
    CueDevice(const CueDevice&) = delete;
    CueDevice& operator=(const CueDevice&) = delete;

    // The clip is noted before the silent base device handles it, so volume, pitch and loop leave
    // no trace in the record. A handle past the end of Cues is noted as "Other" and does not index
    // out of range.
    Channel Play(const engine::AudioClip& clip, float volume, float pitch, bool loop) override {
        Played.emplace_back(clip.Id < Cues.size() ? Cues[clip.Id] : "Other", clip.Name);
        return SilentAudioDevice::Play(clip, volume, pitch, loop);
    }

    // The position is the list number given to Cue: 0 for deaths, 1 to 3 for the item lists, 4 for
    // the level's end. Reordering the names without changing those calls would mislabel the
    // sounds.
    static constexpr std::array<const char*, 5> Cues{"OnDeath", "OnItemDrop", "OnItemTake", "OnItemConsume",
                                                     "OnLevelComplete"};
    std::vector<std::pair<std::string, std::string>> Played;
};

// Asking has a side effect: each call appends an Impact stamped with the game time and the health
// before the blow. Call it once per blow and before the damage is applied, or the record gains an
// extra entry or a wrong starting health.
bool PlainUnit::IsEvaded() {
    Impacts.push_back({engine::Time::GameTime(), Evading, Blocking, State ? State->Health : 0, std::nullopt});
    return Evading;
}

void PlainUnit::Hit() {
    WasHit = true;
    // Damage is the drop since the newest Impact: 50 before and 38 now gives 12. The health must
    // therefore already be lowered when Hit is called. An Impact that is never followed by Hit
    // keeps an empty Damage, and a Hit without any Impact only sets WasHit.
    if (!Impacts.empty()) Impacts.back().Damage = Impacts.back().HealthBefore - State->Health;
}

Template BattleStage::PlainPart(const std::string& name) {
    // The name is captured by value because the template is instantiated after this call has
    // returned.
    return {name, [name](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                auto& object = scene.CreateObject(name, parent);
                object.AddComponent<engine::SpriteRenderer>();
                return object;
            }};
}

// Anything but a two-element array, null included, leaves the anchor at the position it was
// created with.
engine::GameObject& BattleStage::MakeAnchor(PlainUnit& unit, const std::string& name, const engine::Json& point) {
    auto& anchor = unit.GetGameObject().GetScene().CreateObject(name, &unit.GetTransform());
    if (point.is_array() && point.size() == 2)
        anchor.GetTransform().SetPosition({point[0].get<float>(), point[1].get<float>(), 0});
    return anchor;
}

engine::Json JsonArg(const std::string& argument) {
    // Only the very first character decides, so JSON text with a leading space is taken for a file
    // name.
    if (argument.starts_with("{") || argument.starts_with("[")) return engine::ParseJson(argument);
    auto text = engine::ReadFileText(argument);
    if (!text) throw std::runtime_error("Cannot read " + argument);
    return engine::ParseJson(*text);
}

// The device is the first private member, so it is current before the scene is built and is
// destroyed after the scene manager.
BattleStage::BattleStage(float now, std::optional<TrainingStep> training)
    : _device(std::make_unique<CueDevice>()), _training(training) {
    // The object's address keeps the folders of stages in one process apart. An address can come
    // up again, so the folder is emptied first; otherwise Events could report lines left by an
    // earlier stage.
    _events = std::filesystem::temp_directory_path() /
              ("thornvale-events-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
    std::filesystem::remove_all(_events);
    engine::Analytics::Start(_events, "");
    // Without the reset, the time of an earlier stage would be added to now when the first frame
    // advances the clock.
    engine::Time::Reset();
    // The frame of the game's own run, on the balance data, hero and rolls the command line chose.
    InstallGame(_manager, RunStatics::Keep);
    // This builder runs only when the scene loads, and it is what fills _sounds and _units.
    // MakeUnit and UnitParent dereference them, so neither may be used before the first frame.
    _manager.Register("Battle", [this](engine::Scene& scene) {
        auto& root = scene.CreateObject("Battle");
        auto& registry = root.AddComponent<TemplateRegistry>();
        registry.PopupTemplate = {"Popup", MakePopup};
        registry.DropItemTemplate = {"Drop", MakeDrop};
        auto& effects = root.AddComponent<Effects>();
        // Only the name is filled in, since EffectsJson reports an icon by its sprite's name.
        auto poison = std::make_shared<engine::Sprite>();
        poison->Name = "Poison";
        effects.Icons = {poison};
        auto& fx = root.AddComponent<FxManager>();
        fx.Missed = PlainPart("Missed");
        fx.ShieldBlock = PlainPart("ShieldBlock");
        fx.WeaponBlock = PlainPart("WeaponBlock");
        fx.Critical = PlainPart("Critical");
        auto& sounds = root.AddComponent<SfxManager>();
        sounds.AudioSource = root.AddComponent<engine::AudioSource>();
        // Each material gets one clip named after it in each of the three lists, so the recorded
        // clip name tells the material and the list number tells the cue.
        for (const auto& [material, name] : EnumTable(ItemMaterial{})) {
            sounds.ItemDrop.push_back(Cue(std::string(name), 1));
            sounds.ItemTake.push_back(Cue(std::string(name), 2));
            sounds.ItemConsume.push_back(Cue(std::string(name), 3));
        }
        // The defeat clip, then the victory clip; the clip's name is the outcome.
        sounds.LevelComplete = {Cue("false", 4), Cue("true", 4)};
        _sounds = &sounds;
        _units = &scene.CreateObject("Units");
    });
    _manager.LoadScene("Battle");
    // The first frame loads the scene and brings the game clock to now.
    _manager.Frame(now);
    BattleHooks::Instance = this;
    // CurrentStep dereferences _training, so the hook is installed only when a step was given.
    // Callers have to test the pointer, as Resolve does.
    if (training) TrainingHooks::Instance = this;
}

BattleStage::~BattleStage() {
    // The hooks go first, so nothing can reach the stage through them while its members are being
    // destroyed.
    BattleHooks::Instance = nullptr;
    TrainingHooks::Instance = nullptr;
    engine::Analytics::Stop();
    // The error code overload keeps a failed deletion from throwing out of the destructor, which
    // would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(_events, ignored);
}

engine::Transform& BattleStage::UnitParent() { return _units->GetTransform(); }

void BattleStage::Complete(bool success, float delay) {
    // Only the first outcome counts: a defeat reported after a victory is ignored, so Completed
    // holds at most one entry from here.
    if (Completed.empty()) Completed.push_back({{"Success", success}, {"Delay", delay}});
}

// Missing keys keep defaults, so an empty object still gives a unit with a State and a Status. The
// effect grid and the icon template are set up so that icons have a parent and something to be
// made from.
PlainUnit& BattleStage::MakeUnit(const engine::Json& json, const std::string& name) {
    auto& object = Scene().CreateObject(name, &_units->GetTransform());
    auto& unit = object.AddComponent<PlainUnit>();
    unit.State = std::make_shared<CreatureState>();
    if (json.contains("State")) engine::ReadMembers(json["State"], *unit.State, "State");
    // The sound manager picks a death clip by kind id, so one is added for this unit. It has to
    // come after the state is read, since that is where the Id comes from.
    _sounds->Death.push_back(Cue(unit.State->Id, 0));
    unit.ParamsLevel = json.value("Level", 0);
    unit.Blocking = json.value("Blocking", false);
    unit.Evading = json.value("Evading", false);
    auto& statusObject = Scene().CreateObject("Status", &object.GetTransform());
    auto& status = statusObject.AddComponent<Status>();
    status.EffectGrid = Scene().CreateObject("Effects", &statusObject.GetTransform());
    status.EffectIconTemplate = {"EffectIcon", MakeIcon};
    unit.Status = status;
    if (json.contains("Effects")) {
        // EndTime is not derived from Duration: an entry with only a Duration of 5 ends up with
        // EndTime 0. No Instance is set here, so the icon is reported as null until the game's
        // code creates one.
        for (const auto& entry : json["Effects"]) {
            Effect effect;
            engine::FromJson(entry.value("Property", engine::Json::object()), effect.Property, "Effects.Property");
            effect.Duration = entry.value("Duration", 0.0f);
            effect.EndTime = entry.value("EndTime", 0.0f);
            unit.State->Effects.push_back(std::move(effect));
        }
    }
    return unit;
}

engine::Json BattleStage::EffectsJson(const CreatureState& state) {
    auto effects = engine::Json::array();
    for (const auto& effect : state.Effects) {
        // The icon stays null if the effect has no live instance, the instance has no Image, or
        // the Image has no sprite.
        engine::Json icon = nullptr;
        if (auto* object = effect.Instance.Get())
            if (auto* image = object->GetComponent<engine::Image>(); image && image->Sprite) icon = image->Sprite->Name;
        effects.push_back({{"Property", engine::ToJson(effect.Property)},
                           {"Duration", effect.Duration},
                           {"EndTime", effect.EndTime},
                           {"Icon", icon}});
    }
    return effects;
}

// Only direct children of the unit are looked at. Entries are appended, so one array can collect
// the popups of several units, told apart by On.
void BattleStage::AddPopups(const Creature& unit, const std::string& on, engine::Json& popups) {
    for (auto* child : unit.GetTransform().Children()) {
        auto* popup = child->GetGameObject().GetComponent<UnitPopup>();
        if (!popup || !popup->Text.Get()) continue;
        const auto& text = *popup->Text.Get();
        // The font size is reported only when it is exactly 16; a size of 24, for example, becomes
        // null.
        popups.push_back({{"On", on},
                          {"Text", text.GetText()},
                          {"Color", ColorName(*popup, text.Color)},
                          {"FontSize", text.FontSize == 16 ? engine::Json(16) : engine::Json(nullptr)}});
    }
}

engine::Json BattleStage::Sounds() const {
    auto sounds = engine::Json::array();
    // The level's end carries its outcome as the clip name, so "true" becomes the boolean true and
    // another name false. For the other cues the name stays text.
    for (const auto& [cue, arg] : _device->Played)
        sounds.push_back(
            {{"Cue", cue}, {"Arg", cue == "OnLevelComplete" ? engine::Json(arg == "true") : engine::Json(arg)}});
    return sounds;
}

engine::Json BattleStage::Events() const {
    auto events = engine::Json::array();
    // A file that cannot be read counts as empty text and gives an empty array. Otherwise each
    // line is parsed as one JSON event, of which only the name and the parameters are kept.
    std::istringstream text(engine::ReadFileText(_events / engine::AnalyticsFileSink::FileName).value_or(""));
    for (std::string line; std::getline(text, line);) {
        auto json = engine::ParseJson(line);
        events.push_back({{"Event", json["Event"]}, {"Parameters", json["Parameters"]}});
    }
    return events;
}

std::optional<TrainingStep> BattleStage::TrainingOf(const engine::Json& context) {
    auto step = context.find("Training");
    // A missing key and an explicit null both mean no training.
    if (step == context.end() || step->is_null()) return std::nullopt;
    return Extensions::ToEnum<TrainingStep>(step->get<std::string>());
}

std::shared_ptr<thornvale::Hero> BattleStage::HeroOf(const engine::Json& json) {
    auto hero = std::make_shared<thornvale::Hero>();
    if (json.is_object()) engine::ReadMembers(json, *hero, "Hero");
    return hero;
}

engine::Json BattleStage::StateJson(const CreatureState& state) {
    auto json = engine::ToJson(state);
    // Replaces whatever the general conversion wrote for the effects with the form that includes
    // icon names.
    json["Effects"] = EffectsJson(state);
    return json;
}

engine::Json BattleStage::Resolve(const engine::Json& attackerJson, const engine::Json& targetJson,
                                  const engine::Json& actionJson, const engine::Json& context) {
    // The hero is loaded before the stage is built, because the stage installs the game with the
    // run's statics kept.
    Profile::LoadHero(HeroOf(context.value("Hero", engine::Json())));

    BattleStage stage(context.value("Now", 100.0f), TrainingOf(context));
    stage.Location = context.value("Location", std::string("Test"));
    // AddExp adds to this value, so the reported Exp is a total: a start of 10 and a gain of 5
    // give 15.
    stage.Exp = context.value("Exp", 0);
    auto& attacker = stage.MakeUnit(attackerJson, "Attacker");
    auto& target = stage.MakeUnit(targetJson, "Target");
    // An attacker of team 0 is the hero itself. For another team a third unit of team 0 is
    // created, so HeroUnit returns a unit during the blow.
    stage.Hero = attacker.State->Team == 0 ? &attacker : &stage.MakeUnit({{"State", {{"Team", 0}}}}, "Hero");

    UnitAction action;
    action.Source = attacker.Id;
    action.Target = target.Id;
    if (actionJson.contains("Damage")) engine::FromJson(actionJson["Damage"], action.Damage, "Damage");
    if (actionJson.contains("Tags")) engine::FromJson(actionJson["Tags"], action.Tags, "Tags");
    // The attacker's record is taken before the next line may destroy its object. With
    // "Registered" false, the blow still carries the record although its source has been removed.
    action.Attacker = attacker.RecordAttacker();
    if (!attackerJson.value("Registered", true)) stage.Scene().Destroy(attacker.GetGameObject());

    // Delivered as an impact delivers it.
    bool wasDead = target.State->Dead();
    // This single call also opens the Impact that Hit completes. An evaded blow is still passed to
    // ApplyAction, marked with the Missed tag.
    if (target.IsEvaded()) {
        action.Tags.push_back(ActionTag::Missed);
        if (auto* training = TrainingHooks::Instance) training->OnEvasion();
    }
    auto damage = target.ApplyAction(action);
    bool died = !wasDead && target.State->Dead();

    auto popups = engine::Json::array();
    BattleStage::AddPopups(target, "Target", popups);
    if (stage.Hero != &target) BattleStage::AddPopups(*stage.Hero, "Hero", popups);
    auto drops = engine::Json::array();
    for (auto* drop : stage.Scene().FindAll<DropItem>())
        drops.push_back({{"Id", drop->Item->Id}, {"Count", drop->Item->Count}});
    // The report is built while the stage is alive, since its destructor deletes the event file
    // that Events reads. Absent results, such as no damage or no completion, are written as null
    // so that the keys stay the same for each blow.
    return {{"Target", StateJson(*target.State)},
            {"Damage", damage ? engine::Json(*damage) : engine::Json(nullptr)},
            {"Blocked", target.IsBlocked()},
            {"Hit", target.WasHit},
            {"Died", died},
            {"Death", died ? engine::Json{{"FadeOutDelay", 1}} : engine::Json(nullptr)},
            {"Popups", popups},
            {"Exp", stage.Exp},
            {"Drops", drops},
            {"Sounds", stage.Sounds()},
            {"Events", stage.Events()},
            {"Complete", stage.Completed.empty() ? engine::Json(nullptr) : stage.Completed.front()},
            {"Training",
             {{"OnBlock", stage.Blocks},
              {"OnEvasion", stage.Evasions},
              {"Progress", stage.Progress ? engine::Json(*stage.Progress) : engine::Json(nullptr)}}}};
}

}  // namespace thornvale::tool
