// The content generator (tools/make_items.py) restates the game's enumerations and equipment
// balance in Python to build the item database. These tests hold its tables to the C++ ones and
// the committed assets/GameParams.json to its output, so neither can drift unnoticed.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Resources.h"
#include "game/GameParams.h"
#include "game/data/Hero.h"
#include "game/enums/ElementId.h"
#include "game/enums/ItemClass.h"
#include "game/enums/ItemMaterial.h"
#include "game/enums/ItemRarity.h"
#include "game/enums/ItemTag.h"
#include "game/enums/ItemType.h"
#include "game/enums/MovesetActionType.h"
#include "game/enums/PropertyId.h"

namespace thornvale {
namespace {

const std::filesystem::path Generator = std::filesystem::path(THORNVALE_ASSETS_DIR) / ".." / "tools" / "make_items.py";

// The generator's standard output with the given option; a failing run fails the test.
std::string RunGenerator(const std::string& option) {
    const std::string command = "python3 '" + Generator.string() + "' " + option + " 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) {
        ADD_FAILURE() << "cannot run " << command;
        return "";
    }
    std::string out;
    char buffer[4096];
    while (auto n = fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    const int status = pclose(pipe);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << command;
    return out;
}

const engine::Json& Tables() {
    static const engine::Json tables = engine::ParseJson(RunGenerator("--tables"));
    return tables;
}

template <engine::NamedEnum E>
engine::Json NamesOf() {
    engine::Json names = engine::Json::object();
    for (const auto& [value, name] : EnumTable(E{})) names[std::string(name)] = static_cast<int>(value);
    return names;
}

TEST(ContentGenerator, EnumerationsAreTheGamesMemberForMember) {
    const auto& enums = Tables()["Enums"];
    auto same = [&](const char* name, const engine::Json& game) {
        // Compared as sets of (name, value): the generator may list them in any order.
        ASSERT_TRUE(enums.contains(name)) << name;
        EXPECT_EQ(enums[name].size(), game.size()) << name;
        for (const auto& [member, value] : game.items())
            EXPECT_EQ(enums[name].value(member, -999), value.get<int>()) << name << "." << member;
    };
    same("ItemType", NamesOf<ItemType>());
    same("ItemClass", NamesOf<ItemClass>());
    same("ItemTag", NamesOf<ItemTag>());
    same("ItemRarity", NamesOf<ItemRarity>());
    same("ItemMaterial", NamesOf<ItemMaterial>());
    same("PropertyId", NamesOf<PropertyId>());
    same("ElementId", NamesOf<ElementId>());
    same("MovesetActionType", NamesOf<MovesetActionType>());
}

TEST(ContentGenerator, CurvesAndFactorsAreTheEquipmentBalanceDefaults) {
    const engine::Json balance = engine::ToJson(EquipmentBalance{});
    for (const auto& [name, curve] : Tables()["Curves"].items()) {
        ASSERT_TRUE(balance.contains(name)) << name;
        for (const char* field : {"_min", "_max", "_levels", "_pow"})
            EXPECT_FLOAT_EQ(curve[field].get<float>(), balance[name][field].get<float>()) << name << field;
    }
    for (const auto& [name, factor] : Tables()["Factors"].items())
        EXPECT_FLOAT_EQ(factor.get<float>(), balance[name].get<float>()) << name;

    // The generator leaves out the entries that change nothing (a factor of 1, a bonus of 0).
    auto sameMap = [&](const std::string& name, const engine::Json& generator, float missing) {
        ASSERT_TRUE(balance.contains(name)) << name;
        const auto& game = balance[name];
        for (const auto& [key, value] : game.items())
            EXPECT_FLOAT_EQ(generator.value(key, missing), value.get<float>()) << name << "[" << key << "]";
        for (const auto& [key, value] : generator.items())
            EXPECT_TRUE(game.contains(key)) << name << "[" << key << "] is not in the game's map";
    };
    for (const auto& [name, map] : Tables()["Maps"].items()) sameMap(name, map, 1);
    sameMap("CriticalChanceUp", Tables()["CriticalChanceUp"], 0);
}

TEST(ContentGenerator, HeroLimitsUsedForTheStartHeroesWeightsAreTheGames) {
    GameParams::Instance = std::make_shared<GameParams>();
    Hero hero;
    hero.UpdateState(0, true);
    EXPECT_EQ(Tables()["WeightMax"].get<int>(), hero.State->WeightMax);
    EXPECT_EQ(Tables()["HeavyLoadUp"].get<int>(), GameParams::Instance->Skills.at(SkillId::HeavyLoadUp).Effect.at(0));
    GameParams::Instance.reset();
}

TEST(ContentGenerator, TheCommittedContentIsTheGeneratorsOutput) {
    const auto committed = engine::Resources::LoadText("GameParams.json");
    ASSERT_TRUE(committed);
    // A failure here means assets/GameParams.json was edited by hand or the generator changed
    // without running it: python3 tools/make_items.py
    EXPECT_TRUE(RunGenerator("--print") == *committed);
}

}  // namespace
}  // namespace thornvale
