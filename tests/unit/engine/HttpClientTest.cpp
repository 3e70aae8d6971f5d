// The HTTP client against a scripted server on loopback: what each kind of answer turns into.

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <stdexcept>

#include "engine/net/HttpClient.h"
#include "unit/support/LogCapture.h"
#include "unit/support/ScriptedServer.h"

namespace engine {
namespace {

using Json = engine::Json;

// All tests share one client instance, so SetUp keeps a copy of its settings and TearDown puts
// them back: a test may tighten a limit without the next one inheriting it. The server is shared
// by the suite too, so a test that sends requests sets its own routes first.
class HttpClientTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { server = std::make_unique<testsupport::ScriptedServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    void SetUp() override { saved = client.Settings; }
    void TearDown() override { client.Settings = saved; }

    // Callbacks run inside Poll, so a test must call this before it looks at what its callbacks
    // stored. The loop polls once before it asks Busy, then waits in slices of 20 ms until nothing
    // is pending. A failed ASSERT leaves only this method: the calling test goes on to its own
    // checks.
    void Drain() {
        auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        for (client.Poll(); client.Busy(); client.Poll()) {
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "requests did not end";
            client.Wait(20);
        }
    }

    static inline std::unique_ptr<testsupport::ScriptedServer> server;
    HttpClient& client = HttpClient::Instance();
    HttpClient::RequestSettings saved;
};

TEST_F(HttpClientTest, EachKindOfAnswerGivesItsStatusBodyAndError) {
    struct Case {
        const char* Path;
        Json Answer;
        long Status;
        std::string Body;
        std::string Error;  // a part of the error text; empty: no error
    };
    // The rows are tuned to the limits set below. A body of 100 bytes passes the 64 allowed, the
    // cut-off one of 10 does not, and a stall of 3 seconds outlasts the single second of patience.
    const std::vector<Case> cases{
        {"/ok", {{"body", "hello"}}, 200, "hello", ""},
        {"/error-status",
         {{"status", 503}, {"body", "down for maintenance"}},
         503,
         "down for maintenance",
         "HTTP status 503"},
        {"/truncated", {{"body", "0123456789"}, {"length", 1000}}, 200, "0123456789", "partial file"},
        {"/stall", {{"body", "late"}, {"stall", 3}}, 200, "", "Timeout"},
        {"/too-large", {{"body", std::string(100, 'x')}}, 200, "", "larger than 64 bytes"},
    };
    Json routes = Json::object();
    for (const auto& c : cases) routes[c.Path] = Json::array({c.Answer});
    server->SetRoutes(routes);
    client.Settings.StallSeconds = 1;
    client.Settings.MaxBodyBytes = 64;

    // The callbacks hold this map by reference, so it must live until Drain has run them. Each
    // copies its path pointer, since the loop variable is gone by then.
    std::map<std::string, HttpResponse> responses;
    for (const auto& c : cases)
        client.Get(server->Url(c.Path), [&responses, path = c.Path](const HttpResponse& r) { responses[path] = r; });
    // Nothing is expected to listen on this port, so the connection itself fails and no HTTP
    // status ever arrives: that is the 0 checked at the end.
    client.Get("http://127.0.0.1:1/", [&responses](const HttpResponse& r) { responses["refused"] = r; });
    Drain();

    for (const auto& c : cases) {
        SCOPED_TRACE(c.Path);
        const auto& response = responses.at(c.Path);
        EXPECT_EQ(response.Status, c.Status);
        // A row with an empty Body leaves the body unchecked.
        if (!c.Body.empty()) {
            EXPECT_EQ(response.Body, c.Body);
        }
        // The status alone does not decide Ok: three rows pair a 200 with an error, because the
        // status line came in before the body failed.
        EXPECT_EQ(response.Ok(), c.Error.empty()) << response.Error;
        EXPECT_NE(response.Error.find(c.Error), std::string::npos) << response.Error;
    }
    EXPECT_FALSE(responses.at("refused").Ok());
    EXPECT_EQ(responses.at("refused").Status, 0);
}

TEST_F(HttpClientTest, PostSendsTheFormUrlEncoded) {
    server->SetRoutes({{"/echo", {{{"echo", true}}}}});
    HttpResponse echoed;
    client.Post(server->Url("/echo"), {{"a", "1"}, {"b", "x y&z"}}, [&](const HttpResponse& r) { echoed = r; });
    Drain();
    EXPECT_TRUE(echoed.Ok()) << echoed.Error;
    // A space becomes %20, not a plus sign, and the ampersand inside the value becomes %26, or it
    // would start a new pair.
    EXPECT_EQ(echoed.Body, "a=1&b=x%20y%26z");
    EXPECT_EQ(server->TakeRequests().back(), "POST /echo");
}

// An exception that left Poll would leave Drain as well and end the test before its checks, so
// reaching them already shows that the client caught it.
TEST_F(HttpClientTest, AThrowingCallbackIsLoggedAndTheOthersStillRun) {
    server->SetRoutes({{"/ok", {{{"body", "fine"}}}}});
    testsupport::LogCapture log;
    bool secondRan = false;
    client.Get(server->Url("/ok"), [](const HttpResponse&) { throw std::runtime_error("boom"); });
    client.Get(server->Url("/ok"), [&](const HttpResponse&) { secondRan = true; });
    Drain();
    EXPECT_TRUE(secondRan);
    EXPECT_TRUE(log.Has("Error: boom"));
}

TEST_F(HttpClientTest, ARefusedAddressFailsAtTheNextPollWithoutARequest) {
    server->SetRoutes({{"/ok", {{{"body", "fine"}}}}});
    std::vector<HttpResponse> responses;
    // A check of how the address text begins would take the first two for loopback. In the first
    // the host name goes on after the digits; in the second "localhost" is only the user part
    // before the @.
    for (const auto& url : {"http://127.0.0.1.evil.com/", "http://localhost@evil.com/", "ftp://127.0.0.1/"})
        client.Get(url, [&](const HttpResponse& r) { responses.push_back(r); });
    client.Post("http://cdn.example.com/collect", {{"a", "1"}}, [&](const HttpResponse& r) { responses.push_back(r); });
    // A refusal is queued like any other result: the client counts as busy, and the callback waits
    // for Poll instead of running inside Get or Post.
    EXPECT_TRUE(client.Busy());
    EXPECT_TRUE(responses.empty()) << "callbacks run in Poll only";
    Drain();
    ASSERT_EQ(responses.size(), 4u);
    for (const auto& response : responses) {
        EXPECT_TRUE(response.Error.starts_with("refused address: ")) << response.Error;
        EXPECT_EQ(response.Status, 0);
    }
}

TEST_F(HttpClientTest, ARedirectIsNotFollowedToPlainHttp) {
    // Were it followed, an https server (or whoever took its name) could send the client to plain
    // http anywhere; here the allowed loopback address stands in for the https one.
    server->SetRoutes({{"/moved", {{{"status", 302}, {"headers", {{"Location", server->Url("/ok")}}}}}},
                       {"/ok", {{{"body", "fine"}}}}});
    // Takes out what earlier tests left in the request list, since the last check compares the
    // whole list; a followed redirect would show there as a second entry.
    server->TakeRequests();
    HttpResponse moved;
    client.Get(server->Url("/moved"), [&](const HttpResponse& r) { moved = r; });
    Drain();
    EXPECT_FALSE(moved.Ok());
    EXPECT_EQ(server->TakeRequests(), std::vector<std::string>{"GET /moved"});
}

TEST_F(HttpClientTest, ARequestGoesUnderOneKilobyteASecondForTooLongIsAborted) {
    // 20 bytes a second passes a check of one byte a second, as the client once had.
    server->SetRoutes({{"/drip", {{{"body", std::string(60, 'x')}, {"drip", 0.05}}}}});
    // At 0.05 seconds a byte the 60 bytes need about 3 seconds, so with this limit the abort comes
    // well before the body could complete.
    client.Settings.StallSeconds = 1;
    HttpResponse dripped;
    client.Get(server->Url("/drip"), [&](const HttpResponse& r) { dripped = r; });
    Drain();
    EXPECT_FALSE(dripped.Ok());
    EXPECT_NE(dripped.Error.find("Timeout"), std::string::npos) << dripped.Error;
}

TEST_F(HttpClientTest, TheDefaultLimitsBoundADownloadToAMinute) {
    // A fresh object, not the client's own settings, so the declared defaults are what is
    // compared.
    HttpClient::RequestSettings limits;
    EXPECT_EQ(limits.ConnectTimeoutMs, 5000);
    EXPECT_EQ(limits.TimeoutMs, 60000);
    EXPECT_EQ(limits.StallBytesPerSecond, 1024);
    EXPECT_EQ(limits.StallSeconds, 10);
}

TEST_F(HttpClientTest, GetBlockingReturnsTheFinishedResponse) {
    server->SetRoutes({{"/ok", {{{"body", "done"}}}}});
    auto response = HttpClient::GetBlocking(server->Url("/ok"));
    EXPECT_TRUE(response.Ok());
    EXPECT_EQ(response.Body, "done");
    EXPECT_FALSE(client.Busy());
}

}  // namespace
}  // namespace engine
