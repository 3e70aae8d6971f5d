#include "game/common/Downloader.h"

#include <memory>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"

namespace thornvale {
namespace {

constexpr std::size_t MaxLoggedCharacters = 200;

std::string WithoutQuery(const std::string& url) { return url.substr(0, url.find_first_of("?#")); }

// The byte length of the UTF-8 sequence that starts with lead, or 0 when lead cannot start one.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

// Text for the log: at most MaxLoggedCharacters characters of a text body, or the byte count of a
// body that is not text (control characters other than line breaks and tabs, or not UTF-8).
std::string LoggedText(const std::string& body) {
    std::string shown;
    std::size_t characters = 0;
    for (std::size_t i = 0; i < body.size();) {
        auto lead = static_cast<unsigned char>(body[i]);
        std::size_t length = SequenceLength(lead);
        bool text = length > 0 && i + length <= body.size() &&
                    (lead >= 0x20 || lead == '\n' || lead == '\r' || lead == '\t') && lead != 0x7F;
        for (std::size_t k = 1; text && k < length; ++k)
            text = (static_cast<unsigned char>(body[i + k]) & 0xC0) == 0x80;
        if (!text) return "<" + std::to_string(body.size()) + " bytes>";
        if (characters < MaxLoggedCharacters) shown.append(body, i, length);
        ++characters;
        i += length;
    }
    if (characters > MaxLoggedCharacters) shown += "… (" + std::to_string(body.size()) + " bytes)";
    return Downloader::CleanupText(shown);
}

std::string FormText(const engine::HttpClient::Form& form) {
    std::string text;
    for (const auto& [name, value] : form) text += (text.empty() ? "" : "&") + name + "=" + value;
    return LoggedText(text);
}

}  // namespace

Downloader& Downloader::Instance() {
    if (auto* existing = _instance.Get()) return *existing;
    auto* scene = engine::SceneManager::Current();
    if (!scene) throw std::logic_error("Downloader: no scene is loaded.");
    auto& created = scene->CreateObject("Downloader").AddComponent<Downloader>();
    _instance = created;
    return created;
}

bool Downloader::Busy() {
    auto* existing = _instance.Get();
    return existing && existing->_running > 0;
}

void Downloader::Download(const std::string& url, Callback callback) {
    engine::Log::Info("Downloading: " + WithoutQuery(url));
    StartRoutine(Run(url, std::nullopt, std::move(callback)));
}

void Downloader::Download(const std::string& url, const engine::HttpClient::Form& form, Callback callback) {
    engine::Log::Info("downloading " + WithoutQuery(url) + " with post data " + FormText(form));
    StartRoutine(Run(url, form, std::move(callback)));
}

std::string Downloader::CleanupText(const std::string& text) {
    std::string clean;
    clean.reserve(text.size());
    for (char c : text) {
        if (c == '\n') clean += ' ';
        else if (c != '\t') clean += c;
    }
    return clean;
}

engine::Routine Downloader::Run(std::string url, std::optional<engine::HttpClient::Form> form, Callback callback) {
    ++_running;
    // Shared with the client's callback, which may outlive this routine when the scene goes first.
    auto finished = std::make_shared<std::optional<engine::HttpResponse>>();
    auto store = [finished](const engine::HttpResponse& response) { *finished = response; };
    if (form) engine::HttpClient::Instance().Post(url, *form, store);
    else engine::HttpClient::Instance().Get(url, store);
    // The frame keeps `finished` alive for as long as the scheduler can ask; a trivially copyable
    // capture also keeps clear of g++ 12's double destruction of captures in co_await operands.
    const auto* result = finished.get();
    co_await engine::Until([result] { return result->has_value(); });

    --_running;
    auto response = std::move(**finished);
    engine::Log::Info("Downloaded: " + WithoutQuery(url) + ", text = " + LoggedText(response.Body) +
                      ", error = " + response.Error);
    if (response.Ok()) OnNetworkReady.Invoke();
    if (callback) callback(response);
}

}  // namespace thornvale
