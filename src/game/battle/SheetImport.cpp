/*
 * Fetches a sheet as CSV text and finds the balance data an importer should fill. Download builds
 * the address, sends the request, yields until the answer is in and then hands the body to the
 * caller's parser, so parsing runs inside the routine.
 */
#include "game/battle/SheetImport.h"

#include <optional>
#include <stdexcept>

#include "engine/core/BuildSettings.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/net/HttpClient.h"
#include "game/GameParams.h"
#include "game/GameParamsSync.h"

namespace thornvale {

std::string SheetImport::Url(const std::string& tableId, const std::string& sheetId) {
    const auto& host = engine::BuildSettings::Current().SpreadsheetHost;
    if (host.empty()) throw std::runtime_error("No spreadsheet host is configured (SpreadsheetHost).");
    return host + "/spreadsheets/d/" + tableId + "/export?format=csv&gid=" + sheetId;
}

// The parameters are taken by value because the routine outlives the call that made it; references
// to the caller's strings could dangle after the first wait.
engine::Routine SheetImport::Download(std::string tableId, std::string sheetId,
                                      std::function<void(const std::string&)> parse) {
    auto url = Url(tableId, sheetId);
    // Shared with the callback: a stopped routine's frame is gone when the request finishes.
    auto response = std::make_shared<std::optional<engine::HttpResponse>>();
    engine::HttpClient::Instance().Get(url, [response](const engine::HttpResponse& r) { *response = r; });
    co_await engine::Until([pending = response.get()] { return pending->has_value(); });
    if (!(*response)->Ok()) throw std::runtime_error((*response)->Error);
    engine::Log::Info("Downloaded: " + url);
    parse((*response)->Body);
}

std::shared_ptr<GameParams> SheetImport::TargetParams(const engine::Component& importer) {
    auto* sync = importer.GetGameObject().GetComponent<GameParamsSync>();
    if (!sync)
        throw std::runtime_error("A sheet import needs a GameParamsSync on '" + importer.GetGameObject().Name + "'.");
    // The new container is stored on the sync, so a second call for the same object returns the
    // same one.
    if (!sync->GameParams) sync->GameParams = GameParams::BuiltIn();
    return sync->GameParams;
}

}  // namespace thornvale
