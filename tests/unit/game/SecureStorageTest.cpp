/*
 * Checks that values survive a trip through preferences on disk and that their stored form stays
 * exact. A key is stored under the upper-case MD5 digest of its name, and a value as Base64 of its
 * UTF-8 text with the two characters of each pair swapped. Integers and date-times are texts on
 * top of that form, while a flag is the mere presence of its key. An absent key gives a default or
 * nullopt, but a present value that cannot be read throws.
 */
#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

#include "engine/core/Prefs.h"
#include "game/common/SecureStorage.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

using namespace std::chrono;

// MD5 of the five bytes "Profile" and of "profile" (printf Profile | md5sum), in upper case.
constexpr const char* ProfileDigest = "CCE99C598CFDB9773AB041D54C3D973A";
constexpr const char* LowerProfileDigest = "7D97481B1FE66F4B51DB90DA7E794D9F";
constexpr const char* Cyrillic = "Привет, Мир";

class SecureStorageTest : public ::testing::Test {
protected:
    void SetUp() override { engine::Prefs::Open(folder.Path()); }
    // Runs before the folder member is destroyed, so the preferences stop using the directory
    // while it still exists.
    void TearDown() override { engine::Prefs::OpenInMemory(); }

    // What a fresh start of the game would read: every write must already be on disk.
    void Reopen() { engine::Prefs::Open(folder.Path()); }
    // Encodes the key but not the value, so a test can plant stored text that EncodeValue would
    // never produce.
    static void StoreRaw(const std::string& key, const std::string& stored) {
        engine::Prefs::Current().SetString(SecureStorage::EncodeKey(key), stored);
    }

    testsupport::TempDir folder;
};

TEST_F(SecureStorageTest, StoresAbcUnderTheDigestOfProfileAsWYjJ) {
    EXPECT_EQ(SecureStorage::EncodeKey("Profile"), ProfileDigest);
    // Base64 of "abc" is "YWJj"; swapping within the pairs YW and Jj gives "WYjJ".
    SecureStorage::SetString("Profile", "abc");
    Reopen();
    EXPECT_EQ(engine::Prefs::Current().GetString(ProfileDigest), "WYjJ");
    EXPECT_FALSE(engine::Prefs::Current().HasKey("Profile"));
    EXPECT_EQ(SecureStorage::GetString("Profile"), "abc");
}

TEST_F(SecureStorageTest, EncodesValuesAsBase64WithSwappedPairs) {
    // Padding is swapped like any other character: "ab" is "YWI=" in Base64 and becomes "WY=I", so
    // a "=" inside the stored text can be valid.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"a", "QY=="}, {"ab", "WY=I"}, {"abc", "WYjJ"}, {Cyrillic, "J0R/Ng4CL0QLdtCGCLQDNn4CY0=A"},
    };
    for (const auto& [text, stored] : cases) {
        EXPECT_EQ(SecureStorage::EncodeValue(text), stored) << text;
        EXPECT_EQ(SecureStorage::DecodeValue(stored), text) << stored;
    }
    // Text that is not UTF-8 is refused on writing with invalid_argument, while damage found on
    // reading is a runtime_error.
    EXPECT_THROW(SecureStorage::EncodeValue("\xff"), std::invalid_argument);
}

TEST_F(SecureStorageTest, TextsSurviveTheRoundTrip) {
    // The 1000 characters become 1336 in Base64, a length at which some encoders insert line
    // breaks; the decoder rejects those.
    const std::string texts[] = {"", Cyrillic, "{\"Name\":\"Торвальд\",\"Level\":3}", std::string(1000, 'x')};
    for (const auto& text : texts) {
        SecureStorage::SetString("Key", text);
        Reopen();
        // The empty text is a value, not an absent key.
        EXPECT_TRUE(SecureStorage::HasKey("Key"));
        EXPECT_EQ(SecureStorage::GetString("Key"), text);
    }
}

TEST_F(SecureStorageTest, NoneAndDeleteKeyRemoveTheKey) {
    EXPECT_FALSE(SecureStorage::HasKey("Key"));
    EXPECT_EQ(SecureStorage::GetString("Key"), std::nullopt);

    SecureStorage::SetString("Key", "value");
    // Setting nullopt removes the key, whereas setting an empty text keeps it.
    SecureStorage::SetString("Key", std::nullopt);
    Reopen();
    EXPECT_FALSE(SecureStorage::HasKey("Key"));
    EXPECT_EQ(SecureStorage::GetString("Key"), std::nullopt);

    SecureStorage::SetString("Key", "value");
    SecureStorage::DeleteKey("Key");
    Reopen();
    EXPECT_FALSE(SecureStorage::HasKey("Key"));
}

TEST_F(SecureStorageTest, KeysAreCaseSensitive) {
    EXPECT_EQ(SecureStorage::EncodeKey("profile"), LowerProfileDigest);
    SecureStorage::SetString("Profile", "upper");
    SecureStorage::SetString("profile", "lower");
    EXPECT_EQ(SecureStorage::GetString("Profile"), "upper");
    EXPECT_EQ(SecureStorage::GetString("profile"), "lower");
}

TEST_F(SecureStorageTest, RejectsDamagedValues) {
    // Decoding swaps the pairs back first, so the bytes named here appear after that step. "Kw=8"
    // turns into "wK8=", the bytes C0 AF, and "a7AC" into "7aCA", the bytes ED A0 80. Both are
    // well-formed Base64, so only a strict UTF-8 check can catch them.
    const char* damaged[] = {
        "WYj",     // length not a multiple of 4
        "WY",      // likewise
        "WYjJ\n",  // a line break
        "WY*J",    // outside the alphabet
        "W Yj",    // a space
        "=QY=",    // padding in the middle once swapped back
        "Q===",    // three padding characters
        "====",    // nothing but padding
        "w/==",    // 0xFF: not UTF-8
        "Kw=8",    // an overlong form of "/"
        "a7AC",    // an encoded surrogate
    };
    for (const char* stored : damaged) {
        SCOPED_TRACE(stored);
        StoreRaw("Profile", stored);
        // HasKey looks only for the key and does not decode, so it is true even for a damaged
        // value.
        EXPECT_TRUE(SecureStorage::HasKey("Profile"));
        try {
            SecureStorage::GetString("Profile");
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& error) {
            // The end of the message differs with the kind of damage, so only the common start is
            // compared.
            EXPECT_TRUE(std::string(error.what()).starts_with("Invalid stored value: not ")) << error.what();
        }
    }
}

TEST_F(SecureStorageTest, IntegersAreStoredInDecimal) {
    EXPECT_EQ(SecureStorage::GetInt("Gold"), 0);
    for (int value : {0, -42, INT_MAX, INT_MIN}) {
        SecureStorage::SetInt("Gold", value);
        Reopen();
        EXPECT_EQ(SecureStorage::GetString("Gold"), std::to_string(value));
        EXPECT_EQ(SecureStorage::GetInt("Gold"), value);
    }
    // An empty text is an error here although an absent key reads as 0. 2147483648 is INT_MAX + 1,
    // so it must be refused rather than wrapped.
    for (const char* text : {"", "12a", "1.5", "2147483648", "0x10"}) {
        SecureStorage::SetString("Gold", text);
        EXPECT_THROW(SecureStorage::GetInt("Gold"), std::runtime_error) << text;
    }
}

TEST_F(SecureStorageTest, AFlagIsTrueWhenTheKeyHoldsAnyValue) {
    EXPECT_FALSE(SecureStorage::GetBool("Flag"));
    SecureStorage::SetBool("Flag", true);
    Reopen();
    EXPECT_TRUE(SecureStorage::GetBool("Flag"));
    // SetBool(true) stores some integer from 0 to 999998. The test checks only the range, since
    // GetBool goes by the key's presence and not by the number.
    int number = SecureStorage::GetInt("Flag");
    EXPECT_GE(number, 0);
    EXPECT_LT(number, 999999);

    SecureStorage::SetString("Flag", "");
    EXPECT_TRUE(SecureStorage::GetBool("Flag"));

    // False is stored by removing the key, so it cannot be told apart from a flag that was never
    // set.
    SecureStorage::SetBool("Flag", false);
    Reopen();
    EXPECT_FALSE(SecureStorage::HasKey("Flag"));
    EXPECT_FALSE(SecureStorage::GetBool("Flag"));
}

TEST_F(SecureStorageTest, DateTimesUseTheGeneralFormat) {
    // An absent key reads as the earliest date-time, the same result as when that moment itself
    // was stored.
    EXPECT_EQ(SecureStorage::GetDateTime("Time"), SecureStorage::EarliestDateTime);
    SecureStorage::SetDateTime("Time", SecureStorage::EarliestDateTime);
    EXPECT_EQ(SecureStorage::GetString("Time"), "01/01/0001 00:00:00");

    // The cases cover a plain time, the Unix epoch, a leap day, and the last second of the last
    // year allowed; hours run to 23 with no AM or PM.
    const std::pair<SecureStorage::DateTime, const char*> cases[] = {
        {sys_days{year{2026} / 12 / 23} + hours{8} + minutes{51} + seconds{26}, "12/23/2026 08:51:26"},
        {sys_days{year{1970} / 1 / 1}, "01/01/1970 00:00:00"},
        {sys_days{year{2024} / 2 / 29} + hours{23} + minutes{59} + seconds{59}, "02/29/2024 23:59:59"},
        {sys_days{year{9999} / 12 / 31} + hours{23} + minutes{59} + seconds{59}, "12/31/9999 23:59:59"},
    };
    for (const auto& [time, text] : cases) {
        SecureStorage::SetDateTime("Time", time);
        Reopen();
        EXPECT_EQ(SecureStorage::GetString("Time"), text);
        EXPECT_EQ(SecureStorage::GetDateTime("Time"), time) << text;
    }

    // Reading accepts month, day and hour without a leading zero, though writing pads them. The
    // month comes first, so 1/2 is January 2.
    SecureStorage::SetString("Time", "1/2/2026 3:04:05");
    EXPECT_EQ(SecureStorage::GetDateTime("Time"), sys_days{year{2026} / 1 / 2} + hours{3} + minutes{4} + seconds{5});

    // Years must lie in 1 to 9999; these are the days just past either end. Their year would not
    // fit the four-digit field or the range that reading accepts.
    EXPECT_THROW(SecureStorage::SetDateTime("Time", sys_days{year{10000} / 1 / 1}), std::out_of_range);
    EXPECT_THROW(SecureStorage::SetDateTime("Time", sys_days{year{0} / 12 / 31}), std::out_of_range);
}

TEST_F(SecureStorageTest, RejectsTextsThatAreNotDateTimes) {
    // The texts miss the format in different ways: no time, a month, day, year, hour or minute out
    // of range, a two-digit year, another layout, trailing text and a doubled space.
    const char* texts[] = {"",
                           "12/23/2026",
                           "13/01/2026 00:00:00",
                           "02/30/2026 00:00:00",
                           "12/23/0000 00:00:00",
                           "12/23/2026 24:00:00",
                           "12/23/2026 08:60:00",
                           "12/23/26 08:51:26",
                           "2026-12-23T08:51:26",
                           "12/23/2026 08:51:26 PM",
                           "12/23/2026  08:51:26"};
    for (const char* text : texts) {
        SecureStorage::SetString("Time", text);
        EXPECT_THROW(SecureStorage::GetDateTime("Time"), std::runtime_error) << text;
    }
}

}  // namespace
}  // namespace thornvale
