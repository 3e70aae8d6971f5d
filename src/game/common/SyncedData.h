#pragma once
// One data item kept in step with a server: the remote configuration names its address and a version
// stamp; when the stamp differs from the one of the copy on the device, the item is downloaded once
// per run and cached with its stamp. Two variants: a text copy in the preferences store, or a file.
//
// The preferences keys are digests (SecureStorage::EncodeKey) written straight into the store, with
// plain text values:
//   text variant (id):       copy under digest(id), stamp under digest(digest(id));
//   file variant (id, path): copy in the file at path, stamp under digest(path), so another data
//                            folder leaves the game without a recognised cache.
//
// A download is kept only when Verify accepts it; the file copy is replaced atomically, and the
// stamp is stored after the copy, so a failure at any point leaves the old copy and stamp (and the
// next run tries again). Held by a std::shared_ptr: downloads and remote-configuration listeners
// refer to it weakly. Main thread only.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <cstdint>

namespace thornvale {

class SyncedData : public std::enable_shared_from_this<SyncedData> {
public:
    using Callback = std::function<void()>;

    std::string Id;
    // The stamp of the cached copy; none when nothing is cached.
    std::optional<std::string> Timestamp;
    // A cached copy and its stamp existed when this was constructed.
    bool Cached = false;
    // Throws when a downloaded body must not be kept (its message is logged as a warning).
    std::function<void(std::string_view body)> Verify;

    explicit SyncedData(std::string id);
    SyncedData(std::string id, std::string path);
    ~SyncedData();
    SyncedData(const SyncedData&) = delete;
    SyncedData& operator=(const SyncedData&) = delete;

    // On every completed fetch whose configuration came from the server and holds both keys: Sync
    // with the url and stamp it names.
    void Subscribe(const std::string& urlKey, const std::string& timestampKey, Callback callback);
    // The file of the file variant; empty for the text variant.
    const std::string& Path() const { return _dataPath; }
    // The text copy, else the content of the file copy; none when absent or empty.
    std::optional<std::string> Read() const;
    // The content of the file copy; none when absent. Throws when it cannot be read or is bigger
    // than engine::MaxDataFileSize.
    std::optional<std::string> ReadBytes() const;
    // Downloads url once per run when stamp is new and not empty; on success stores the copy and
    // the stamp, then calls callback.
    void Sync(const std::string& url, const std::string& stamp, Callback callback);
    // Drops the stored stamp (the copy turned out unreadable), so the next new or equal stamp of the
    // server downloads again.
    void Forget();

private:
    void Store(const std::string& stamp, const std::string& body, const Callback& callback);

    std::string _dataKey;
    std::string _timestampKey;
    std::string _dataPath;
    bool _synced = false;
    std::optional<std::uint64_t> _subscription;
};

}  // namespace thornvale
