#pragma once
// The remote-configuration client: a few text values that the game's operators change on a server
// without a new release (for the game, the address and version stamp of the balance file).
//
// The protocol is our own and deliberately small:
//
//   GET <RemoteConfigUrl>?Store=GooglePlay&Version=0.1.0&Platform=Android
//
// The query holds the application attributes the caller passes (the game sends Store=GooglePlay),
// then Version (the application's version) and Platform (Android, iOS, Linux, macOS, Windows); user
// attributes, when a caller has any, follow as User.<name>=<value>. All names and values are
// percent-encoded. The server answers 200 with a JSON object whose members are all texts:
//
//   {"GameParams.Url": "https://cdn.example.com/GameParams.bin", "GameParams.Timestamp": "2025-03-01.1"}
//
// Anything else (no connection, an error status, a body that is not such an object) is a failed
// fetch, and the configuration stays what it was. A successful fetch is "from the server" and is
// cached in the preferences store (key "RemoteConfig", flushed at once); a later run starts with the
// cached configuration and reports it as cached until its own fetch succeeds. With no address in the
// build settings nothing is fetched. Main thread only; requests go through HttpClient.

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Event.h"
#include "engine/net/HttpClient.h"

namespace engine {

enum class ConfigSource { Default, Cached, Server };
enum class FetchStatus { Succeeded, Failed };

class RemoteConfig {
public:
    using Attributes = std::vector<std::pair<std::string, std::string>>;

    struct FetchResult {
        // Where the configuration in use after this fetch came from.
        ConfigSource Source = ConfigSource::Default;
        FetchStatus Status = FetchStatus::Failed;
        std::string Error;
    };

    static RemoteConfig& Instance();

    // Fired on the main thread when a fetch ends, successful or not.
    Event<const FetchResult&> FetchCompleted;
    // Sent as the Platform attribute; the platform layer may name itself.
    std::string Platform;
    // A fetch runs at every scene start: a server that answers slowly fails it within ten seconds.
    HttpClient::RequestSettings Limits{.ConnectTimeoutMs = 5000,
                                       .TimeoutMs = 10000,
                                       .StallBytesPerSecond = 1,
                                       .StallSeconds = 10,
                                       .MaxBodyBytes = 1024 * 1024};

    // Starts a fetch from the build settings' RemoteConfigUrl; does nothing while one is running or
    // when no address is configured.
    void Fetch(const Attributes& userAttributes, const Attributes& appAttributes);
    bool Fetching() const { return _fetching; }

    // The configuration in use: the last fetched, else the cached one, else empty.
    ConfigSource Source() const;
    bool HasKey(const std::string& key) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = {}) const;

    // Forgets this run's configuration, so the next query reads the cache again, as a new run would.
    void Reset();

    RemoteConfig(const RemoteConfig&) = delete;
    RemoteConfig& operator=(const RemoteConfig&) = delete;

private:
    RemoteConfig();
    void LoadCache() const;
    void Complete(const std::string& text, const std::string& error);

    // Read lazily: the preferences store is opened after this object may first be reached.
    mutable bool _loaded = false;
    mutable std::map<std::string, std::string> _values;
    mutable ConfigSource _source = ConfigSource::Default;
    bool _fetching = false;
};

}  // namespace engine
