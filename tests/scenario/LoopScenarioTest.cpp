// The loop between battles played by presses of named controls in the headless game, one run per
// step over the same data folder (each run starts on the title menu and ends when its step is
// done): the first forest location won by the battle bot and its reward taken, a loot item sold and
// a helmet bought from the trader, the helmet put on in the inventory (the hero panel shows the
// resistance it adds) and a skill learned, back on the map each time, the saved profile checked
// after every step.

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"
#include "scenario/ShellRun.h"

namespace {

using Json = nlohmann::json;

// The hero of the balance check that wins the first forest location, without a helmet, and with the
// experience of a first skill less what the battle brings.
constexpr const char* StoredProfile = R"({"Heroes":[{"Name":"Ayla","Nickname":"StoneHead","Exp":500,
  "Equipped":[{"Id":"RustyMail","Count":1},{"Id":"FathersSword","Count":1},{"Id":"FathersShield","Count":1},
  {"Id":"RedApple","Count":1},{"Id":"RedApple","Count":1},{"Id":"RedApple","Count":1},{"Id":"RedApple","Count":1},
  {"Id":"RedApple","Count":1},{"Id":"RedApple","Count":1}]}],
  "Items":[{"Id":"Gold","Count":20}]})";

constexpr const char* ToTheMap = R"({"t":0.5,"press":"Menu/PlayButton"}
{"t":0.55,"press":"HeroSelect/PlayButton"}
)";

// The bot wins in well under a minute; the reward's continue then waits for its screen, and the
// minstrels' dialog after the first victory is answered to its end (the store rating declined).
constexpr const char* Battle = R"({"t":0.6,"press":"Map/PlayButton"}
{"t":70,"press":"LevelReward/ContinueButton"}
{"t":71,"press":"StoryDialog/ContinueButton"}
{"t":71.5,"press":"StoryDialog/ContinueButton"}
{"t":72,"press":"StoryDialog/ContinueButton"}
{"t":72.5,"press":"StoryDialog/ContinueButton"}
{"t":73,"press":"StoryDialog/ContinueButton"}
{"t":73.5,"press":"StoryDialog/ContinueButton"}
{"t":74,"press":"StoryDialog/CancelButton"}
)";

// The type of helmets in the item table.
constexpr int HelmetType = 8;

// The hero panel's value on the line of LABEL in a state with the inventory open.
std::string PanelValue(const Json& state, const std::string& label) {
    std::istringstream labels(state["Texts"].value("Screens/Inventory/Panel/Stats/Labels", ""));
    std::istringstream values(state["Texts"].value("Screens/Inventory/Panel/Stats/Values", ""));
    for (std::string name, value; std::getline(labels, name) && std::getline(values, value);)
        if (name == label) return value;
    ADD_FAILURE() << "no panel line " << label << " in " << state["Texts"].dump();
    return "";
}

class LoopScenario : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Prefs::Open(shell.Path("data"));
        thornvale::SecureStorage::SetString(thornvale::Profile::ProfileKey, StoredProfile);
        engine::Prefs::Current().Flush();
        engine::Prefs::OpenInMemory();
    }

    // One headless run from the title menu to the map and on by the step's presses; the state at exit.
    Json Play(const std::string& step, const std::string& presses, const char* seconds, bool bot = false) const {
        std::ofstream(shell.Path(step + ".jsonl")) << ToTheMap << presses;
        const auto run = shell.Run("SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                                   " --headless --seed 1 --size 1280x720 --seconds " + seconds + (bot ? " --bot" : "") +
                                   " --data-dir data --input " + step + ".jsonl --state-out " + step + ".json");
        EXPECT_EQ(run.Status, 0) << step << ": " << run.Err;
        EXPECT_EQ(run.Err.find("Error"), std::string::npos) << step << ": " << run.Err;
        Json state;
        std::ifstream(shell.Path(step + ".json")) >> state;
        return state;
    }

    Json Saved() const {
        engine::Prefs::Open(shell.Path("data"));
        auto saved = Json::parse(thornvale::SecureStorage::GetString(thornvale::Profile::ProfileKey).value_or("{}"));
        engine::Prefs::OpenInMemory();
        return saved;
    }

    testsupport::ShellRun shell;
};

int Count(const Json& items, const std::string& id) {
    int count = 0;
    for (const auto& item : items) count += item["Id"] == id ? item["Count"].get<int>() : 0;
    return count;
}

std::vector<std::string> Ids(const Json& items) {
    std::vector<std::string> ids;
    for (const auto& item : items) ids.push_back(item["Id"]);
    return ids;
}

Json ItemParams(const std::string& id) {
    Json params;
    std::ifstream(std::string(THORNVALE_SOURCE_DIR) + "/assets/GameParams.json") >> params;
    for (const auto& item : params["Items"])
        if (item["Id"] == id) return item;
    ADD_FAILURE() << "no item " << id;
    return {{"Price", 0}, {"Type", 0}};
}

int Price(const std::string& id) { return ItemParams(id)["Price"]; }

void ExpectOnTheMap(const Json& state, const std::string& history) {
    EXPECT_EQ(state["Scene"], "Main");
    EXPECT_EQ(state["Current"], Json::array({"Map"}));
    EXPECT_EQ(state["History"], history);
    EXPECT_EQ(state["Interactable"]["Screens/Map/Panel/PlayButton"], true);
}

TEST_F(LoopScenario, BattleRewardTraderInventoryAndSkillTreeEachSaveTheProfileAndReturnToTheMap) {
    // The battle: won, its reward and experience stored, the location counted as visited and completed.
    ExpectOnTheMap(Play("battle", Battle, "80", true), "Menu>HeroSelect>Map>LevelReward>Map");
    auto saved = Saved();
    auto hero = saved["Heroes"][0];
    EXPECT_EQ(saved["CompletedLocations"], Json::array({"Forest.Main.1"}));
    EXPECT_EQ(saved["LastLocation"], "Forest.Main.1");
    EXPECT_EQ(saved["Statistics"]["Locations"],
              (Json::parse(R"([{"Id":"Forest.Main.1","Completed":true,"Visits":1}])")));
    const int exp = hero["Exp"];
    EXPECT_GT(exp, 500);
    const int gold = Count(saved["Items"], "Gold");
    EXPECT_GT(gold, 20);
    std::string loot;
    for (const auto& id : Ids(saved["Items"]))
        if (loot.empty() && id != "Gold" && id != "RedApple") loot = id;
    ASSERT_FALSE(loot.empty()) << saved["Items"].dump();
    const int lootCount = Count(saved["Items"], loot);

    // The trader's stock, kept for an hour once shown, has a helmet the purse affords.
    ExpectOnTheMap(Play("stock", R"({"t":0.6,"press":"Map/TraderButton"}
{"t":0.7,"press":"Trader/BackButton"}
)",
                        "2"),
                   "Menu>HeroSelect>Map>Trader>Map");
    engine::Prefs::Open(shell.Path("data"));
    const auto stock = Json::parse(thornvale::SecureStorage::GetString("Trader.TraderState").value_or("{}"));
    engine::Prefs::OpenInMemory();
    std::string helmet;
    for (const auto& id : Ids(stock["Items"]))
        if (helmet.empty() && ItemParams(id)["Type"] == HelmetType && Price(id) <= gold) helmet = id;
    ASSERT_FALSE(helmet.empty()) << stock.dump();
    EXPECT_EQ(Saved()["Items"], saved["Items"]);

    // The trader: one loot item sold for half its price, the helmet bought at its price; the inventory
    // opened after it shows the panel without the helmet.
    const auto before = Play("trader", R"({"t":0.6,"press":"Map/TraderButton"}
{"t":0.7,"press":"Bag/)" + loot + R"("}
{"t":0.8,"press":"Trader/SellButton"}
{"t":0.9,"press":"Stock/)" + helmet + R"("}
{"t":1.0,"press":"Trader/BuyButton"}
{"t":1.1,"press":"Trader/BackButton"}
{"t":1.2,"press":"Map/InventoryButton"}
)",
                             "3");
    EXPECT_EQ(before["History"], "Menu>HeroSelect>Map>Trader>Map>Inventory");
    saved = Saved();
    EXPECT_EQ(Count(saved["Items"], "Gold"), gold + Price(loot) / 2 - Price(helmet));
    EXPECT_EQ(Count(saved["Items"], loot), lootCount - 1);
    EXPECT_EQ(Count(saved["Items"], helmet), 1);
    EXPECT_EQ(Ids(saved["Heroes"][0]["Equipped"]), Ids(hero["Equipped"]));
    EXPECT_EQ(saved["Statistics"]["Locations"][0]["Completed"], true);

    // The inventory: the helmet put on moves from the bag to the hero, and the panel's resistance and
    // load change with it.
    const auto after = Play("inventory",
                            R"({"t":0.6,"press":"Map/InventoryButton"}
{"t":0.7,"press":"Stash/)" + helmet +
                                R"("}
{"t":0.8,"press":"Inventory/BackButton"}
{"t":0.9,"press":"Map/InventoryButton"}
)",
                            "2");
    EXPECT_EQ(after["History"], "Menu>HeroSelect>Map>Inventory>Map>Inventory");
    EXPECT_EQ(after["Interactable"]["Screens/Inventory/Panel/Body/ItemsArea/Items/Worn/Grid/" + helmet], true);
    for (const char* line : {"Resistance", "Load"})
        EXPECT_NE(PanelValue(before, line), PanelValue(after, line)) << line;
    EXPECT_EQ(PanelValue(before, "Damage"), PanelValue(after, "Damage"));
    saved = Saved();
    hero = saved["Heroes"][0];
    EXPECT_EQ(Count(hero["Equipped"], helmet), 1);
    EXPECT_EQ(Count(saved["Items"], helmet), 0);
    EXPECT_EQ(Count(saved["Items"], "Gold"), gold + Price(loot) / 2 - Price(helmet));

    // The skill tree: the first skill learned for experience.
    ExpectOnTheMap(Play("skills", R"({"t":0.6,"press":"Map/SkillTreeButton"}
{"t":0.7,"press":"Inventory/LearnButton"}
{"t":0.8,"press":"Inventory/BackButton"}
)",
                        "2"),
                   "Menu>HeroSelect>Map>Inventory>Map");
    saved = Saved();
    hero = saved["Heroes"][0];
    EXPECT_EQ(hero["Skills"], (Json{{"Constitution", 0}}));
    EXPECT_LT(hero["Exp"], exp);
    EXPECT_GE(hero["Exp"], 0);
    EXPECT_EQ(Count(hero["Equipped"], helmet), 1);
    EXPECT_EQ(saved["CompletedLocations"], Json::array({"Forest.Main.1"}));
}

}  // namespace
