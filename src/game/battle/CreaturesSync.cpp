#include "game/battle/CreaturesSync.h"

#include <algorithm>
#include <regex>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "game/GameParams.h"
#include "game/battle/CsvSheet.h"
#include "game/battle/SheetImport.h"
#include "game/common/TextParsing.h"
#include "game/data/Property.h"
#include "game/service/BalanceTest.h"

namespace thornvale {
namespace {

// A designer's typo in "Combo" must not allocate a billion attacks.
constexpr int MaxCombo = 1000;

int ToInt(const std::string& digits) {
    auto value = ParseInt(digits);
    if (!value) throw std::invalid_argument("\"" + digits + "\" is out of range.");
    return *value;
}

std::vector<ElementValue> ReadResistance(const std::string& text) {
    std::vector<ElementValue> resistance;
    if (text.find('/') == std::string::npos) {
        auto value = ParseInt(text);
        if (!value) throw std::invalid_argument("\"" + text + "\" is not an integer.");
        resistance.emplace_back(*value, ElementId::Physic);
        return resistance;
    }
    static const std::regex entry(R"((\d+)/(\w+))");
    for (std::sregex_iterator it(text.begin(), text.end(), entry), end; it != end; ++it) {
        auto element = engine::EnumFromName<ElementId>((*it)[2].str());
        if (!element) throw std::invalid_argument("\"" + (*it)[2].str() + "\" is not an element name.");
        resistance.emplace_back(ToInt((*it)[1]), *element);
    }
    return resistance;
}

std::vector<ItemReward> ReadDrops(const std::string& text) {
    static const std::regex drop(R"((\w+) (\d+)-(\d+) Chance=(\d+))");
    std::vector<ItemReward> drops;
    for (std::sregex_iterator it(text.begin(), text.end(), drop), end; it != end; ++it)
        drops.emplace_back((*it)[1].str(), ToInt((*it)[2]), ToInt((*it)[3]), ToInt((*it)[4]));
    return drops;
}

Moveset ReadMoveset(const CsvSheet::Row& row) {
    const auto& text = row.Cell("Moveset");
    if (text.empty()) {
        Moveset moveset;
        moveset.Delay = row.Float("Delay");
        int combo = row.Int("Combo");
        if (combo > MaxCombo) throw SheetError(row.Number, "Combo", "more than " + std::to_string(MaxCombo) + " attacks.");
        for (int i = 0; i < combo; ++i) moveset.Actions.emplace_back(MovesetActionType::Attack, 0, 1);
        return moveset;
    }
    // Written with single quotes, so the sheet needs no escaping.
    return row.Read("Moveset", [](std::string json) {
        std::ranges::replace(json, '\'', '"');
        return engine::ReadJsonText<Moveset>(json);
    });
}

CreatureStatePtr ReadCreature(const CsvSheet::Row& row) {
    auto s = std::make_shared<CreatureState>();
    s->Id = row.Cell("Id");
    s->Humanoid = row.Cell("Humanoid") == "1";
    // Health stays 0: the creature factory fills it.
    s->HealthMax = row.Int("Health");
    int damage = row.Int("Damage");
    s->Damage = {thornvale::Damage(damage, ElementId::Physic)};
    if (!row.Cell("Element").empty()) {
        auto extra = row.Read("Element", [](const std::string& text) { return Property(PropertyId::Damage, text); });
        thornvale::Damage elemental(extra.ValueInt, extra.Element);
        elemental.Duration = extra.Duration;
        s->Damage.push_back(elemental);
    }
    s->Range = row.Int("Range");
    s->Blocking = row.Int("Blocking");
    s->Boss = row.Cell("Boss") == "1";
    s->Speed = 100;
    s->Accuracy = 100;
    s->Resistance = row.Read("Resistance", ReadResistance);
    s->Exp = row.Int("Exp");
    s->DropItems = row.Read("DropItems", ReadDrops);
    s->AttackTrigger = row.Cell("AttackTrigger");
    s->AttackFxName = row.Cell("AttackFxName");
    s->Moveset = ReadMoveset(row);
    return s;
}

}  // namespace

void CreaturesSync::Sync() {
    StopAllRoutines();
    StartRoutine(SheetImport::Download(TableId, SheetId, [this](const std::string& text) {
        ParseSheet(text);
        if (RunTest) BalanceTest::Run(SheetImport::TargetParams(*this));
    }));
}

void CreaturesSync::ParseSheet(const std::string& text) { Import(text, *SheetImport::TargetParams(*this)); }

std::vector<CreatureStatePtr> CreaturesSync::ReadCreatures(std::string_view text) {
    std::vector<CreatureStatePtr> creatures;
    for (const auto& row : CsvSheet::Read(text, true)) creatures.push_back(ReadCreature(row));
    return creatures;
}

void CreaturesSync::Import(std::string_view text, GameParams& params) { params.Creatures = ReadCreatures(text); }

}  // namespace thornvale
