/*
 * Follows the game's start-up across scene loads: what exists once the start-up object has been
 * created, what later scenes keep, and how failures are reported. Much of the state lives in
 * statics such as GameParams::Instance, Profile::Instance, the localization table and the resource
 * root, so tests that alter these put them back for the next one. A scene counts as started after
 * LoadScene and one Frame. Most failures are observed through captured log lines, because the
 * scene goes on loading after them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>
#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Localization.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/core/SceneManager.h"
#include "engine/core/SystemInfo.h"
#include "engine/core/Time.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/GameParamsSync.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/Scenes.h"
#include "game/data/Profile.h"
#include "unit/support/GameFixture.h"
#include "unit/support/LogCapture.h"

namespace thornvale {
namespace {

// What a component made after the start-up finds when it is created.
struct Seen {
    // Each flag starts false, so a reader that was never created fails the test as well.
    bool Params = false;
    bool Profile = false;
    bool ItemLookup = false;
    bool Table = false;
};

// Takes its readings in Awake, the earliest point at which a component can look. The results go to
// a Seen owned by the test, which must outlive the component.
class ReadsAtCreation : public engine::Component {
public:
    explicit ReadsAtCreation(Seen& seen) : _seen(&seen) {}

protected:
    void Awake() override {
        _seen->Params = GameParams::Instance != nullptr;
        _seen->Profile = Profile::Instance != nullptr;
        // Goes through the item lookup, so it holds only if the balance has been loaded and
        // contains this item.
        _seen->ItemLookup = Item("WorkerClothes", 1).Params() != nullptr;
        _seen->Table = !engine::Localization::Empty();
    }

private:
    Seen* _seen;
};

class StartUpTest : public testsupport::GameFixture {
protected:
    void SetUp() override { GameFixture::SetUp(); }

    // Loads a scene and runs one frame, after which the start-up work can be inspected.
    void Load(const std::string& name) {
        manager.LoadScene(name);
        manager.Frame(engine::Time::DefaultFixedStep);
    }

    testsupport::LogCapture log;
};

TEST_F(StartUpTest, EveryGameSceneBeginsWithTheStartUpObject) {
    for (const char* name : {"Main", "Battle", "StoryComics", "StoryDialog"}) {
        SCOPED_TRACE(name);
        Load(name);
        auto roots = manager.ActiveScene()->RootObjects();
        ASSERT_FALSE(roots.empty());
        // Being first among the roots matters: objects are built in order, and later components
        // rely on what this one has prepared.
        EXPECT_EQ(roots.front()->Name, "Engine");
        EXPECT_NE(roots.front()->GetComponent<Engine>(), nullptr);
        EXPECT_NE(roots.front()->GetComponent<GameParamsSync>(), nullptr);
    }
    EXPECT_NE(GameParams::Instance, nullptr);
    // Read after all four scenes, so an error logged by any of them is caught here.
    for (const auto& line : log.Lines) EXPECT_FALSE(line.starts_with("Error")) << line;
    // A name that was not registered must throw with the name in its message; FAIL covers the case
    // where nothing is thrown.
    try {
        manager.LoadScene("Dungeon");
        FAIL();
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Scene not found: Dungeon");
    }
}

TEST_F(StartUpTest, ComponentsMadeAfterTheStartUpFindEverythingReadyWhenCreated) {
    Seen seen;
    manager.Register("Probe", [&](engine::Scene& scene) {
        // The common objects have to be built before the reader. In the reverse order its Awake
        // would run before the start-up and the flags would stay false.
        BuildCommon(scene);
        scene.CreateObject("Reader").AddComponent<ReadsAtCreation>(seen);
    });
    Load("Probe");
    EXPECT_TRUE(seen.Params);
    EXPECT_TRUE(seen.Profile);
    EXPECT_TRUE(seen.ItemLookup);
    EXPECT_TRUE(seen.Table);
    EXPECT_EQ(engine::Localization::GetLanguage(), Profile::Instance->Settings.Language);
}

TEST_F(StartUpTest, ALaterSceneKeepsTheProfileAndTableButEndsBoostersAndEmptiesTheItemCache) {
    Load("Main");
    auto profile = Profile::Instance;
    auto params = GameParams::Instance;
    auto hero = std::make_shared<Hero>();
    profile->CreateHero(hero);
    hero->Boosters.push_back(std::make_shared<Item>("WorkerClothes", 1));
    // Alters the cached entry itself. If the next scene reused the cache, the same lookup would
    // return 12345 again.
    Item("WorkerClothes", 1).Params()->Price = 12345;
    // The settings screen switched the language; the profile is saved with it only on apply.
    engine::Localization::SetLanguage("Russian");
    // Replaces the whole table with one marker key. A scene that parsed the localization file
    // again would lose it.
    engine::Localization::Parse("Key,English\nOnly.Key,Kept\n");

    Load("Battle");
    EXPECT_EQ(Profile::Instance, profile);
    EXPECT_EQ(Profile::Hero, hero);
    EXPECT_EQ(GameParams::Instance, params);
    EXPECT_TRUE(hero->Boosters.empty());
    // The lookup now returns a fresh entry, which shows that the cache was emptied while the
    // balance object stayed the same.
    EXPECT_NE(Item("WorkerClothes", 1).Params()->Price, 12345);
    EXPECT_EQ(engine::Localization::GetLanguage(), "Russian");
    // The table has only an English column while the language is Russian, so this also relies on
    // the fallback to English.
    EXPECT_EQ(engine::Localization::Localize("Only.Key"), "Kept");

    // Repeated in the other direction, from Battle to Main, so ending boosters is not tied to one
    // scene.
    hero->Boosters.push_back(std::make_shared<Item>("WorkerClothes", 1));
    Load("Main");
    EXPECT_TRUE(hero->Boosters.empty());
}

TEST_F(StartUpTest, TheHumanoidTableLoadsAtStartUpAndABrokenOneFailsThereWithItsMessage) {
    // The table is static, so it is dropped first; otherwise one left by an earlier test would
    // satisfy the checks.
    HumanoidAppearanceTable::Instance.reset();
    Load("StoryComics");
    ASSERT_NE(HumanoidAppearanceTable::Instance, nullptr);
    EXPECT_FALSE(HumanoidAppearanceTable::Instance->Humanoids.empty());

    // An assets folder whose table is broken, and everything else as authored.
    testsupport::TempDir assets;
    // The other data files are copied unchanged, so the humanoid table is the only broken one in
    // the folder.
    for (const char* name : {"GameParams.json", "Localization.csv", "ElementColors.json", "config.json"})
        std::filesystem::copy_file(engine::Resources::Root() / name, assets.Path() / name);
    std::ofstream(assets.Path() / "Humanoids.json") << R"({"Humanoids":[null]})";
    // A copy of the path, so it keeps the old root after SetRoot changes the current one.
    const auto authored = engine::Resources::Root();
    engine::Resources::SetRoot(assets.Path());
    HumanoidAppearanceTable::Instance.reset();
    Load("StoryComics");
    // Restored before the checks, so a failing one cannot leave later tests reading from the
    // temporary folder.
    engine::Resources::SetRoot(authored);
    EXPECT_EQ(HumanoidAppearanceTable::Instance, nullptr);
    EXPECT_TRUE(log.Has("Error: Humanoids.json: Humanoids[0]: expected an object"))
        << ::testing::PrintToString(log.Lines);
    // Besides the parse error, whatever needs the table must report its absence. Only a part of
    // that text is compared.
    EXPECT_TRUE(std::any_of(log.Lines.begin(), log.Lines.end(), [](const std::string& line) {
        return line.starts_with("Error: ") && line.find("Instance == null") != std::string::npos;
    })) << ::testing::PrintToString(log.Lines);
    // Loads the authored table again, since the static was left empty by the failed load.
    HumanoidAppearanceTable::Initialize();
}

TEST_F(StartUpTest, AFolderThatCannotBeWrittenIsToldOnceInThePlayersLanguage) {
    // Each run starts afresh: its own scenes, and the statics of the last one cleared.
    auto run = [&](const char* language) {
        // Set before the scenes start, because the language of the message follows the system
        // language.
        engine::SystemInfo::SetLanguage(language);
        log.Lines.clear();
        engine::SceneManager scenes;
        InstallGame(scenes);
        // Two scenes are loaded, and one more frame follows, to give the message a chance to
        // appear a second time.
        for (const char* name : {"Main", "Battle"}) {
            scenes.LoadScene(name);
            scenes.Frame(engine::Time::DefaultFixedStep);
        }
        scenes.Frame(engine::Time::DefaultFixedStep);
    };
    // A regular file stands where the folder should be, so nothing can be created beneath it.
    const auto unwritable = folder.Path() / "file";
    std::ofstream(unwritable) << "x";
    engine::Prefs::Open(unwritable);
    for (auto [language, start] :
         {std::pair{"English", "Error: Progress cannot be saved: "}, {"Russian", "Error: Прогресс не сохранится: "}}) {
        SCOPED_TRACE(language);
        run(language);
        auto told = std::count_if(log.Lines.begin(), log.Lines.end(), [&](const std::string& line) {
            // The message must also contain the path, so the player can see which folder is meant.
            return line.starts_with(start) && line.find(unwritable.string()) != std::string::npos;
        });
        EXPECT_EQ(told, 1) << ::testing::PrintToString(log.Lines);
    }
    // The counterpart: with a writable folder the same sequence must not log the message.
    engine::Prefs::Open(folder.Path());
    run("English");
    for (const auto& line : log.Lines) EXPECT_EQ(line.find("Progress cannot be saved"), std::string::npos) << line;
    // The language and the preferences store are shared by the test process, so both are put back.
    engine::SystemInfo::SetLanguage("English");
    engine::Prefs::OpenInMemory();
}

}  // namespace
}  // namespace thornvale
