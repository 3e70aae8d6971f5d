// thornvale-tool: the designers' command line. Every command runs the game's own classes.
//
//   thornvale-tool [--params FILE] [--data-dir DIR] [--seed N] [--rolls N1,N2,...] COMMAND [ARGS...]
//   thornvale-tool --help        the usage line and the commands
//
// One JSON document goes to standard output; log lines go to standard error. Exit status 0 on
// success, 1 when the command fails (its message is the last line of standard error), 2 for bad usage.

#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

#include "app/tool/ToolSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/services/CryptoRandom.h"
#include "game/common/CRandom.h"
#include "game/common/TextParsing.h"

namespace {

using namespace thornvale;
using namespace thornvale::tool;

constexpr const char* Usage =
    "usage: thornvale-tool [--params FILE] [--data-dir DIR] [--seed N] [--rolls N1,N2,...] [--texts FILE] [--hero N] "
    "COMMAND [ARGS...]";

// Merges the groups' tables into one. emplace keeps an existing entry, so if two groups used the
// same name, the group listed first would win.
CommandTable AllCommands() {
    CommandTable commands;
    for (auto group : {CoreCommands, SyncCommands, BalanceCommands, BattleCommands, MetaCommands, FighterCommands,
                       FlowCommands, StoryCommands, PeopleCommands, DressupCommands})
        for (auto& [name, command] : group()) commands.emplace(name, std::move(command));
    return commands;
}

// "3,40,7": the first draws of CRandom, each from 0 to 2^31 − 1.
std::vector<int> ParseRolls(const std::string& text) {
    std::vector<int> rolls;
    for (const auto& piece : Split(text, ',')) {
        auto roll = ParseInt(piece);
        // One bad piece rejects the whole list, so CRandom::Force is never handed a partial one.
        if (!roll || *roll < 0) throw UsageError("--rolls needs non-negative integers below 2^31: " + piece);
        rolls.push_back(*roll);
    }
    return rolls;
}

// Reads options up to the first argument without a leading dash, which becomes the command;
// everything after it goes to Args untouched, dashes included. The random options take effect
// here, during parsing, while the others are only stored for the command to use. An empty command
// on return means help was asked for.
Options ParseOptions(int argc, char** argv, std::string& command) {
    Options options;
    int i = 1;
    // Moves i onto the option's value, and the loop's own ++i then steps past it. The value is
    // taken as it stands, so "--seed -5" reads -5 as the seed and not as another option.
    auto value = [&](const char* flag) -> std::string {
        if (i + 1 >= argc) throw UsageError(std::string(flag) + " needs a value");
        return argv[++i];
    };
    for (; i < argc && std::string(argv[i]).starts_with("-"); ++i) {
        std::string flag = argv[i];
        if (flag == "--help" || flag == "-h") {
            // An empty command asks for the help.
            command.clear();
            return options;
        } else if (flag == "--params") {
            options.ParamsFile = value("--params");
        } else if (flag == "--data-dir") {
            options.DataDir = value("--data-dir");
        } else if (flag == "--texts") {
            options.TextsFile = value("--texts");
        } else if (flag == "--hero") {
            auto hero = ParseInt(value("--hero"));
            if (!hero) throw UsageError("--hero needs an integer");
            options.Hero = *hero;
        } else if (flag == "--seed") {
            auto seed = ParseInt(value("--seed"));
            if (!seed) throw UsageError("--seed needs an integer");
            // Three separate generators get the same seed, so a run repeats whichever of them a
            // command draws from. A negative seed wraps around: -1 becomes 4294967295 here and
            // 2^64 − 1 for the two below.
            engine::Random::InitState(static_cast<std::uint32_t>(*seed));
            engine::CryptoRandom::Seed(static_cast<std::uint64_t>(*seed));
            CRandom::Seed(static_cast<std::uint64_t>(*seed));
        } else if (flag == "--rolls") {
            CRandom::Force(ParseRolls(value("--rolls")));
        } else {
            throw UsageError("unknown option " + flag);
        }
    }
    // An empty string is refused as well as a missing command, since an empty name already stands
    // for help in main.
    if (i >= argc || !*argv[i]) throw UsageError("no command");
    command = argv[i++];
    for (; i < argc; ++i) options.Args.emplace_back(argv[i]);
    return options;
}

// The usage line and every command's name, for --help.
void PrintHelp(const CommandTable& commands) {
    std::cout << Usage << "\n\ncommands:";
    // Starting at the full width of 80 makes the first name open a new line. Each line begins with
    // one space, and every name adds another in front: "pack" gives 80 + 4 + 1 = 85, so the line
    // breaks, column becomes 1 and then 6.
    std::size_t column = 80;
    for (const auto& [name, command] : commands) {
        if (column + name.size() + 1 > 80) {
            std::cout << "\n ";
            column = 1;
        }
        std::cout << ' ' << name;
        column += name.size() + 1;
    }
    std::cout << '\n';
}

}  // namespace

// Parses, looks the command up, checks its argument count and runs it, turning exceptions into the
// exit status.
int main(int argc, char** argv) {
    engine::StderrLogListener logToStderr;
    try {
        std::string name;
        auto options = ParseOptions(argc, argv, name);
        const auto commands = AllCommands();
        if (name.empty()) {
            PrintHelp(commands);
            return 0;
        }
        auto command = commands.find(name);
        if (command == commands.end()) throw UsageError("unknown command " + name);
        const auto count = options.Args.size();
        // The limits are inclusive. With equal limits of 2 the message reads "takes 2
        // argument(s)", with 1 and 3 it reads "takes 1 to 3 argument(s)".
        if (count < command->second.MinArguments || count > command->second.MaxArguments)
            throw UsageError(name + " takes " + std::to_string(command->second.MinArguments) +
                             (command->second.MaxArguments > command->second.MinArguments
                                  ? " to " + std::to_string(command->second.MaxArguments)
                                  : std::string()) +
                             " argument(s)");
        command->second.Run(options);
        return 0;
    } catch (const UsageError& error) {
        // UsageError is itself a std::exception, so this handler has to come before the general
        // one, which would otherwise return 1.
        std::cerr << "thornvale-tool: " << error.what() << '\n' << Usage << '\n';
        return 2;
    } catch (const std::exception& error) {
        // Output already written goes out first, so the message stays last when both streams share
        // a terminal.
        std::cout.flush();
        std::cerr << error.what() << '\n';
        return 1;
    }
}
