/*
 * Turns the text of a creature sheet into base creature records and hands them to the balance
 * container. Sync downloads the text, ParseSheet and Import pass it on to ReadCreatures, and
 * ReadCreature builds one record per row with the help of the small cell readers above it. Those
 * readers throw plain errors that know nothing of the sheet; Row::Read, through which they are
 * called, adds the row and column.
 */
#include "game/battle/CreaturesSync.h"

#include <algorithm>
#include <unordered_map>

#include "engine/core/EnumNames.h"
#include "game/GameParams.h"
#include "game/RecordJson.h"
#include "game/battle/CsvSheet.h"
#include "game/battle/SheetImport.h"
#include "game/battle/SheetPattern.h"
#include "game/common/TextParsing.h"
#include "game/data/Property.h"
#include "game/service/BalanceTest.h"

namespace thornvale {
namespace {

// A designer's typo in "Combo" must not allocate a billion attacks.
constexpr int MaxCombo = 1000;

// Callers pass only what a \d+ group matched, so a failed parse here means the number does not fit
// an int.
int ToInt(const std::string& digits) {
    auto value = ParseInt(digits);
    if (!value) throw std::invalid_argument("\"" + digits + "\" is out of range.");
    return *value;
}

std::vector<ElementValue> ReadResistance(const std::string& text) {
    std::vector<ElementValue> resistance;
    // A cell without a slash is a single integer against Physic: "15" becomes one entry of 15.
    if (text.find('/') == std::string::npos) {
        auto value = ParseInt(text);
        if (!value) throw std::invalid_argument("\"" + text + "\" is not an integer.");
        resistance.emplace_back(*value, ElementId::Physic);
        return resistance;
    }
    static const SheetPattern entry(R"((\d+)/(\w+))");
    // With slashes, each number/element pair becomes one entry: "10/Fire" gives 10 against Fire.
    // The element has to be spelled as its enum name.
    for (const auto& match : entry.FindAll(text)) {
        auto element = engine::EnumFromName<ElementId>(match[2]);
        if (!element) throw std::invalid_argument("\"" + match[2] + "\" is not an element name.");
        resistance.emplace_back(ToInt(match[1]), *element);
    }
    return resistance;
}

std::vector<ItemReward> ReadDrops(const std::string& text) {
    static const SheetPattern drop(R"((\w+) (\d+)-(\d+) Chance=(\d+))");
    std::vector<ItemReward> drops;
    // "Potion 1-3 Chance=25" becomes ItemReward("Potion", 1, 3, 25), the four groups in order.
    for (const auto& match : drop.FindAll(text))
        drops.emplace_back(match[1], ToInt(match[2]), ToInt(match[3]), ToInt(match[4]));
    return drops;
}

Moveset ReadMoveset(const CsvSheet::Row& row) {
    const auto& text = row.Cell("Moveset");
    // Without a written moveset the row's Delay and Combo make one: a Combo of 3 gives three equal
    // Attack actions, 0 gives none. Both columns are read only in this case.
    if (text.empty()) {
        Moveset moveset;
        moveset.Delay = row.Float("Delay");
        int combo = row.Int("Combo");
        if (combo > MaxCombo)
            throw SheetError(row.Number, "Combo", "more than " + std::to_string(MaxCombo) + " attacks.");
        for (int i = 0; i < combo; ++i) moveset.Actions.emplace_back(MovesetActionType::Attack, 0, 1);
        return moveset;
    }
    // Written with single quotes, so the sheet needs no escaping.
    return row.Read("Moveset", [](std::string json) {
        // Every single quote is turned, so a string inside the JSON cannot hold an apostrophe.
        std::ranges::replace(json, '\'', '"');
        return engine::ReadJsonText<Moveset>(json);
    });
}

CreatureStatePtr ReadCreature(const CsvSheet::Row& row) {
    auto s = std::make_shared<CreatureState>();
    s->Id = row.Cell("Id");
    // Only an exact "1" counts as yes; other text reads as no, without an error. Boss follows the
    // same rule.
    s->Humanoid = row.Cell("Humanoid") == "1";
    // Health stays 0: the creature factory fills it.
    s->HealthMax = row.Int("Health");
    int damage = row.Int("Damage");
    // The physical damage is the first entry even when it is 0; an elemental one from the Element
    // cell can only follow it.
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
    // Speed and Accuracy have no column: every creature starts from 100.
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
        // Reached only when ParseSheet has not thrown, so the test runs on the list just imported.
        if (RunTest) BalanceTest::Run(SheetImport::TargetParams(*this));
    }));
}

void CreaturesSync::ParseSheet(const std::string& text) { Import(text, *SheetImport::TargetParams(*this)); }

std::vector<CreatureStatePtr> CreaturesSync::ReadCreatures(std::string_view text) {
    std::vector<CreatureStatePtr> creatures;
    // Remembers the row that first used each id, so the error can name both: an id in rows 4 and 9
    // fails at row 9 and points to row 4.
    std::unordered_map<std::string, int> rowOfId;
    for (const auto& row : CsvSheet::Read(text, true)) {
        creatures.push_back(ReadCreature(row));
        // Lookups by id take a single match: a balance file with two of one id is refused when read.
        auto [first, added] = rowOfId.emplace(creatures.back()->Id, row.Number);
        if (!added)
            throw SheetError(
                row.Number, "Id",
                "\"" + first->first + "\" is already the id of row " + std::to_string(first->second) + ".");
    }
    return creatures;
}

// ReadCreatures finishes before the assignment starts, so an error in the last row still leaves
// the old list whole.
void CreaturesSync::Import(std::string_view text, GameParams& params) { params.Creatures = ReadCreatures(text); }

}  // namespace thornvale
