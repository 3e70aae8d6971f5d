/*
 * Checks that the analytics file sink limits its file size by moving a full file aside, and that a
 * folder it cannot write to only costs a warning.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Resources.h"
#include "engine/services/AnalyticsFileSink.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace engine {
namespace {

TEST(AnalyticsFileSinkTest, APastTheLimitFileMovesAsideAndTheNewOneStartsEmpty) {
    testsupport::TempDir folder;
    AnalyticsFileSink sink(folder.Path());
    // One event fits the limit, but two pass it by at least 19 bytes before their other fields. So
    // the file with First moves aside before Second is written, and the small Third joins Second.
    std::string big(AnalyticsFileSink::MaxFileBytes / 2 + 10, 'x');
    sink.Add({"t", "First", {{"Text", big}}});
    sink.Add({"t", "Second", {{"Text", big}}});
    sink.Add({"t", "Third", {}});

    auto previous = ReadFileText(folder.Path() / AnalyticsFileSink::PreviousFileName);
    auto current = ReadFileText(sink.File());
    ASSERT_TRUE(previous && current);
    EXPECT_NE(previous->find("\"First\""), std::string::npos);
    EXPECT_EQ(previous->find("\"Second\""), std::string::npos);
    EXPECT_NE(current->find("\"Second\""), std::string::npos);
    EXPECT_NE(current->find("\"Third\""), std::string::npos);
}

TEST(AnalyticsFileSinkTest, AnUnwritableFolderCostsOneWarningAndNothingElse) {
    testsupport::TempDir folder;
    // A plain file where the folder should be makes writing fail whatever the user's permissions
    // are.
    std::ofstream(folder.Path() / "file") << "not a folder";
    testsupport::LogCapture log;
    AnalyticsFileSink sink(folder.Path() / "file");
    sink.Add({"t", "A", {}});
    sink.Add({"t", "B", {}});
    // Two failed events, one warning: the second failure stays silent.
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Lines[0].starts_with("Warning: Analytics events cannot be written"));
}

}  // namespace
}  // namespace engine
