/*
 * Loads the humanoid appearance pools from their JSON asset into one shared table.
 */
#include "game/HumanoidAppearanceTable.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/RecordJson.h"

namespace thornvale {

std::shared_ptr<HumanoidAppearanceTable> HumanoidAppearanceTable::Instance;

void HumanoidAppearanceTable::Initialize() {
    try {
        if (auto text = engine::Resources::LoadText("Humanoids.json"))
            Instance = std::make_shared<HumanoidAppearanceTable>(engine::ReadJsonText<HumanoidAppearanceTable>(*text));
        else engine::Log::Error("Humanoids.json not found in " + engine::Resources::Root().string());
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("Humanoids.json: ") + error.what());
    }
    // Load errors are only logged above. A table from an earlier call survives a failed reload, so
    // this throws only when there is none at all.
    if (!Instance) throw std::runtime_error("Instance == null");
}

}  // namespace thornvale
