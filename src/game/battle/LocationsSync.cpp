/*
 * Turns the text of the location sheet into location records and stores them in the balance
 * container. Sync downloads the text and passes it to ParseSheet, which goes through Import to
 * ReadLocations. There each row becomes one record, its structured cells read by small parsers of
 * their own. Those parsers report bad text by throwing, which ends the whole import before the
 * container's list is assigned.
 */
#include "game/battle/LocationsSync.h"

#include <algorithm>
#include <unordered_map>

#include "game/GameParams.h"
#include "game/RecordJson.h"
#include "game/battle/CsvSheet.h"
#include "game/battle/SheetImport.h"
#include "game/battle/SheetPattern.h"
#include "game/common/TextParsing.h"

namespace thornvale {
namespace {

// Quotes the offending text in the error, so a mistyped number stops the import instead of turning
// into some default.
int IntegerOrThrow(const std::string& text) {
    auto value = ParseInt(text);
    if (!value) throw std::invalid_argument("\"" + text + "\" is not an integer.");
    return *value;
}

// Splitting at '\n' leaves the '\r' of Windows line ends in place. Uncut, it would stick to the
// last value or make a blank line look filled. Spaces at the front stay.
std::string TrimmedLine(std::string line) {
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
    return line;
}

// "Boar Level=3-5 Chance=40" yields the kind Boar with the numbers 3, 5 and 40. The pattern is
// static, so it is built once, on the first call.
std::vector<LocationEnemyPtr> ReadEnemies(const std::string& text) {
    static const SheetPattern enemy(R"((\w+) Level=(\d+)-(\d+) Chance=(\d+))");
    std::vector<LocationEnemyPtr> enemies;
    for (const auto& match : enemy.FindAll(text))
        enemies.push_back(std::make_shared<LocationEnemy>(match[1], IntegerOrThrow(match[2]), IntegerOrThrow(match[3]),
                                                          IntegerOrThrow(match[4]), std::string()));
    return enemies;
}

// "Boar Level=5" or "Boar Level=5 Health+50": the kind, its level and an optional modifier.
LocationEnemyPtr ReadFixedEnemy(const std::string& text, bool withMeta) {
    static const SheetPattern fixed(R"((\w+) Level=(\d+) *(\w+[\+-]\d+)*)");
    auto match = fixed.Search(text);
    if (!match) throw std::invalid_argument("\"" + text + "\" is not of the form \"Kind Level=N\".");
    auto enemy = std::make_shared<LocationEnemy>((*match)[1], IntegerOrThrow((*match)[2]));
    // The pattern accepts a modifier either way, but only a caller asking for it gets it stored:
    // the boss does, the loot box does not.
    if (withMeta) enemy->Meta = (*match)[3];
    return enemy;
}

// Each non-empty line is a JSON object of its own, not an element of an array, so a group may not
// be spread over several lines.
std::vector<EnemyGroupPtr> ReadGroups(std::string text) {
    // The sheet may write its JSON with single quotes. All of them become double quotes, so an
    // apostrophe cannot stand inside a value.
    std::ranges::replace(text, '\'', '"');
    std::vector<EnemyGroupPtr> groups;
    for (auto& line : Split(text, '\n')) {
        line = TrimmedLine(std::move(line));
        if (line.empty()) continue;
        groups.push_back(std::make_shared<EnemyGroup>(engine::ReadJsonText<EnemyGroup>(line)));
    }
    return groups;
}

LocationPtr ReadLocation(const CsvSheet::Row& row) {
    auto location = std::make_shared<Location>();
    location->Id = row.Cell("Id");
    location->ZoneId = row.Cell("Zone");
    location->Background = row.Cell("Background");
    location->UnlockedBy = row.Cell("UnlockedBy");
    // Has to be read before the groups, whose index of -1 is replaced by this count: with a count
    // of 5, such a group gets index 5.
    location->EnemyCount = row.Int("Count");
    location->Reward = std::make_shared<LocationReward>();
    location->Reward->RegularItems = row.Read("RegularReward", LocationsSync::ReadReward);
    location->Reward->OneTimeItems = row.Read("OneTimeReward", LocationsSync::ReadReward);
    location->Enemies = row.Read("Enemies", ReadEnemies);
    // Groups and boss are optional: an empty cell skips the parser and leaves the field as the new
    // record has it.
    if (!row.Cell("EnemyGroups").empty()) {
        location->EnemyGroups = row.Read("EnemyGroups", ReadGroups);
        // A group at -1 takes the boss stage's place.
        for (auto& group : location->EnemyGroups)
            if (group->Index == -1) group->Index = location->EnemyCount;
    }
    if (!row.Cell("Boss").empty())
        location->Boss = row.Read("Boss", [](const std::string& text) { return ReadFixedEnemy(text, true); });
    // Every location has a loot box, so the cell is never empty.
    location->Lootbox = row.Read("Lootbox", [](const std::string& text) { return ReadFixedEnemy(text, false); });
    return location;
}

}  // namespace

void LocationsSync::Sync() {
    // Without this, an earlier download that finishes late could overwrite the list of a newer
    // one.
    StopAllRoutines();
    StartRoutine(SheetImport::Download(TableId, SheetId, [this](const std::string& text) { ParseSheet(text); }));
}

void LocationsSync::ParseSheet(const std::string& text) { Import(text, *SheetImport::TargetParams(*this)); }

std::vector<LocationPtr> LocationsSync::ReadLocations(std::string_view text) {
    std::vector<LocationPtr> locations;
    std::unordered_map<std::string, int> rowOfId;
    for (const auto& row : CsvSheet::Read(text, false)) {
        locations.push_back(ReadLocation(row));
        // Lookups by id take a single match: a balance file with two of one id is refused when read.
        auto [first, added] = rowOfId.emplace(locations.back()->Id, row.Number);
        // The map keeps the first row of an id, so the error is placed at the repeat and points
        // back: an id in rows 4 and 9 fails at row 9 and names row 4.
        if (!added)
            throw SheetError(
                row.Number, "Id",
                "\"" + first->first + "\" is already the id of row " + std::to_string(first->second) + ".");
    }
    return locations;
}

void LocationsSync::Import(std::string_view text, GameParams& params) { params.Locations = ReadLocations(text); }

engine::OrderedMap<std::string, LocationsSync::KeyValues> LocationsSync::ParseSpaceSeparated(const std::string& text) {
    engine::OrderedMap<std::string, KeyValues> entries;
    for (auto& line : Split(text, '\n')) {
        line = TrimmedLine(std::move(line));
        if (line.empty()) continue;
        auto words = Split(line, ' ');
        // Doubled spaces produce empty words. Once they are gone at least one word remains, since
        // the trimmed line is not empty and ends in something other than a space, so front() below
        // has an element.
        std::erase(words, std::string());
        const auto& id = words.front();
        if (entries.contains(id)) throw std::invalid_argument("\"" + id + "\" is named twice.");
        auto& values = entries.Add(id, {});
        for (std::size_t i = 1; i < words.size(); ++i) {
            auto pair = Split(words[i], '=');
            // A bare "Count" splits into one part and "Count=5=6" into three; both are refused.
            if (pair.size() != 2) throw std::invalid_argument("\"" + words[i] + "\" is not of the form key=value.");
            // A key repeated on the same line overwrites the earlier value, unlike a repeated id.
            values[pair[0]] = pair[1];
        }
    }
    return entries;
}

std::vector<ItemReward> LocationsSync::ReadReward(const std::string& text) {
    std::vector<ItemReward> rewards;
    for (const auto& [id, values] : ParseSpaceSeparated(text)) {
        // Starts as exactly one item at a chance of 100; the keys present on the line then
        // override these.
        ItemReward reward(id, 1, 1, 100);
        if (auto chance = values.find("Chance"); chance != values.end()) reward.Chance = IntegerOrThrow(chance->second);
        if (auto count = values.find("Count"); count != values.end()) {
            auto bounds = Split(count->second, '-');
            if (bounds.size() > 2) throw std::invalid_argument("\"" + count->second + "\" is not a count or a range.");
            // "10-20" gives the bounds 10 and 20. A plain "5" splits into a single part, which is
            // both front and back, so Min and Max are both 5.
            reward.Min = IntegerOrThrow(bounds.front());
            reward.Max = IntegerOrThrow(bounds.back());
        }
        rewards.push_back(reward);
    }
    return rewards;
}

}  // namespace thornvale
