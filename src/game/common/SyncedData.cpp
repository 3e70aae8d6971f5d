/*
 * Keeps a local copy of one server item up to date. The constructor picks up the stamp left by an
 * earlier run, Subscribe waits for a configuration fetch and passes its url and stamp to Sync, and
 * Sync hands a downloaded body to Store, which checks and saves it. Read returns whatever copy is
 * on the device, whether or not a sync has run. The callbacks hold weak_from_this, so a
 * std::shared_ptr must already own the object when Subscribe or Sync is called; otherwise they
 * find nothing and do nothing.
 */
#include "game/common/SyncedData.h"

#include <exception>
#include <filesystem>

#include "engine/core/AtomicFile.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "engine/net/RemoteConfig.h"
#include "game/common/Downloader.h"
#include "game/common/SecureStorage.h"

namespace thornvale {

SyncedData::SyncedData(std::string id) : Id(std::move(id)) {
    _dataKey = SecureStorage::EncodeKey(Id);
    _timestampKey = SecureStorage::EncodeKey(_dataKey);
    auto& prefs = engine::Prefs::Current();
    // Both keys are needed: a stamp without its copy would make Sync skip the download and leave
    // Read with nothing.
    if (prefs.HasKey(_timestampKey) && prefs.HasKey(_dataKey)) {
        Timestamp = prefs.GetString(_timestampKey);
        Cached = true;
    }
}

// Leaves _dataKey empty, which sends Read to the file.
SyncedData::SyncedData(std::string id, std::string path) : Id(std::move(id)), _dataPath(std::move(path)) {
    _timestampKey = SecureStorage::EncodeKey(_dataPath);
    auto& prefs = engine::Prefs::Current();
    std::error_code error;
    // With the error_code overload a file system error counts as no cache instead of throwing.
    if (prefs.HasKey(_timestampKey) && std::filesystem::is_regular_file(_dataPath, error)) {
        Timestamp = prefs.GetString(_timestampKey);
        Cached = true;
    }
}

SyncedData::~SyncedData() {
    if (_subscription) engine::RemoteConfig::Instance().FetchCompleted.RemoveListener(*_subscription);
}

void SyncedData::Subscribe(const std::string& urlKey, const std::string& timestampKey, Callback callback) {
    // A second call replaces the first listener, so one fetch never reaches Sync twice.
    if (_subscription) engine::RemoteConfig::Instance().FetchCompleted.RemoveListener(*_subscription);
    std::weak_ptr<SyncedData> self = weak_from_this();
    _subscription = engine::RemoteConfig::Instance().FetchCompleted.AddListener(
        [self, urlKey, timestampKey, callback](const engine::RemoteConfig::FetchResult& result) {
            auto data = self.lock();
            const auto& config = engine::RemoteConfig::Instance();
            if (!data || result.Source != engine::ConfigSource::Server) return;
            if (!config.HasKey(urlKey) || !config.HasKey(timestampKey)) return;
            data->Sync(config.GetString(urlKey), config.GetString(timestampKey), callback);
        });
}

std::optional<std::string> SyncedData::Read() const {
    std::optional<std::string> text;
    // A text item without a stored copy falls through to ReadBytes, which gives none because its
    // path is empty.
    if (!_dataKey.empty() && engine::Prefs::Current().HasKey(_dataKey))
        text = engine::Prefs::Current().GetString(_dataKey);
    else text = ReadBytes();
    if (text && text->empty()) return std::nullopt;
    return text;
}

std::optional<std::string> SyncedData::ReadBytes() const {
    std::error_code error;
    if (_dataPath.empty() || !std::filesystem::is_regular_file(_dataPath, error)) return std::nullopt;
    return engine::ReadDataFile(_dataPath);
}

void SyncedData::Sync(const std::string& url, const std::string& stamp, Callback callback) {
    // An absent Timestamp equals no stamp, so an item without a cache passes this test.
    if (_synced || stamp.empty() || stamp == Timestamp) return;
    // One attempt per item and run, whatever its outcome.
    _synced = true;
    std::weak_ptr<SyncedData> self = weak_from_this();
    Downloader::Instance().Download(url, [self, stamp, callback](const engine::HttpResponse& response) {
        auto data = self.lock();
        if (!data) return;
        if (!response.Ok()) {
            engine::Log::Warning(response.Error);
            return;
        }
        data->Store(stamp, response.Body, callback);
    });
}

void SyncedData::Store(const std::string& stamp, const std::string& body, const Callback& callback) {
    auto& prefs = engine::Prefs::Current();
    // A throw from Verify or from the write leaves before the stamp is touched, so the old stamp
    // still describes the old copy.
    try {
        if (Verify) Verify(body);
        if (_dataPath.empty()) prefs.SetString(_dataKey, body);
        else engine::AtomicFile::Write(_dataPath, body);
    } catch (const std::exception& error) {
        engine::Log::Warning("The download of " + Id + " is not kept: " + error.what());
        return;
    }
    prefs.SetString(_timestampKey, stamp);
    prefs.Flush();
    Timestamp = stamp;
    if (callback) callback();
}

// Clears the stamp in memory too, since that is the one Sync compares; the copy itself stays
// readable.
void SyncedData::Forget() {
    engine::Prefs::Current().DeleteKey(_timestampKey);
    engine::Prefs::Current().Flush();
    Timestamp.reset();
}

}  // namespace thornvale
