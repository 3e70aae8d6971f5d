/*
 * Looks up element colours by enum name in a table read from a JSON asset on the first request.
 */
#include "game/data/ElementColors.h"

#include <map>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"

namespace thornvale {
namespace {

std::map<std::string, std::string> LoadTable() {
    std::map<std::string, std::string> table;
    try {
        auto text = engine::Resources::LoadText("ElementColors.json");
        if (!text) {
            engine::Log::Warning("Element colours missing: ElementColors.json");
            return table;
        }
        auto json = engine::ParseJson(*text);
        // If a value is not a string, the exception ends the loop, but the entries read before it
        // stay in the table.
        for (auto& [name, colour] : json.items()) table[name] = colour.get<std::string>();
    } catch (const std::exception& error) {
        engine::Log::Warning(std::string("Element colours unreadable: ") + error.what());
    }
    return table;
}

}  // namespace

std::string ElementColors::Hex(ElementId element) {
    // Loaded once: after a failed load the table stays empty, so each later call warns and returns
    // white.
    static const auto table = LoadTable();
    auto name = engine::EnumName(element);
    if (auto it = table.find(name); it != table.end()) return it->second;
    engine::Log::Warning("Element colour missed: " + name);
    return "FFFFFF";
}

}  // namespace thornvale
