#pragma once
// Developer import of the creature sheet: downloads it, reads one base creature record per row and
// replaces the creature list of the balance container held by the GameParamsSync on the same object.
// A malformed sheet stops the import with an error naming the row and column; nothing is replaced.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "game/data/CreatureState.h"

namespace thornvale {

class GameParams;

class CreaturesSync : public engine::Component {
public:
    std::string TableId;
    std::string SheetId;
    bool RunTest = false;  // run the balance test after a successful import

    // Stops a running download and starts a new one.
    void Sync();
    void ParseSheet(const std::string& text);

    // The sheet's records in row order.
    static std::vector<CreatureStatePtr> ReadCreatures(std::string_view text);
    // Replaces the container's creature list with the sheet's, only once every row has been read.
    static void Import(std::string_view text, GameParams& params);
};

}  // namespace thornvale
