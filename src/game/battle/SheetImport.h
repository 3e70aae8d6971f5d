#pragma once
// What both sheet importers share: the download of a sheet's CSV export from the spreadsheet host
// of the build settings, waited for without blocking a frame, and the balance container they fill,
// the one of the GameParamsSync on the importer's own object.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

namespace thornvale {

class GameParams;

class SheetImport {
public:
    static std::string Url(const std::string& tableId, const std::string& sheetId);
    // A request error ends the routine with that error text; nothing is parsed.
    static engine::Routine Download(std::string tableId, std::string sheetId,
                                    std::function<void(const std::string&)> parse);
    // The container of the GameParamsSync beside the importer; a sync without its own container
    // gets a copy of the built-in one, so that what is imported can be serialised.
    static std::shared_ptr<GameParams> TargetParams(const engine::Component& importer);
};

}  // namespace thornvale
