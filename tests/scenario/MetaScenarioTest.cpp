// Between battles, played by presses of named controls in the headless game: the title menu and the
// hero selection to the map, the trader (supplies shown, an apple bought), the skill tree (a skill learned), the inventory (mail put on)
// and back to the map, with the saved profile and the state at exit checked.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Prefs.h"
#include "game/common/SecureStorage.h"
#include "game/data/Profile.h"
#include "unit/support/TempDir.h"

namespace {

using Json = nlohmann::json;

// The times only set the earliest moment of each press, and their order matters: the filter comes
// before the apple it shows, and the skill tree is left by its switch before the mail is pressed
// in the stash.
constexpr const char* MetaScript = R"({"t":0.5,"press":"Menu/PlayButton"}
{"t":0.55,"press":"HeroSelect/PlayButton"}
{"t":0.6,"press":"Map/TraderButton"}
{"t":0.65,"press":"Filters/Supply"}
{"t":0.7,"press":"Stock/RedApple"}
{"t":0.8,"press":"Trader/BuyButton"}
{"t":0.9,"press":"Trader/BackButton"}
{"t":1.0,"press":"Map/SkillTreeButton"}
{"t":1.1,"press":"Inventory/LearnButton"}
{"t":1.2,"press":"Inventory/SkillTreeSwitch"}
{"t":1.3,"press":"Stash/RustyMail"}
{"t":1.4,"press":"Inventory/BackButton"}
)";

// The amounts are picked to be checked at the end: 50 gold less one apple leaves 48, and the 500
// experience is spent to 0 by one skill. The hero wears nothing, so the mail is the only thing
// equipped later.
constexpr const char* StoredProfile = R"({"Heroes":[{"Name":"Ayla","Nickname":"StoneHead","Exp":500}],
  "Items":[{"Id":"Gold","Count":50},{"Id":"RustyMail","Count":1}]})";

TEST(MetaScenario, TraderSkillTreeAndInventoryByPressesEndOnTheMapWithTheProfileSaved) {
    testsupport::TempDir dir;
    const auto data = dir.Path() / "data";
    engine::Prefs::Open(data);
    thornvale::SecureStorage::SetString(thornvale::Profile::ProfileKey, StoredProfile);
    // The game is a separate process that reads the folder, so the profile has to be written out
    // before it starts.
    engine::Prefs::Current().Flush();
    const auto input = dir.Path() / "input.jsonl";
    std::ofstream(input) << MetaScript;
    const auto state = dir.Path() / "state.json";
    // The game gets the same data folder as the profile above. The fixed seed keeps runs alike,
    // and 12 seconds leave ample time after the last press at 1.4.
    const std::string command = "SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy " + std::string(THORNVALE_GAME_PATH) +
                                " --headless --seed 1 --seconds 12 --size 1280x720 --data-dir " + data.string() +
                                " --input " + input.string() + " --state-out " + state.string() + " 2>" +
                                (dir.Path() / "stderr.txt").string();
    ASSERT_EQ(std::system(command.c_str()), 0) << std::ifstream(dir.Path() / "stderr.txt").rdbuf();

    Json exit;
    std::ifstream(state) >> exit;
    EXPECT_EQ(exit["Scene"], "Main");
    EXPECT_EQ(exit["Current"], Json::array({"Map"}));
    // Inventory stands here once although two buttons were used for it: the skill tree opens on
    // that same screen, and the switch adds no entry.
    EXPECT_EQ(exit["History"], "Menu>HeroSelect>Map>Trader>Map>Inventory>Map");
    EXPECT_TRUE(exit["Interactable"]["Screens/Map/Panel/PlayButton"]);

    engine::Prefs::Open(data);
    auto saved = Json::parse(thornvale::SecureStorage::GetString(thornvale::Profile::ProfileKey).value_or("{}"));
    const auto& hero = saved["Heroes"][0];
    EXPECT_EQ(hero["Exp"], 0);
    EXPECT_EQ(hero["Skills"], (Json{{"Constitution", 0}}));
    ASSERT_EQ(hero["Equipped"].size(), 1u);
    EXPECT_EQ(hero["Equipped"][0]["Id"], "RustyMail");
    // Keyed by id, so the order of the saved items doesn't matter, while the comparison of the
    // whole object still fails on an extra item, such as mail left in the bag after it was put on.
    Json counts = Json::object();
    for (const auto& item : saved["Items"]) counts[item["Id"].get<std::string>()] = item["Count"];
    EXPECT_EQ(counts, (Json{{"Gold", 48}, {"RedApple", 1}}));
    EXPECT_TRUE(thornvale::SecureStorage::HasKey("Trader.TraderState"));
    engine::Prefs::OpenInMemory();
}

}  // namespace
