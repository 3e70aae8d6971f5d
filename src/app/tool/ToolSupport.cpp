/*
 * Prepares the global state a command runs against and reads its arguments. The chosen balance
 * container becomes current before the item overrides and the appearance table are set up after
 * it. A missing or malformed argument raises UsageError, which main turns into status 2, while a
 * bad parameter file raises a plain runtime_error and ends in status 1.
 */
#include "app/tool/ToolSupport.h"

#include <iostream>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/common/TextParsing.h"

namespace thornvale::tool {

void UseParams(const Options& options) {
    if (options.ParamsFile.empty()) {
        GameParams::Instance = GameParams::BuiltIn();
    } else {
        auto bytes = engine::ReadDataFile(options.ParamsFile);
        // Parsing errors get the file's path in front; the read above stays outside the try, so
        // its own errors pass through unchanged.
        try {
            GameParams::Instance = GameParams::FromFileBytes(bytes);
        } catch (const std::exception& error) {
            throw std::runtime_error(options.ParamsFile + ": " + error.what());
        }
    }
    Engine::OverrideItemParams();
    // What the game's start-up loads too, so the commands that make humanoids find it.
    HumanoidAppearanceTable::Initialize();
}

void UseDataFolder(const Options& options) {
    // The folder must be set before Prefs opens, because the store's path is read from it.
    if (!options.DataDir.empty()) engine::DataFolder::Set(options.DataDir);
    engine::Prefs::Open(engine::DataFolder::Path());
}

void Print(const engine::Json& json) { std::cout << engine::DumpJson(json, 2) << '\n'; }

engine::Json ItemsJson(const std::vector<ItemPtr>& items) {
    auto json = engine::Json::array();
    for (const auto& item : items) json.push_back(engine::ToJson(*item));
    return json;
}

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
