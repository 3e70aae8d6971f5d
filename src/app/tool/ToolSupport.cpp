#include "app/tool/ToolSupport.h"

#include <iostream>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/common/TextParsing.h"

namespace thornvale::tool {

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

void Print(const engine::Json& json) { std::cout << engine::DumpJson(json, 2) << '\n'; }

const std::string& Arg(const Options& options, std::size_t index) {
    if (index >= options.Args.size()) throw UsageError("missing argument");
    return options.Args[index];
}

int IntArg(const Options& options, std::size_t index) {
    auto value = ParseInt(Arg(options, index));
    if (!value) throw UsageError("not an integer: " + Arg(options, index));
    return *value;
}

}  // namespace thornvale::tool
