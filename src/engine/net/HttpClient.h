#pragma once
// HTTP requests that never block a frame: libcurl's multi interface, advanced by Poll once per
// frame on the main thread, which also runs the callbacks of finished requests there.
//
// Certificates are always verified. A request fails (Error is set) when it cannot connect in time,
// takes longer than the overall timeout, stalls (less than StallBytesPerSecond for StallSeconds),
// answers an HTTP error status (400 and up; the body still comes back, for the log), delivers a
// body shorter than its announced Content-Length, or a body larger than MaxBodyBytes.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {

struct HttpResponse {
    long Status = 0;
    std::string Body;
    std::string Error;
    bool Ok() const { return Error.empty(); }
};

class HttpClient {
public:
    using Callback = std::function<void(const HttpResponse&)>;
    using Form = std::vector<std::pair<std::string, std::string>>;

    // Read when a request starts; a change applies to the requests started after it.
    struct RequestSettings {
        long ConnectTimeoutMs = 15000;
        long TimeoutMs = 120000;
        long StallBytesPerSecond = 1;
        long StallSeconds = 20;
        // A balance file is far smaller; this keeps a hostile server from filling memory.
        std::size_t MaxBodyBytes = 64 * 1024 * 1024;
    };
    RequestSettings Settings;

    static HttpClient& Instance();

    void Get(const std::string& url, Callback done);
    // The form goes as application/x-www-form-urlencoded.
    void Post(const std::string& url, const Form& form, Callback done);

    // Advances every request; runs the callbacks of the finished ones, in the order they finished.
    // A callback that throws is logged and the others still run. Called once per frame.
    void Poll();
    // A request has started and its callback has not run yet.
    bool Busy() const;
    // Sleeps until a request has news or timeoutMs has passed: for programs without a frame loop.
    void Wait(int timeoutMs);

    // For the command line: starts a GET and polls until it is done.
    static HttpResponse GetBlocking(const std::string& url);

    // Percent-encodes text for a query string or form.
    static std::string Escape(const std::string& text);

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct Transfer;

    HttpClient();
    ~HttpClient();
    void Start(std::unique_ptr<Transfer> transfer);

    void* _multi;  // CURLM, kept out of this header
    std::vector<std::unique_ptr<Transfer>> _transfers;
};

}  // namespace engine
