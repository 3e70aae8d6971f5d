// thornvale-tool: the designers' command line. Every command runs the game's own classes.
//
//   thornvale-tool [--params FILE] [--data-dir DIR] [--seed N] COMMAND [ARGS...]
//
// One JSON document goes to standard output; log lines go to standard error. Exit status 0 on
// success, 1 when the command fails (its message is the last line of standard error), 2 for bad usage.

#include <cstdio>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "engine/core/DataFolder.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/services/CryptoRandom.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/common/Extensions.h"
#include "game/common/SecureStorage.h"
#include "game/common/Text.h"
#include "game/data/Hero.h"
#include "game/data/Profile.h"
#include "game/interface/elements/SkillInfo.h"

namespace {

using namespace thornvale;
using engine::Json;

constexpr const char* Usage = "usage: thornvale-tool [--params FILE] [--data-dir DIR] [--seed N] COMMAND [ARGS...]";

struct UsageError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

struct Options {
    std::string ParamsFile;
    std::string DataDir;
    std::vector<std::string> Args;  // the command's own arguments
};

// The balance container the game would use, made current with the item lookup installed.
void UseParams(const Options& options) {
    if (options.ParamsFile.empty()) {
        GameParams::Instance = GameParams::BuiltIn();
    } else {
        auto bytes = engine::ReadFileText(options.ParamsFile);
        if (!bytes) throw std::runtime_error("Cannot read " + options.ParamsFile);
        try {
            GameParams::Instance = GameParams::FromFileBytes(*bytes);
        } catch (const std::exception& error) {
            throw std::runtime_error(options.ParamsFile + ": " + error.what());
        }
    }
    Engine::OverrideItemParams();
}

void UseDataFolder(const Options& options) {
    if (!options.DataDir.empty()) engine::DataFolder::Set(options.DataDir);
    engine::Prefs::Open(engine::DataFolder::Path());
}

void Print(const Json& json) { std::cout << engine::DumpJson(json, 2) << '\n'; }

const std::string& Arg(const Options& options, std::size_t index) {
    if (index >= options.Args.size()) throw UsageError("missing argument");
    return options.Args[index];
}

int IntArg(const Options& options, std::size_t index) {
    auto value = ParseInt(Arg(options, index));
    if (!value) throw UsageError("not an integer: " + Arg(options, index));
    return *value;
}

struct Command {
    std::size_t Arguments;
    std::function<void(const Options&)> Run;
};

const std::map<std::string, Command>& Commands() {
    static const std::map<std::string, Command> commands{
        {"defaults", {0, [](const Options&) { Print(engine::ToJson(GameParams())); }}},
        {"params",
         {0,
          [](const Options& o) {
              UseParams(o);
              Print(engine::ToJson(*GameParams::Instance));
          }}},
        {"property",
         {1,
          [](const Options& o) {
              Property property(PropertyId::Damage, Arg(o, 0));
              Print(Json{{"Value", property.Value},
                         {"ValueInt", property.ValueInt},
                         {"Min", property.Min},
                         {"Max", property.Max},
                         {"Duration", property.Duration},
                         {"Element", static_cast<int>(property.Element)},
                         {"Percentage", property.Percentage}});
          }}},
        {"storage-key", {1, [](const Options& o) { Print(SecureStorage::EncodeKey(Arg(o, 0))); }}},
        {"storage-encode", {1, [](const Options& o) { Print(SecureStorage::EncodeValue(Arg(o, 0))); }}},
        {"storage-decode", {1, [](const Options& o) { Print(SecureStorage::DecodeValue(Arg(o, 0))); }}},
        {"prefs-set",
         {2,
          [](const Options& o) {
              UseDataFolder(o);
              SecureStorage::SetString(Arg(o, 0), Arg(o, 1));
          }}},
        {"prefs-get",
         {1,
          [](const Options& o) {
              UseDataFolder(o);
              auto value = SecureStorage::GetString(Arg(o, 0));
              Print(value ? Json(*value) : Json(nullptr));
          }}},
        {"hero-state",
         {1,
          [](const Options& o) {
              UseParams(o);
              auto text = engine::ReadFileText(Arg(o, 0));
              if (!text) throw std::runtime_error("Cannot read " + Arg(o, 0));
              std::shared_ptr<Hero> hero;
              try {
                  hero = std::make_shared<Hero>(engine::ReadJsonText<Hero>(*text));
              } catch (const std::exception& error) {
                  throw std::runtime_error(Arg(o, 0) + ": " + error.what());
              }
              Profile::LoadHero(hero);
              hero->UpdateState(0, true);
              Print(engine::ToJson(*hero->State));
          }}},
        {"skill-price",
         {2,
          [](const Options& o) {
              UseParams(o);
              Print(SkillInfo::GetExpPrice(Extensions::ToEnum<SkillId>(Arg(o, 0)), IntArg(o, 1)));
          }}},
        {"profile",
         {0,
          [](const Options& o) {
              UseParams(o);
              UseDataFolder(o);
              Print(engine::ToJson(*Profile::Load()));
          }}},
    };
    return commands;
}

Options ParseOptions(int argc, char** argv, std::string& command) {
    Options options;
    int i = 1;
    auto value = [&](const char* flag) -> std::string {
        if (i + 1 >= argc) throw UsageError(std::string(flag) + " needs a value");
        return argv[++i];
    };
    for (; i < argc && std::string(argv[i]).starts_with("--"); ++i) {
        std::string flag = argv[i];
        if (flag == "--params") {
            options.ParamsFile = value("--params");
        } else if (flag == "--data-dir") {
            options.DataDir = value("--data-dir");
        } else if (flag == "--seed") {
            auto seed = ParseInt(value("--seed"));
            if (!seed) throw UsageError("--seed needs an integer");
            engine::Random::InitState(static_cast<std::uint32_t>(*seed));
            engine::CryptoRandom::Seed(static_cast<std::uint64_t>(*seed));
        } else {
            throw UsageError("unknown option " + flag);
        }
    }
    if (i >= argc) throw UsageError("no command");
    command = argv[i++];
    for (; i < argc; ++i) options.Args.emplace_back(argv[i]);
    return options;
}

}  // namespace

int main(int argc, char** argv) {
    engine::StderrLogListener logToStderr;
    try {
        std::string name;
        auto options = ParseOptions(argc, argv, name);
        auto command = Commands().find(name);
        if (command == Commands().end()) throw UsageError("unknown command " + name);
        if (options.Args.size() != command->second.Arguments)
            throw UsageError(name + " takes " + std::to_string(command->second.Arguments) + " argument(s)");
        command->second.Run(options);
        return 0;
    } catch (const UsageError& error) {
        std::cerr << "thornvale-tool: " << error.what() << '\n' << Usage << '\n';
        return 2;
    } catch (const std::exception& error) {
        std::cout.flush();
        std::cerr << error.what() << '\n';
        return 1;
    }
}
