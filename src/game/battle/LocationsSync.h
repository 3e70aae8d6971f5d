#pragma once
// Developer import of the location sheet: downloads it, reads one location per row and replaces the
// location list of the balance container held by the GameParamsSync on the same object. A malformed
// sheet stops the import with an error naming the row and column; nothing is replaced.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/OrderedMap.h"
#include "game/data/ItemReward.h"
#include "game/data/Location.h"

namespace thornvale {

class GameParams;

class LocationsSync : public engine::Component {
public:
    using KeyValues = engine::OrderedMap<std::string, std::string>;

    std::string TableId;
    std::string SheetId;

    // Stops a running download and starts a new one.
    void Sync();
    void ParseSheet(const std::string& text);

    static std::vector<LocationPtr> ReadLocations(std::string_view text);
    // Replaces the container's location list with the sheet's, only once every row has been read.
    static void Import(std::string_view text, GameParams& params);

    // One reward per line: an item id, then "Count=5" or "Count=10-20" (1 without) and "Chance=30"
    // (100 without).
    static std::vector<ItemReward> ReadReward(const std::string& text);
    // Per line, the first word and the key=value words after it. An id twice is an error.
    static engine::OrderedMap<std::string, KeyValues> ParseSpaceSeparated(const std::string& text);
};

}  // namespace thornvale
