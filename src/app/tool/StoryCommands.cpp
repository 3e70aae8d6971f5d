// The tool's commands of the rewarded ads and the hero's guide: the game's own ad button, reward
// screen and guide in their scenes, headless.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <sstream>
#include <vector>

#include "app/tool/BattleStage.h"
#include "app/tool/ToolSupport.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Localization.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "engine/services/RewardedAds.h"
#include "engine/ui/Toggle.h"
#include "game/InstallGame.h"
#include "game/battle/Battle.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"
#include "game/interface/AdReward.h"
#include "game/interface/Dialog.h"
#include "game/interface/HeroGuide.h"
#include "game/interface/Navigator.h"
#include "game/interface/StoryDialog.h"
#include "game/interface/elements/AdButton.h"

namespace thornvale::tool {
namespace {

// With 60 frames a second, the 30 frames used below are half a second and 10 frames are a sixth.
constexpr float Step = 1.0f / 60.0f;

// The ad service as a command asks it to answer: ready or not, and how a shown ad ends.
class AnsweringAds : public engine::RewardedAds {
public:
    // Ready and Result are the answers a command picks before the game asks. By default an ad is
    // ready and ends as finished.
    bool Ready = true;
    engine::ShowResult Result = engine::ShowResult::Finished;

    void Initialize(const std::string&) override {}
    // Listeners are kept as plain pointers and not owned, so each must be removed before it is
    // destroyed.
    void AddListener(engine::RewardedAdListener& listener) override { _listeners.push_back(&listener); }
    void RemoveListener(engine::RewardedAdListener& listener) override { std::erase(_listeners, &listener); }
    bool IsReady(const std::string&) const override { return Ready; }
    // Showing just records the placement. The ad ends when the command calls Finish, which lets it
    // run the steps in between itself.
    void Show(const std::string& placement) override { _shown = placement; }
    // Tells the listeners how the shown ad ended, as the service does from a frame.
    void Finish() {
        // Without a shown ad there is nothing to report, so calling this after a refused request
        // is harmless.
        if (!_shown) return;
        // Loops over a copy, because a listener may add or remove listeners during the call and
        // that would invalidate iterators into _listeners.
        for (auto* listener : std::vector(_listeners)) listener->OnAdFinished(*_shown, Result);
        _shown.reset();
    }

private:
    std::vector<engine::RewardedAdListener*> _listeners;
    std::optional<std::string> _shown;
};

// Turns text that doesn't parse into a usage error, so the handlers can use the moment without
// testing it.
AdButton::Moment MomentArg(const Options& options, std::size_t index) {
    const auto moment = AdButton::ParseMoment(Arg(options, index));
    if (!moment) throw UsageError("not a moment in UTC: " + Arg(options, index));
    return *moment;
}

// A scene of the game's own run, headless, with the analytics events kept to be printed.
class Stage {
public:
    explicit Stage(const Options& options) {
        UseParams(options);
        UseDataFolder(options);
        // The object's address makes the folder name distinct among stages alive together in a
        // process. An address can come up again in a later run, so a leftover folder is removed
        // before analytics starts; its old lines would otherwise be printed as new events.
        _events = std::filesystem::temp_directory_path() /
                  ("thornvale-events-" + std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        std::filesystem::remove_all(_events);
        engine::Analytics::Start(_events, "");
        // Time is reset before the game is installed, so each stage counts from the same start.
        engine::Time::Reset();
        InstallGame(_manager, RunStatics::Keep);
    }
    ~Stage() {
        // Analytics is stopped before its folder is deleted. The error_code form of remove_all
        // reports a failure without throwing a filesystem error, which matters in a destructor.
        engine::Analytics::Stop();
        std::error_code ignored;
        std::filesystem::remove_all(_events, ignored);
    }
    // Runs half a second after asking for the scene, so that it is loaded and started when the
    // caller reaches for its instances.
    void Load(const std::string& scene) {
        _manager.LoadScene(scene);
        Frames(30);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) _manager.Frame(Step);
    }
    // Adding 0.5 before the cast rounds to the nearest frame: 0.2 s is 12 frames, and rounding
    // keeps a value just below 12 from being cut to 11.
    void Seconds(float seconds) { Frames(static_cast<int>(seconds / Step + 0.5f)); }
    std::string SceneName() const { return _manager.ActiveScene() ? _manager.ActiveScene()->Name() : ""; }
    // The folder started empty, so the whole file belongs to this run and no starting count is
    // needed. A file that doesn't exist gives an empty array.
    engine::Json Events() const {
        auto events = engine::Json::array();
        std::istringstream text(engine::ReadFileText(_events / engine::AnalyticsFileSink::FileName).value_or(""));
        for (std::string line; std::getline(text, line);) {
            auto json = engine::ParseJson(line);
            events.push_back({{"Event", json["Event"]}, {"Parameters", json["Parameters"]}});
        }
        return events;
    }

private:
    std::filesystem::path _events;
    engine::SceneManager _manager;
};

// Null means that no dialog is open, which callers can tell from an open dialog with an empty
// text.
engine::Json MessageShown() {
    if (!Dialog::Instance || !Dialog::Instance->Opened()) return nullptr;
    return Dialog::Instance->Message->GetText();
}

// The reference is taken before the pointer is moved into the service. The object stays where it
// is on the heap, so the reference holds until another service is installed.
AnsweringAds& InstallAds() {
    auto ads = std::make_unique<AnsweringAds>();
    auto& installed = *ads;
    engine::RewardedAds::Install(std::move(ads));
    return installed;
}

void AdState(const Options& o) {
    const auto now = MomentArg(o, 0);
    if (Arg(o, 1) != "true" && Arg(o, 1) != "false") throw UsageError("READY is true or false: " + Arg(o, 1));
    // The ad service and the clock are in place before the stage is built, so the battle scene's
    // ad button finds them from its first frame.
    InstallAds().Ready = Arg(o, 1) == "true";
    AdButton::Clock = [now] { return now; };
    Stage stage(o);
    stage.Load("Battle");
    auto& button = *AdReward::Instance->AdButton.Get();
    // The look, timer and badge are stored before the press, because the press may change them.
    // The timer's text is null while the button looks ready, and TimerShown tells separately
    // whether its object is active.
    const bool ready = button.ReadyLook->ActiveSelf();
    engine::Json result{{"LastAdTime", AdButton::FormatMoment(button.LastAd())},
                        {"Look", ready ? "Ready" : "Timeout"},
                        {"Timer", ready ? engine::Json(nullptr) : engine::Json(button.Timer->GetText())},
                        {"TimerShown", button.Timer->GetGameObject().ActiveSelf()},
                        {"Badge", button.Notification->ActiveSelf()}};
    button.RequestAd();
    stage.Frames(10);
    const auto message = MessageShown();
    // An open reward screen decides first. Otherwise the dialog's text tells the two refusals
    // apart by how it begins, so this depends on the wording in the language in use. No message at
    // all also counts as "NotReady".
    result["Press"] = AdReward::Instance->Opened()                                                  ? "OpenReward"
                      : message.is_string() && message.get<std::string>().starts_with("Ad timeout") ? "Timeout"
                                                                                                    : "NotReady";
    result["Message"] = message;
    Print(result);
}

void AdFinish(const Options& o) {
    const std::string& resultName = Arg(o, 0);
    // The result must be set before Finish is called, since Finish passes on the value it finds
    // then.
    auto& ads = InstallAds();
    if (resultName == "Finished") ads.Result = engine::ShowResult::Finished;
    else if (resultName == "Skipped") ads.Result = engine::ShowResult::Skipped;
    else if (resultName == "Failed") ads.Result = engine::ShowResult::Failed;
    else throw UsageError("RESULT is Finished, Skipped or Failed: " + resultName);
    const auto now = MomentArg(o, 2);
    AdButton::Clock = [now] { return now; };
    Stage stage(o);
    stage.Load("Battle");
    auto& screen = *AdReward::Instance;
    screen.Open();
    stage.Frames(10);
    // A "-" in place of the reward leaves the screen's own selection for Confirm.
    if (Arg(o, 1) != "-") screen.Select(Arg(o, 1));
    screen.Confirm();
    // Confirm is what asks for the ad and Finish then reports its end to the listeners. If Confirm
    // showed none, Finish does nothing and the output shows the state unchanged.
    ads.Finish();
    stage.Frames(10);
    // The stored time is itself JSON text, so it is parsed before printing. With nothing stored it
    // prints null.
    const auto stored = SecureStorage::GetString(AdButton::LastAdTimeKey);
    auto items = engine::Json::array();
    for (const auto& item : Profile::Instance->Items) items.push_back(engine::ToJson(*item));
    Print({{"Message", MessageShown()},
           {"LastAdTime", stored ? engine::ParseJson(*stored) : engine::Json(nullptr)},
           {"BattleAdReward", Battle::AdReward.empty() ? engine::Json(nullptr) : engine::Json(Battle::AdReward)},
           {"Items", items},
           {"Events", stage.Events()}});
}

void Guide(const Options& o) {
    Stage stage(o);
    stage.Load("Main");
    auto& guide = *HeroGuide::Instance;
    auto pages = engine::Json::array();
    // The actions work on one guide, so the page carries over from one to the next, and each
    // result is recorded right after its action. An unknown word stops the command before anything
    // is printed.
    for (const auto& action : o.Args) {
        if (action == "open") {
            guide.Open();
            // Opening gets 30 frames, while a page turn is read at once.
            stage.Frames(30);
        } else if (action == "next") {
            guide.NextPage();
        } else if (action == "prev") {
            guide.PrevPage();
        } else {
            throw UsageError("an action is open, next or prev: " + action);
        }
        pages.push_back({{"Action", action},
                         {"Index", guide.CurrentPage()},
                         {"Page", guide.Page->GetText()},
                         {"Text", guide.Text->GetText()}});
    }
    Print({{"Count", guide.Texts.size()}, {"Pages", pages}});
}

// Describes the dialog as it stands after an action, without advancing it. "Start" is the state
// before the first action.
engine::Json DialogStep(const std::string& action) {
    auto& talk = *StoryDialog::Instance;
    const auto& lines = StoryDialog::Dialog.Content;
    // The step alone can't tell the end, because it equals the number of lines while the last line
    // is still shown. The dialog counts as ended when the Continue and Confirm buttons are hidden
    // as well.
    const bool ended = action != "Start" && talk.Step() >= static_cast<int>(lines.size()) &&
                       !talk.ContinueButton->ActiveSelf() && !talk.ConfirmButton->ActiveSelf();
    engine::Json speaker = nullptr;
    // Steps count from 1 and lines from 0, so step 1 takes its speaker from lines[0]. At step 0
    // nobody has spoken and the speaker is null.
    if (!ended && talk.Step() > 0) speaker = lines[static_cast<std::size_t>(talk.Step() - 1)].at(0);
    const auto& shown = talk.Avatar->Shown;
    return {{"Action", action},
            {"Speaker", speaker},
            {"AvatarId", shown ? engine::Json(shown->Id) : engine::Json(nullptr)},
            {"Message", talk.Message->GetText()},
            {"Buttons",
             {{"Continue", talk.ContinueButton->ActiveSelf()},
              {"Cancel", talk.CancelButton->ActiveSelf()},
              {"Confirm", talk.ConfirmButton->ActiveSelf()}}}};
}

void PlayDialog(const Options& o) {
    const auto request = JsonArg(Arg(o, 0));
    Stage stage(o);
    const std::string id = request.at("Id");
    // The dialog is a static that the scene reads, so it has to be set before "StoryDialog" is
    // loaded. The background is "Forest" when the request names none.
    StoryDialog::Dialog = {id, request.value("Background", "Forest"), {}};
    if (request.contains("Script")) {
        // The given script stands in for the table's text of the dialog, in every language.
        std::string table = "Key,English\n" + id + ",\"";
        // Quotes are doubled because the script becomes one quoted CSV field. A script of say "no"
        // is written as say ""no"", and its commas and line breaks stay inside the field.
        for (const char c : request.at("Script").get<std::string>())
            table += c == '"' ? std::string("\"\"") : std::string(1, c);
        engine::Localization::Parse(table + "\"\n");
    }
    stage.Load("StoryDialog");
    auto& talk = *StoryDialog::Instance;
    auto cast = engine::Json::array();
    for (const auto& member : StoryDialog::CastOf(id))
        cast.push_back({{"Name", member.Name}, {"Id", member.Id}, {"Position", member.Position}});
    auto steps = engine::Json::array({DialogStep("Start")});
    bool ended = false;
    // An action after the end is ignored, even one with an unknown name, because the loop stops
    // before reading it.
    for (const auto& action : request.value("Actions", engine::Json::array())) {
        if (ended) break;
        const std::string name = action;
        const int before = talk.Step();
        // Taken before the action. With 3 lines, step 3 shows the last one, so an action made
        // there ends the dialog, while one made at step 2 just moves on to it.
        const bool lastLine = before >= static_cast<int>(StoryDialog::Dialog.Content.size());
        if (name == "Continue") talk.Continue();
        else if (name == "Cancel") talk.Cancel();
        else if (name == "Confirm") talk.Confirm();
        else throw UsageError("an action is Continue, Cancel or Confirm: " + name);
        ended = name == "Cancel" || lastLine;
        auto step = DialogStep(name);
        // DialogStep judges by the step and the buttons and could still name the last speaker, so
        // the speaker is cleared here.
        if (ended) step["Speaker"] = nullptr;
        steps.push_back(step);
    }
    auto observed = engine::Json::array();
    float at = 0;
    for (const float moment : request.value("Observe", std::vector<float>{})) {
        if (ended) break;
        // Moments are measured from the first observation's zero, so just the difference is run: 1
        // and then 2.5 run 60 and 90 frames. They should be given in ascending order, since a
        // negative difference runs no frames.
        stage.Seconds(moment - at);
        at = moment;
        // One member that is missing or not dancing makes this false; an empty cast leaves it
        // true.
        bool dancing = true;
        for (const auto& [name, unit] : talk.Cast()) dancing = dancing && unit.Get() && unit->Dancing;
        auto* music = talk.Music.Get();
        observed.push_back(
            {{"At", moment},
             {"Dancing", dancing},
             {"MusicClip", music && music->Clip ? engine::Json(music->Clip->Name) : engine::Json(nullptr)},
             {"Loop", music && music->Loop}});
    }
    const engine::Json background =
        talk.Backgrounds.empty() ? engine::Json(nullptr) : engine::Json(StoryDialog::Dialog.Background);
    // Observation doesn't change this flag, so a dialog that was not played to its end prints a
    // null Scene and runs no further frames.
    const bool leaving = ended;
    // A dialog's end asks the next "Main" to open the map.
    const auto onStart = Navigator::OnStart ? engine::Json("Map") : engine::Json(nullptr);
    // The change of scene comes after a delay, so the stage runs through it and 0.2 s more, about
    // 12 frames, before the scene's name is read.
    if (leaving) stage.Seconds(Navigator::SwitchDelay + 0.2f);
    Print({{"Background", background},
           {"Cast", cast},
           {"Steps", steps},
           {"Observed", observed},
           {"Scene", leaving ? engine::Json(stage.SceneName()) : engine::Json(nullptr)},
           {"OnStart", onStart},
           {"Events", stage.Events()}});
}

}  // namespace

// The numbers are the least and greatest count of arguments. hero-guide takes up to 64 actions,
// while story-dialog takes a single JSON request with its actions inside.
CommandTable StoryCommands() {
    return {
        {"ad-state", {2, 2, AdState}},
        {"ad-finish", {3, 3, AdFinish}},
        {"hero-guide", {1, 64, Guide}},
        {"story-dialog", {1, 1, PlayDialog}},
    };
}

}  // namespace thornvale::tool
