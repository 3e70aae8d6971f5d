#pragma once
// Runs web requests for the game as timed sequences of a scene object, so a download still running
// at a scene change is dropped with the scene and its callback never runs.
//
// The log names the address without its query string (which may carry tokens) and at most 200
// characters of the response text; a binary body is logged as its byte count.

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/net/HttpClient.h"

namespace thornvale {

class Downloader : public engine::Component {
public:
    using Callback = std::function<void(const engine::HttpResponse&)>;

    // Fired after every request that ended without an error.
    static inline engine::Event<> OnNetworkReady;

    // The existing downloader, or a new one on a new object "Downloader" of the current scene.
    // Throws std::logic_error when no scene is loaded.
    static Downloader& Instance();
    // A downloader exists and a request of it has not completed yet.
    static bool Busy();

    void Download(const std::string& url, Callback callback);
    void Download(const std::string& url, const engine::HttpClient::Form& form, Callback callback);

    // Newlines become spaces and tabs go: one log line per response.
    static std::string CleanupText(const std::string& text);

private:
    engine::Routine Run(std::string url, std::optional<engine::HttpClient::Form> form, Callback callback);

    static inline engine::Handle<Downloader> _instance;
    int _running = 0;
};

}  // namespace thornvale
