/*
 * Drives the analytics collector by hand to check how it batches, sends and gives up. Events go in
 * through Add, Update decides whether a batch is due and hands it to the post function, and the
 * answer arrives later through a callback. Most tests pass in a fake post function that stores the
 * requests, so the test chooses when and how they end. The last one uses the real HttpClient.
 * Batch age is measured on the shared engine clock, which the fixture resets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Json.h"
#include "engine/core/Time.h"
#include "engine/net/HttpClient.h"
#include "engine/services/AnalyticsCollector.h"
#include "unit/support/LogCapture.h"

namespace engine {
namespace {

// Holds every request the collector makes; the test answers them.
struct FakeCollector {
    struct Request {
        std::string Url;
        HttpClient::Form Form;
        HttpClient::Callback Done;
    };
    std::vector<Request> Requests;

    // The returned function holds a pointer to this object, so the fake must outlive the
    // collector. It does in the tests: the fake is a fixture member and the collector a local of
    // the test body.
    AnalyticsCollector::Post Post() {
        return [this](const std::string& url, const HttpClient::Form& form, HttpClient::Callback done) {
            Requests.push_back({url, form, std::move(done)});
        };
    }
    void Answer(std::size_t index, std::string error = {}) {
        HttpResponse response;
        // An empty error stands for success with status 200; a failed connection has status 0 and
        // a text. The status is chosen before the error is moved away.
        response.Status = error.empty() ? 200 : 0;
        response.Error = std::move(error);
        Requests.at(index).Done(response);
    }
};

class AnalyticsCollectorTest : public ::testing::Test {
protected:
    // The clock is global, so it is reset on both sides to keep advanced time from leaking between
    // tests.
    AnalyticsCollectorTest() { Time::Reset(); }
    ~AnalyticsCollectorTest() override { Time::Reset(); }

    static AnalyticsEvent Numbered(int n) { return {"2025-01-01T00:00:00.000Z", "E" + std::to_string(n), {{"N", n}}}; }
    // The numbering starts at 0 again on each call, so events of different calls can be equal.
    void AddBatches(AnalyticsCollector& collector, int batches) {
        for (int i = 0; i < batches * static_cast<int>(AnalyticsCollector::BatchSize); ++i) collector.Add(Numbered(i));
    }

    FakeCollector fake;
    testsupport::LogCapture log;
};

TEST_F(AnalyticsCollectorTest, AFullBatchGoesAsOneFormPost) {
    AnalyticsCollector collector("https://collector.test/events", fake.Post());
    for (int i = 0; i < static_cast<int>(AnalyticsCollector::BatchSize) - 1; ++i) collector.Add(Numbered(i));
    collector.Update();
    EXPECT_TRUE(fake.Requests.empty());

    // Events 0 to 18 were one short of a batch of 20; this one completes it.
    collector.Add(Numbered(19));
    collector.Update();
    ASSERT_EQ(fake.Requests.size(), 1u);
    const auto& request = fake.Requests[0];
    EXPECT_EQ(request.Url, "https://collector.test/events");
    ASSERT_EQ(request.Form.size(), 2u);
    EXPECT_EQ(request.Form[0].first, "Version");
    EXPECT_EQ(request.Form[1].first, "Events");
    auto events = Json::parse(request.Form[1].second);
    ASSERT_EQ(events.size(), AnalyticsCollector::BatchSize);
    // Comparing the dumped text also pins the order of the keys and keeps N a number, not a
    // string.
    EXPECT_EQ(events[0].dump(), R"({"Time":"2025-01-01T00:00:00.000Z","Event":"E0","Parameters":{"N":0}})");
    EXPECT_EQ(events[19]["Event"], "E19");

    fake.Answer(0);
    EXPECT_EQ(collector.SentBatches(), 1u);
    EXPECT_EQ(collector.DroppedBatches(), 0u);
}

TEST_F(AnalyticsCollectorTest, APartBatchGoesWhenItsFirstEventIsOldEnough) {
    AnalyticsCollector collector("https://collector.test", fake.Post());
    collector.Add(Numbered(1));
    // The age counts from the first event of the batch. At the second Update the first event is
    // FlushSeconds old but the second only 0.5 s, and both go together.
    Time::Advance(AnalyticsCollector::FlushSeconds - 0.5f);
    collector.Add(Numbered(2));
    collector.Update();
    EXPECT_TRUE(fake.Requests.empty());
    Time::Advance(0.5f);
    collector.Update();
    ASSERT_EQ(fake.Requests.size(), 1u);
    EXPECT_EQ(Json::parse(fake.Requests[0].Form[1].second).size(), 2u);
}

TEST_F(AnalyticsCollectorTest, OneRequestAtATimeAndTheQueueIsBounded) {
    AnalyticsCollector collector("https://collector.test", fake.Post());
    AddBatches(collector, 1);
    collector.Update();
    ASSERT_EQ(fake.Requests.size(), 1u);
    EXPECT_TRUE(collector.Sending());

    // While the first request hangs, batches pile up to the bound and the oldest go.
    AddBatches(collector, static_cast<int>(AnalyticsCollector::MaxQueuedBatches) + 3);
    collector.Update();
    EXPECT_EQ(fake.Requests.size(), 1u);
    // The batch under way does not count towards the bound: of the MaxQueuedBatches + 3 added
    // behind it, three are dropped.
    EXPECT_EQ(collector.QueuedBatches(), AnalyticsCollector::MaxQueuedBatches);
    EXPECT_EQ(collector.DroppedBatches(), 3u);

    fake.Answer(0);
    collector.Update();
    // The answer frees the slot, and the next Update takes one batch off the queue.
    EXPECT_EQ(fake.Requests.size(), 2u);
    EXPECT_EQ(collector.QueuedBatches(), AnalyticsCollector::MaxQueuedBatches - 1);
}

TEST_F(AnalyticsCollectorTest, RefusedBatchesAreDroppedAndCountedWithOneWarningPerOutage) {
    AnalyticsCollector collector("https://collector.test", fake.Post());
    for (int i = 0; i < 3; ++i) {
        AddBatches(collector, 1);
        collector.Update();
        // The request just made is the last in the list. The first two rounds fail and the third
        // succeeds; a failed batch is not put back in the queue, which is why the counts end at 2
        // dropped, 1 sent, 0 queued.
        fake.Answer(fake.Requests.size() - 1, i < 2 ? "Could not connect" : "");
    }
    EXPECT_EQ(collector.DroppedBatches(), 2u);
    EXPECT_EQ(collector.SentBatches(), 1u);
    EXPECT_EQ(collector.QueuedBatches(), 0u);
    int warnings = 0;
    // A bool adds 0 or 1, so this counts matching lines: two failures in a row give one warning.
    for (const auto& line : log.Lines) warnings += line.starts_with("Warning: The analytics collector");
    EXPECT_EQ(warnings, 1);
}

TEST_F(AnalyticsCollectorTest, AnAnswerAfterTheCollectorIsGoneIsIgnored) {
    {
        AnalyticsCollector collector("https://collector.test", fake.Post());
        AddBatches(collector, 1);
        collector.Update();
    }
    // The stored callback outlives the collector, so it has to notice that before touching any
    // member. The empty log shows that the failure path did not run.
    fake.Answer(0, "Could not connect");
    EXPECT_TRUE(log.Lines.empty());
}

TEST_F(AnalyticsCollectorTest, NothingListeningCostsOneDroppedBatchAndNoWait) {
    AnalyticsCollector collector("http://127.0.0.1:1/events");
    AddBatches(collector, 1);
    collector.Update();
    // The request is under way, not done: the frame did not wait for it.
    EXPECT_TRUE(collector.Sending());
    auto& http = HttpClient::Instance();
    // Nothing but this loop moves the request on, and the bound on the rounds keeps a request that
    // never ends from hanging the test.
    for (int i = 0; i < 1000 && collector.Sending(); ++i) {
        http.Wait(20);
        http.Poll();
    }
    EXPECT_FALSE(collector.Sending());
    EXPECT_EQ(collector.DroppedBatches(), 1u);
    EXPECT_EQ(collector.SentBatches(), 0u);
}

}  // namespace
}  // namespace engine
