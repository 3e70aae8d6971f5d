/*
 * Holds one map of texts together with the source it came from. The first query, or the first
 * fetch to end, fills it from the preferences; a successful fetch then replaces it whole. Fetch
 * only starts a request, and Complete runs later from HttpClient's Poll, so no result arrives
 * unless that is called. Cached and fetched texts pass the same check in ParseValues, and one that
 * fails it leaves the map as it was.
 */
#include "engine/net/RemoteConfig.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Application.h"
#include "engine/core/BuildSettings.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "engine/net/HttpClient.h"

#if defined(__APPLE__)
#include <TargetConditionals.h>
#endif

namespace engine {
namespace {

constexpr const char* CacheKey = "RemoteConfig";

// The iOS test must stand before the plain Apple one, since __APPLE__ is defined on both. A system
// that matches no test reports Linux.
const char* BuildPlatform() {
#if defined(__ANDROID__)
    return "Android";
#elif defined(__APPLE__) && TARGET_OS_IPHONE
    return "iOS";
#elif defined(__APPLE__)
    return "macOS";
#elif defined(_WIN32)
    return "Windows";
#else
    return "Linux";
#endif
}

// The members of a configuration document; throws when it is not an object of texts.
std::map<std::string, std::string> ParseValues(const std::string& text) {
    auto json = ParseJson(text);
    if (!json.is_object()) throw std::runtime_error("the configuration is not a JSON object");
    std::map<std::string, std::string> values;
    for (const auto& [key, value] : json.items()) {
        // One wrong member rejects the whole document: {"a": "1", "b": 2} yields nothing, not even
        // "a".
        if (!value.is_string()) throw std::runtime_error("the value of \"" + key + "\" is not a text");
        values[key] = value.get<std::string>();
    }
    return values;
}

std::string WithQuery(std::string url, const RemoteConfig::Attributes& query) {
    // An address that already has a query is continued: "c" becomes "c?Version=1", while "c?x=1"
    // becomes "c?x=1&Version=1".
    char separator = url.find('?') == std::string::npos ? '?' : '&';
    for (const auto& [name, value] : query) {
        url += separator + HttpClient::Escape(name) + "=" + HttpClient::Escape(value);
        separator = '&';
    }
    return url;
}

}  // namespace

RemoteConfig& RemoteConfig::Instance() {
    // Never destroyed: listeners held by other statics leave it during the program's exit.
    static auto* config = new RemoteConfig;
    return *config;
}

RemoteConfig::RemoteConfig() : Platform(BuildPlatform()) {}

void RemoteConfig::Fetch(const Attributes& userAttributes, const Attributes& appAttributes) {
    // The second call's attributes are dropped; its caller hears of the running fetch's end
    // instead.
    if (_fetching) return;
    const auto& url = BuildSettings::Current().RemoteConfigUrl;
    // FetchCompleted does not fire on this path, so a caller must not wait for it.
    if (url.empty()) {
        Log::Info("Remote configuration: no address configured.");
        return;
    }
    Attributes query = appAttributes;
    query.emplace_back("Version", Application::Version);
    query.emplace_back("Platform", Platform);
    for (const auto& [name, value] : userAttributes) query.emplace_back("User." + name, value);
    _fetching = true;
    HttpClient::Instance().Get(WithQuery(url, query), Limits,
                               [this](const HttpResponse& response) { Complete(response.Body, response.Error); });
}

void RemoteConfig::Complete(const std::string& text, const std::string& error) {
    // Cleared before the event below, so that a listener may start the next fetch.
    _fetching = false;
    // Needed even after a success: otherwise the next query would load the cache over the new
    // values and turn the source from Server to Cached.
    LoadCache();
    FetchResult result;
    result.Error = error;
    if (result.Error.empty()) {
        try {
            // Parsed before it is stored, so a bad answer cannot replace a good cache.
            auto values = ParseValues(text);
            Prefs::Current().SetString(CacheKey, text);
            Prefs::Current().Flush();
            _values = std::move(values);
            _source = ConfigSource::Server;
            result.Status = FetchStatus::Succeeded;
        } catch (const std::exception& parseError) {
            result.Error = parseError.what();
        }
    }
    if (!result.Error.empty()) Log::Warning("Remote configuration not fetched: " + result.Error);
    // After a failure this is still the source of the values in use, so it can be Server from an
    // earlier fetch.
    result.Source = _source;
    FetchCompleted.Invoke(result);
}

ConfigSource RemoteConfig::Source() const {
    LoadCache();
    return _source;
}

bool RemoteConfig::HasKey(const std::string& key) const {
    LoadCache();
    return _values.contains(key);
}

// A key whose text is empty returns that empty text, not defaultValue.
std::string RemoteConfig::GetString(const std::string& key, const std::string& defaultValue) const {
    LoadCache();
    auto it = _values.find(key);
    return it == _values.end() ? defaultValue : it->second;
}

// The stored cache and a running fetch are left alone; that fetch still fills the map when it
// ends.
void RemoteConfig::Reset() {
    _loaded = false;
    _values.clear();
    _source = ConfigSource::Default;
}

void RemoteConfig::LoadCache() const {
    if (_loaded) return;
    // Set before reading, so a missing or broken cache is tried once and not at every query.
    _loaded = true;
    auto cached = Prefs::Current().GetString(CacheKey);
    if (!cached) return;
    try {
        _values = ParseValues(*cached);
        _source = ConfigSource::Cached;
    } catch (const std::exception& error) {
        Log::Warning(std::string("The cached remote configuration is ignored: ") + error.what());
    }
}

}  // namespace engine
