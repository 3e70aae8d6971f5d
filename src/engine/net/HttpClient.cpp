/*
 * Carries each request from Get or Post through Start to Poll, which ends it with its callback.
 * Start puts a transfer into _refused, or hands its easy handle to the shared multi handle and
 * keeps it in _transfers. Poll gathers the ended ones of both lists into a local list before it
 * runs a callback. Transfers advance only inside Poll, so a program that stops calling it gets no
 * answers; Wait merely sleeps.
 */
#include "engine/net/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/core/Application.h"
#include "engine/core/LogException.h"
#include "engine/net/WebAddress.h"

namespace engine {

namespace {

CURLM* Multi(void* multi) { return static_cast<CURLM*>(multi); }

}  // namespace

// curl keeps raw pointers into this object (the write target, the error buffer, the form text), so
// it must stay at one address while its handle is in use. The lists hold it by unique_ptr: when
// they grow, the pointer moves and the object does not.
struct HttpClient::Transfer {
    CURL* Easy = curl_easy_init();
    std::string Url;
    bool IsPost = false;
    std::string PostFields;
    Callback Done;
    std::string Body;
    std::size_t MaxBody = 0;
    bool TooLarge = false;
    char ErrorBuffer[CURL_ERROR_SIZE] = {};

    ~Transfer() { curl_easy_cleanup(Easy); }

    // Runs once for each chunk of the body. The size is tested before the append, so Body never
    // exceeds MaxBody: with a limit of 10 and 8 bytes held, a chunk of 2 is taken and a chunk of 3
    // ends the transfer.
    static std::size_t Write(char* data, std::size_t size, std::size_t count, void* user) {
        auto& transfer = *static_cast<Transfer*>(user);
        std::size_t bytes = size * count;
        if (transfer.Body.size() + bytes > transfer.MaxBody) {
            transfer.TooLarge = true;
            return 0;  // curl ends the transfer with CURLE_WRITE_ERROR
        }
        transfer.Body.append(data, bytes);
        return bytes;
    }

    // TooLarge is tested first because curl knows only that the write failed, and its own text
    // would hide the reason.
    std::string ErrorText(CURLcode result) const {
        if (TooLarge) return "the response is larger than " + std::to_string(MaxBody) + " bytes";
        std::string text = curl_easy_strerror(result);
        if (ErrorBuffer[0]) text += ": " + std::string(ErrorBuffer);
        return text;
    }
};

HttpClient& HttpClient::Instance() {
    static HttpClient client;
    return client;
}

HttpClient::HttpClient() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
    _multi = curl_multi_init();
}

HttpClient::~HttpClient() {
    // An easy handle has to leave the multi handle before ~Transfer cleans it up, and the multi
    // handle goes after them. Requests still running are dropped without their callbacks.
    for (auto& transfer : _transfers) curl_multi_remove_handle(Multi(_multi), transfer->Easy);
    _transfers.clear();
    curl_multi_cleanup(Multi(_multi));
    curl_global_cleanup();
}

void HttpClient::Get(const std::string& url, Callback done) { Get(url, Settings, std::move(done)); }

void HttpClient::Get(const std::string& url, const RequestSettings& settings, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Url = url;
    transfer->Done = std::move(done);
    Start(std::move(transfer), settings);
}

void HttpClient::Post(const std::string& url, const Form& form, Callback done) {
    auto transfer = std::make_unique<Transfer>();
    transfer->Url = url;
    transfer->Done = std::move(done);
    transfer->IsPost = true;
    // Escaping both sides keeps an '&' or '=' inside a value from being read as a separator: a =
    // "1 2" and b = "x&y" become a=1%202&b=x%26y.
    for (const auto& [name, value] : form) {
        if (!transfer->PostFields.empty()) transfer->PostFields += '&';
        transfer->PostFields += Escape(name) + "=" + Escape(value);
    }
    Start(std::move(transfer), Settings);
}

void HttpClient::Start(std::unique_ptr<Transfer> transfer, const RequestSettings& settings) {
    // The refusal is queued and not reported here, so a callback never runs inside Get or Post,
    // before the caller has finished its own set-up.
    if (auto refusal = WebAddress::Refusal(transfer->Url); !refusal.empty()) {
        _refused.emplace_back(std::move(transfer), "refused address: " + refusal);
        return;
    }
    CURL* easy = transfer->Easy;
    transfer->MaxBody = settings.MaxBodyBytes;
    curl_easy_setopt(easy, CURLOPT_URL, transfer->Url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect is not checked by WebAddress, so it may not leave https.
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    // A sixth redirect ends the request with an error, which also breaks redirect loops.
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, 5L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    // Keeps curl from using signals, which belong to the whole process, for its timeouts.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, settings.ConnectTimeoutMs);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, settings.TimeoutMs);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, settings.StallBytesPerSecond);
    curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, settings.StallSeconds);
    // curl copies this string, so the temporary may die at the end of the line.
    curl_easy_setopt(easy, CURLOPT_USERAGENT, ("Thornvale/" + Application::Version).c_str());
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer->ErrorBuffer);
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Write);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, transfer.get());
    if (transfer->IsPost) {
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(transfer->PostFields.size()));
        // Unlike the other texts, this one is not copied by curl; PostFields must stay unchanged
        // until the transfer ends. Setting it also turns the request into a POST, even with an
        // empty form.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDS, transfer->PostFields.c_str());
    }
    curl_multi_add_handle(Multi(_multi), easy);
    _transfers.push_back(std::move(transfer));
}

void HttpClient::Poll() {
    std::vector<std::pair<std::unique_ptr<Transfer>, HttpResponse>> finished;
    for (auto& [transfer, error] : _refused) {
        HttpResponse response;
        response.Error = std::move(error);
        finished.emplace_back(std::move(transfer), std::move(response));
    }
    _refused.clear();
    int running = 0;
    // Does what can be done without waiting and returns, so a transfer usually needs many calls.
    if (!_transfers.empty()) curl_multi_perform(Multi(_multi), &running);

    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(Multi(_multi), &queued)) {
        if (message->msg != CURLMSG_DONE) continue;
        auto it = std::find_if(_transfers.begin(), _transfers.end(),
                               [&](const auto& t) { return t->Easy == message->easy_handle; });
        if (it == _transfers.end()) continue;
        HttpResponse response;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &response.Status);
        CURLcode result = message->data.result;
        // A transport error wins over the status. A 404 that arrived whole is CURLE_OK to curl, so
        // it becomes an error only by the second test.
        if (result != CURLE_OK) response.Error = (*it)->ErrorText(result);
        else if (response.Status >= 400) response.Error = "HTTP status " + std::to_string(response.Status);
        response.Body = std::move((*it)->Body);
        // The message is not valid after this call, so the status and the result are read before
        // it.
        curl_multi_remove_handle(Multi(_multi), message->easy_handle);
        // The transfer is moved out before its emptied place is erased; it must outlive the loop
        // because its callback and address are used below.
        finished.emplace_back(std::move(*it), std::move(response));
        _transfers.erase(it);
    }
    // After the bookkeeping, so that a callback may start a new request.
    for (auto& [transfer, response] : finished) {
        try {
            transfer->Done(response);
        } catch (...) {
            LogException(std::current_exception(), "the callback of the request to " + transfer->Url);
        }
    }
}

bool HttpClient::Busy() const { return !_transfers.empty() || !_refused.empty(); }

void HttpClient::Wait(int timeoutMs) {
    // A refused request can be answered at once, so there is nothing to sleep for; the same holds
    // when no transfer runs.
    if (!_transfers.empty() && _refused.empty()) curl_multi_poll(Multi(_multi), nullptr, 0, timeoutMs, nullptr);
}

HttpResponse HttpClient::GetBlocking(const std::string& url) {
    auto& client = Instance();
    std::optional<HttpResponse> result;
    client.Get(url, [&result](const HttpResponse& response) { result = response; });
    // Polls before the first sleep, so a refused address returns without delay. The lambda's
    // reference to result stays valid because the loop ends only after the callback has filled it.
    // Callbacks of other requests that finish meanwhile run here too.
    for (client.Poll(); !result; client.Poll()) client.Wait(100);
    return *result;
}

std::string HttpClient::Escape(const std::string& text) {
    // The result is curl's memory, so it is copied and given back through curl_free. A null result
    // becomes an empty text.
    char* escaped = curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size()));
    std::string out = escaped ? escaped : "";
    curl_free(escaped);
    return out;
}

}  // namespace engine
