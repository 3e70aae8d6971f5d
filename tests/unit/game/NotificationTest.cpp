/*
 * Checks the list of notices kept in secure storage and the badge that shows when its own notice
 * is in that list. Add and Remove rewrite the stored JSON text, and Notifications reads it back. A
 * badge looks at the list only on becoming active, so the tests switch its object off and on. The
 * storage sits on the preferences, which are kept in memory here.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <initializer_list>

#include "engine/core/Prefs.h"
#include "engine/ui/Image.h"
#include "game/common/SecureStorage.h"
#include "game/interface/Notification.h"
#include "unit/game/TweenFixture.h"
#include "unit/support/LogCapture.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

class NotificationTest : public TweenFixture {
protected:
    // Opened afresh before and after each test, since the preferences are shared and stored
    // notices would otherwise carry over.
    NotificationTest() { engine::Prefs::OpenInMemory(); }
    ~NotificationTest() override { engine::Prefs::OpenInMemory(); }

    // The marker tells a missing key apart from a stored empty list.
    static std::string Stored() { return SecureStorage::GetString(Notification::StorageKey).value_or("(absent)"); }
};

TEST_F(NotificationTest, NoticesAreStoredOnceAsAJsonListAndRemovedOnlyWhenThere) {
    EXPECT_THAT(Notification::Notifications(), IsEmpty());
    // Removing from nothing must not create the key.
    Notification::Remove("Quest");
    EXPECT_FALSE(SecureStorage::HasKey(Notification::StorageKey));

    Notification::Add("Trader");
    Notification::Add("Quest");
    Notification::Add("Quest");
    EXPECT_EQ(Stored(), R"(["Trader","Quest"])");
    Notification::Remove("Gone");
    EXPECT_EQ(Stored(), R"(["Trader","Quest"])");
    Notification::Remove("Trader");
    EXPECT_THAT(Notification::Notifications(), ElementsAre("Quest"));
}

TEST_F(NotificationTest, StoredNoticesThatCannotBeReadCountAsNoneWithAWarning) {
    const std::string key = SecureStorage::EncodeKey(Notification::StorageKey);
    // Two kinds of damage: text written past the encoding straight under the encoded key, and, for
    // the null entry, properly encoded JSON that is an object instead of a list.
    for (const char* stored : std::initializer_list<const char*>{"not base64 at all!", nullptr}) {
        // A new capture for each round, so each must produce exactly one warning of its own.
        testsupport::LogCapture log;
        if (stored) engine::Prefs::Current().SetString(key, stored);
        else SecureStorage::SetString(Notification::StorageKey, R"({"Trader":1})");
        EXPECT_THAT(Notification::Notifications(), IsEmpty());
        ASSERT_EQ(log.Lines.size(), 1u);
        EXPECT_TRUE(log.Lines[0].starts_with("Warning: The stored notices cannot be read")) << log.Lines[0];
    }
    // Unreadable contents do not block later notices: Add starts from an empty list and replaces
    // them.
    Notification::Add("Quest");
    EXPECT_THAT(Notification::Notifications(), ElementsAre("Quest"));
}

TEST_F(NotificationTest, ABadgeShowsWhenItBecomesActiveAndItsNoticeIsStored) {
    auto& badge = Make("Badge");
    auto& notification = badge.AddComponent<Notification>();
    notification.Image = badge.AddComponent<engine::Image>();
    notification.Id = "Quest";
    // The component was added to an active object before its Id was set, so the badge must be
    // activated again to look up "Quest".
    badge.SetActive(false);
    badge.SetActive(true);
    EXPECT_FALSE(notification.Image->IsEnabled());

    Notification::Add("Quest");
    EXPECT_FALSE(notification.Image->IsEnabled());  // no update while it stays active
    badge.SetActive(false);
    badge.SetActive(true);
    EXPECT_TRUE(notification.Image->IsEnabled());
}

}  // namespace
}  // namespace thornvale
