#pragma once
// What every thornvale-tool command shares: its parsed options, argument access, the balance
// container and data folder in use, and JSON output.

#include <cstddef>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/RecordJson.h"
#include "game/data/Item.h"

namespace thornvale::tool {

// Bad usage: exit status 2 with the usage line.
struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string ParamsFile;
    std::string DataDir;
    // A JSON object {key: text} that replaces those texts in every language.
    std::string TextsFile;
    // The profile's hero made current; unset: the first one, when there is one.
    std::optional<int> Hero;
    // The command's own arguments.
    std::vector<std::string> Args;
};

struct Command {
    std::size_t MinArguments;
    std::size_t MaxArguments;
    std::function<void(const Options&)> Run;
};
using CommandTable = std::map<std::string, Command>;

// Makes the balance container of --params (or the built-in one) current, with the item lookup.
void UseParams(const Options& options);
// Opens the preferences store of --data-dir (or the platform's folder).
void UseDataFolder(const Options& options);
void Print(const engine::Json& json);
// Items as the records write them, in order.
engine::Json ItemsJson(const std::vector<ItemPtr>& items);
const std::string& Arg(const Options& options, std::size_t index);
int IntArg(const Options& options, std::size_t index);

// The commands of each group; main merges them.
CommandTable CoreCommands();
CommandTable BalanceCommands();
CommandTable SyncCommands();
CommandTable BattleCommands();
CommandTable MetaCommands();
CommandTable FighterCommands();
CommandTable FlowCommands();
CommandTable StoryCommands();
CommandTable PeopleCommands();
CommandTable DressupCommands();

}  // namespace thornvale::tool
