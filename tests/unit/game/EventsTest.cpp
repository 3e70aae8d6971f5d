/*
 * Checks analytics events by the text they leave on disk. The fixture starts analytics on a
 * temporary folder, the tests call the static Events functions, and Lines() reads the sink's file
 * back as one JSON value per line. Start and Stop work on process-wide state rather than on a
 * fixture member, so SetUp and TearDown bracket each test with them.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Resources.h"
#include "engine/services/Analytics.h"
#include "game/RecordJson.h"
#include "game/enums/SkillId.h"
#include "game/service/Events.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

class EventsTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Analytics::Start(folder.Path(), ""); }
    void TearDown() override { engine::Analytics::Stop(); }

    // A file that cannot be read counts as empty text, so a test that logged nothing gets an empty
    // list.
    std::vector<engine::Json> Lines() const {
        std::vector<engine::Json> lines;
        std::istringstream text(engine::ReadFileText(folder.Path() / engine::AnalyticsFileSink::FileName).value_or(""));
        for (std::string line; std::getline(text, line);) lines.push_back(engine::Json::parse(line));
        return lines;
    }

    // Built before SetUp and destroyed after TearDown, so the folder outlives the analytics
    // session that writes into it.
    testsupport::TempDir folder;
};

TEST_F(EventsTest, EachEventIsOneLineWithTimeNameAndParametersInOrder) {
    Events::Event("LearnSkill", "Id", SkillId::Blocking, "Level", 0);
    Events::Event("CompleteLocation", "Location", "Forest", "Retries", std::nullopt);
    Events::Event("LocationVictory", "Location", "Forest");
    Events::Event("Quit");
    Events::Error("Item params missed: Sword9", "at Trader.Buy");
    Events::UnexpectedBehaviour("No target", "at Tap");
    Events::OpenURL("https://thornvale.test");
    Events::OpenWindow("Settings");

    auto lines = Lines();
    ASSERT_EQ(lines.size(), 8u);
    // regex_match needs the whole string to fit: three digits of milliseconds and a closing Z, so
    // an offset such as +02:00 fails.
    std::regex utc(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    for (const auto& line : lines) {
        EXPECT_TRUE(std::regex_match(line["Time"].get<std::string>(), utc)) << line.dump();
        EXPECT_EQ(line.size(), 3u);
    }
    // Compares dumped text, so the order of the parameters counts as well as their values.
    auto shown = [&](std::size_t i) { return lines[i]["Event"].get<std::string>() + lines[i]["Parameters"].dump(); };
    EXPECT_EQ(shown(0), R"(LearnSkill{"Id":"Blocking","Level":0})");
    // An empty optional is written as null; the parameter is not left out.
    EXPECT_EQ(shown(1), R"(CompleteLocation{"Location":"Forest","Retries":null})");
    EXPECT_EQ(shown(2), R"(LocationVictory{"Location":"Forest"})");
    EXPECT_EQ(shown(3), R"(Quit{})");
    EXPECT_EQ(shown(4), R"(Error{"Message":"Item params missed: Sword9","StackTrace":"at Trader.Buy"})");
    EXPECT_EQ(shown(5), R"(UnexpectedBehaviour{"Description":"No target","StackTrace":"at Tap"})");
    EXPECT_EQ(shown(6), R"(OpenURL{"URL":"https://thornvale.test"})");
    EXPECT_EQ(shown(7), R"(OpenWindow{"Name":"Settings"})");
}

TEST_F(EventsTest, EventsGoNowhereBeforeStartAndTheCollectorIsOffWithoutAnAddress) {
    EXPECT_EQ(engine::Analytics::Collector(), nullptr);
    // TearDown stops a second time, so Stop has to accept being called when nothing runs.
    engine::Analytics::Stop();
    Events::OpenWindow("Settings");
    EXPECT_TRUE(Lines().empty());
}

}  // namespace
}  // namespace thornvale
