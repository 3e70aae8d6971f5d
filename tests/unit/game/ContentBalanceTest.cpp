// The built-in content against the balance test: no fight it flags as hopeless, too short or too
// long, and a main line that never gets easier for the hero it builds at each location.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "game/GameParams.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/RunState.h"
#include "game/service/BalanceTest.h"
#include "unit/support/LogCapture.h"

namespace thornvale {
namespace {

using ::testing::IsEmpty;

TEST(ContentBalance, TheBalanceTestFindsNoFaultAndTheMainLineGrowsHarder) {
    ResetRunState();
    HumanoidAppearanceTable::Initialize();
    testsupport::LogCapture log;
    BalanceTest::Run(GameParams::BuiltIn());

    std::vector<std::string> errors;
    std::map<int, float> difficulty;  // by the number of the main-line location
    const std::regex summary(R"(Info: Forest\.Main\.(\d+) >> Difficulty=([^,]+), Taps=\d+)");
    for (const auto& line : log.Lines) {
        if (line.starts_with("Error")) errors.push_back(line);
        std::smatch match;
        if (std::regex_match(line, match, summary)) difficulty[std::stoi(match[1])] = std::stof(match[2]);
    }
    EXPECT_THAT(errors, IsEmpty());
    ASSERT_EQ(difficulty.size(), 10u);
    float previous = 0;
    for (const auto& [number, value] : difficulty) {
        EXPECT_TRUE(std::isfinite(value)) << "Forest.Main." << number;
        EXPECT_GE(value, previous) << "Forest.Main." << number << " is easier than the location before it";
        previous = value;
    }
    ResetRunState();
}

}  // namespace
}  // namespace thornvale
