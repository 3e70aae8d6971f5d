#pragma once
// HTTP requests that never block a frame: libcurl's multi interface, advanced by Poll once per
// frame on the main thread, which also runs the callbacks of finished requests there.
//
// Only https addresses are fetched, and plain http on loopback (WebAddress); a refused address fails
// like any other request, at the next Poll, and redirects go to https only. Certificates are always
// verified. A request fails (Error is set) when it cannot connect in time,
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

    // The limits of one request. The defaults bound a download of the balance file: a slow or
    // hostile server holds it for a minute at most, and one that drips bytes for ten seconds.
    struct RequestSettings {
        long ConnectTimeoutMs = 5000;
        long TimeoutMs = 60000;
        long StallBytesPerSecond = 1024;
        long StallSeconds = 10;
        // A balance file is far smaller; this keeps a hostile server from filling memory.
        std::size_t MaxBodyBytes = 64 * 1024 * 1024;
    };
    // For the requests that name no limits of their own; read when a request starts.
    RequestSettings Settings;

    static HttpClient& Instance();

    void Get(const std::string& url, Callback done);
    void Get(const std::string& url, const RequestSettings& settings, Callback done);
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
    void Start(std::unique_ptr<Transfer> transfer, const RequestSettings& settings);

    void* _multi;  // CURLM, kept out of this header
    std::vector<std::unique_ptr<Transfer>> _transfers;
    // Refused before they started; answered at the next Poll, as callbacks always are.
    std::vector<std::pair<std::unique_ptr<Transfer>, std::string>> _refused;
};

}  // namespace engine
