/*
 * Sets up a headless run of the meta-game screens and reports what happened in it. The constructor
 * goes from balance data and data folder to texts, profile and hero, then starts analytics,
 * installs the game and loads one scene holding the screens. Commands then drive it with Frames
 * and read the results through Events, Saved and PanelJson. Much of the state is shared through
 * statics such as Profile::Hero and the screens' instances, so the order of set-up matters and the
 * destructor undoes the log listener and the analytics.
 */
#include "app/tool/MetaScene.h"

#include <sstream>

#include "engine/core/DataFolder.h"
#include "engine/core/Localization.h"
#include "engine/core/Resources.h"
#include "engine/services/Analytics.h"
#include "engine/services/AnalyticsFileSink.h"
#include "game/InstallGame.h"
#include "game/data/Profile.h"
#include "game/interface/HeroSelectBuilder.h"
#include "game/interface/InventoryBuilder.h"
#include "game/interface/MapBuilder.h"
#include "game/interface/MenuBuilder.h"
#include "game/interface/QuestsBuilder.h"
#include "game/interface/ScreenFrame.h"
#include "game/interface/TraderBuilder.h"
#include "game/interface/elements/HeroState.h"

namespace thornvale::tool {
namespace {

// A missing file reads as empty text and gives no lines. Blank lines are dropped, so the count
// equals the number of records.
std::vector<std::string> EventLines() {
    auto text = engine::ReadFileText(engine::DataFolder::Path() / engine::AnalyticsFileSink::FileName).value_or("");
    std::vector<std::string> lines;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);)
        if (!line.empty()) lines.push_back(line);
    return lines;
}

// The table is read first and the file's texts are laid over it key by key. An empty path leaves
// the table as it is, while a path that can't be read is an error.
void UseTexts(const std::string& file) {
    engine::Localization::Read("Localization");
    if (file.empty()) return;
    auto text = engine::ReadFileText(file);
    if (!text) throw std::runtime_error("Cannot read " + file);
    const auto texts = engine::ParseJson(*text);
    for (const auto& [key, value] : texts.items()) engine::Localization::Override(key, value.get<std::string>());
}

}  // namespace

MetaScene::MetaScene(const Options& options, bool needsHero) {
    UseParams(options);
    UseDataFolder(options);
    UseTexts(options.TextsFile);
    auto profile = Profile::Load();
    engine::Localization::SetLanguage(profile->Settings.Language);
    // A hero index from the options wins; otherwise the profile's first hero is loaded. With no
    // heroes and no index nothing is loaded, which the check below turns into an error when the
    // command needs one.
    if (options.Hero) profile->LoadHero(*options.Hero);
    else if (!profile->Heroes.empty()) profile->LoadHero(0);
    if (needsHero && !Profile::Hero) throw std::runtime_error("No current hero.");

    engine::Analytics::Start(engine::DataFolder::Path(), "");
    engine::Analytics::Update();
    // The file may hold records of earlier runs. With 5 lines now and 7 later, Events returns
    // those at index 5 and 6.
    _eventsBefore = EventLines().size();
    // The callback holds this object's address, so it must be removed before the object goes; the
    // destructor does that, and copying is deleted. The text is compared in full, so rewording the
    // log message would leave Saved false.
    _listener = engine::Log::AddListener([this](engine::LogLevel, const std::string& message) {
        if (message == "Profile saved.") _saved = true;
    });
    // The game's own frame, on the balance data, texts and hero chosen above.
    InstallGame(_scenes, RunStatics::Keep);
    // Not "Main": no first screen opens by itself; each command opens what it runs.
    _scenes.Register("Screens", [](engine::Scene& scene) {
        // The order follows the references: the map needs the menu, and the inventory, trader and
        // quests need the map.
        const ScreenFrame frame = ScreenFrame::Build(scene);
        auto& menu = MenuBuilder::Build(frame);
        auto& map = MapBuilder::Build(frame, menu);
        InventoryBuilder::Build(frame, map);
        TraderBuilder::Build(frame, map);
        QuestsBuilder::Build(frame, map).QuestsButton = map.QuestsButton;
        HeroSelectBuilder::Build(frame, menu);
    });
    // Where the map's play leads; the battle itself is not run.
    _scenes.Register("Battle", [](engine::Scene&) {});
    _scenes.LoadScene("Screens");
    // Loads the scene, then starts it.
    Frames(2);
}

MetaScene::~MetaScene() {
    engine::Log::RemoveListener(_listener);
    engine::Analytics::Stop();
}

void MetaScene::Frames(int count) {
    for (int i = 0; i < count; ++i) _scenes.Frame(Step);
}

// Update runs before the file is read, as it did before the starting count. A second call returns
// the earlier events again.
engine::Json MetaScene::Events() const {
    engine::Analytics::Update();
    auto lines = EventLines();
    auto events = engine::Json::array();
    for (std::size_t i = _eventsBefore; i < lines.size(); ++i) {
        auto record = engine::ParseJson(lines[i]);
        events.push_back({{"Event", record["Event"]}, {"Parameters", record["Parameters"]}});
    }
    return events;
}

engine::Json PanelJson(const HeroState& panel) {
    auto lines = engine::Json::array();
    std::string labels, values;
    for (const auto& line : panel.Lines()) {
        auto label = engine::Localization::Localize(line.Key);
        lines.push_back({{"Key", line.Key}, {"Label", label}, {"Value", line.Value}});
        // The size is tested after push_back, so the first line gets no break. Two lines give
        // "A\nB" in both texts, which keeps each label level with its value.
        if (lines.size() > 1) {
            labels += "\n";
            values += "\n";
        }
        labels += label;
        values += line.Value;
    }
    return {{"Lines", lines}, {"UnitStatsLabels", labels}, {"UnitStatsValues", values}};
}

}  // namespace thornvale::tool
