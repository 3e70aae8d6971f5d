// The damage calculator over arbitrary JSON, as a designer (or a typo) may hand it: the attacker,
// the target, the blow and the context of one document {"Attacker", "Target", "Action", "Context"}.
// Any input may be rejected with an exception; none may crash, and no state it prints may hold a
// number that is not finite.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <string_view>

#include "app/tool/BattleStage.h"
#include "game/Engine.h"
#include "game/GameParams.h"

namespace {

void CheckFinite(const engine::Json& json) {
    if (json.is_number_float() && !std::isfinite(json.get<double>())) std::abort();
    if (json.is_structured())
        for (const auto& member : json) CheckFinite(member);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool ready = [] {
        thornvale::GameParams::Instance = thornvale::GameParams::BuiltIn();
        thornvale::Engine::OverrideItemParams();
        return true;
    }();
    (void)ready;
    engine::Json result;
    try {
        auto input = engine::ParseJson(std::string_view(reinterpret_cast<const char*>(data), size));
        if (!input.is_object()) return 0;
        auto part = [&](const char* name) { return input.value(name, engine::Json::object()); };
        result =
            thornvale::tool::BattleStage::Resolve(part("Attacker"), part("Target"), part("Action"), part("Context"));
    } catch (const std::exception&) {
        return 0;
    }
    CheckFinite(result);
    return 0;
}
