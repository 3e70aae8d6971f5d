/*
 * Works out the mode's data and pictures folders from the engine's data folder, reading its path
 * anew on each call.
 */
#include "dressup/DressupFolder.h"

#include <cstdlib>

#include "engine/core/DataFolder.h"

namespace thornvale::dressup {

std::filesystem::path DressupFolder::DefaultData() {
    // For example, a game folder /data/thornvale gives /data/thornvale-dressup.
    return engine::DataFolder::Path().parent_path() / "thornvale-dressup";
}

std::filesystem::path DressupFolder::Pictures() {
    if (!_explicitData)
        if (const char* xdg = std::getenv("XDG_PICTURES_DIR"); xdg && std::filesystem::path(xdg).is_absolute())
            return xdg;
    return engine::DataFolder::Path() / "Pictures";
}

void DressupFolder::SetExplicitData(bool explicitData) { _explicitData = explicitData; }

}  // namespace thornvale::dressup
