// The text variant of a synced item, and the rules that decide whether a stamp downloads at all.

#include "game/common/SecureStorage.h"
#include "game/common/SyncedData.h"
#include "unit/game/SyncFixture.h"
#include "unit/support/LogCapture.h"

namespace thornvale {
namespace {

// Syncs single text items against the scripted server of the fixture, without the game parameters
// that Run would load.
class SyncedDataTest : public SyncFixture {
protected:
    // Syncs the item in a scene of its own and runs frames until the download has ended.
    void SyncInScene(SyncedData& notice, const std::string& stamp, bool& called) {
        engine::SceneManager manager;
        InstallGame(manager);
        manager.Register("Empty", [](engine::Scene&) {});
        manager.LoadScene("Empty");
        manager.Frame(Step);
        // The callback writes to the caller's flag by reference, so the flag must live until the
        // download is over. The loop below waits for that.
        notice.Sync(server->Url("/notice"), stamp, [&called] { called = true; });
        // The number of rounds is limited, so a download that never ends shows up as failed
        // expectations instead of a test that hangs.
        for (int i = 0; i < 500 && (http().Busy() || Downloader::Busy()); ++i) {
            http().Wait(20);
            manager.Frame(Step);
        }
    }
};

TEST_F(SyncedDataTest, TheTextVariantKeepsItsCopyAndStampUnderDigestKeys) {
    server->SetRoutes({{"/notice", {{{"body", "Welcome back"}}}}});
    auto notice = std::make_shared<SyncedData>("Notice");
    EXPECT_FALSE(notice->Cached);
    bool called = false;
    SyncInScene(*notice, "5", called);
    EXPECT_TRUE(called);
    // The text lies under the digest of the item's name, and the stamp under the digest of that
    // digest, so both keys follow from the name alone.
    auto dataKey = SecureStorage::EncodeKey("Notice");
    EXPECT_EQ(engine::Prefs::Current().GetString(dataKey), "Welcome back");
    EXPECT_EQ(engine::Prefs::Current().GetString(SecureStorage::EncodeKey(dataKey)), "5");
    EXPECT_EQ(notice->Read(), "Welcome back");

    // Opening the store again drops what was held in memory, so the new item can know the copy and
    // stamp only from what was written to the data folder.
    NewRun();
    SyncedData later("Notice");
    EXPECT_TRUE(later.Cached);
    EXPECT_EQ(later.Timestamp, "5");
}

TEST_F(SyncedDataTest, AnEmptyOrEqualStampDownloadsNothing) {
    server->SetRoutes({{"/notice", {{{"body", "Welcome back"}}}}});
    auto notice = std::make_shared<SyncedData>("Notice");
    notice->Timestamp = "5";
    for (const char* stamp : {"", "5"}) {
        bool called = false;
        SyncInScene(*notice, stamp, called);
        EXPECT_FALSE(called) << stamp;
    }
    // The route would answer, so an empty request list proves that the stamp was turned down
    // before any request went out.
    EXPECT_TRUE(server->TakeRequests().empty());
}

TEST_F(SyncedDataTest, ATextThatTheStoreCannotHoldIsNotKept) {
    // The length is given because the data ends in a zero byte, at which a plain C string would
    // stop. The byte 0xff never occurs in UTF-8, so the store has to refuse this text.
    server->SetRoutes({{"/notice", {{{"file", server->WriteFile("binary", std::string("\xff\xfe\x00", 3))}}}}});
    auto notice = std::make_shared<SyncedData>("Notice");
    testsupport::LogCapture log;
    bool called = false;
    SyncInScene(*notice, "6", called);
    // A refused text leaves no stamp behind either. If "6" were remembered, the next sync with the
    // same stamp would count as equal and download nothing.
    EXPECT_FALSE(called);
    EXPECT_FALSE(notice->Timestamp);
    EXPECT_FALSE(notice->Read());
    EXPECT_TRUE(log.Has("Warning: The download of Notice is not kept: Preference value of \"" +
                        SecureStorage::EncodeKey("Notice") + "\" is not UTF-8 text"));
}

}  // namespace
}  // namespace thornvale
