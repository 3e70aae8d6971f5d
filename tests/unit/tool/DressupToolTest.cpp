// The dress-up commands of the designers' command line: the mode's profile in its own data folder,
// and the price and unlock of a locked item.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "unit/tool/ToolFixture.h"

namespace {

class DressupToolTest : public testsupport::ToolFixture {
protected:
    // Every call gets the same data folder, so a profile stored by one command is there for the
    // next one in the test. The option has to stand before the command's name.
    testsupport::ToolRun Dressup(const std::string& args) {
        return Tool("--data-dir " + (folder.Path() / "dressup").string() + " " + args);
    }
};

TEST_F(DressupToolTest, ProfileStartsWithTheDefaultsAndStoresAGivenText) {
    auto fresh = Dressup("dressup-profile");
    ASSERT_EQ(fresh.Status, 0) << fresh.Err;
    // Parsed values are compared, so the order of the fields is free, but a missing or an
    // additional field fails.
    EXPECT_EQ(engine::ParseJson(fresh.Out),
              engine::ParseJson(R"({"Coins":25,"MusicVolume":0.5,"Theme":0,"CharacterJson":"","UnlockedItems":[]})"));
    ASSERT_EQ(Dressup(R"(dressup-profile '{"Coins":3,"UnlockedItems":[7]}')").Status, 0);
    auto stored = engine::ParseJson(Dressup("dressup-profile").Out);
    EXPECT_EQ(stored["Coins"], 3);
    EXPECT_EQ(stored["UnlockedItems"], engine::Json::parse("[7]"));
    // A text that is no profile is refused and keeps the stored one.
    EXPECT_EQ(Dressup(R"(dressup-profile '{"Coins":"many"}')").Status, 1);
    // Still the stored 3 and not the default 25: the text must be refused before anything is
    // written.
    EXPECT_EQ(engine::ParseJson(Dressup("dressup-profile").Out)["Coins"], 3);
}

TEST_F(DressupToolTest, PriceByTabAndId) {
    // The lowest 32-bit integer has no positive counterpart, so code that negates an id would
    // overflow on it; it must cost the same as -5. Hair has no price, which is a successful answer
    // of null.
    const struct {
        const char* Args;
        const char* Json;
    } cases[] = {
        {"Armor 7", R"({"Type":0,"ItemIds":[7],"Price":4})"},
        {"Bow -5", R"({"Type":3,"ItemIds":[-5],"Price":3})"},
        {"Bow -2147483648", R"({"Type":3,"ItemIds":[-2147483648],"Price":3})"},
        {"Melee2H 42", R"({"Type":1,"ItemIds":[42],"Price":1})"},
        {"Shield 52", R"({"Type":2,"ItemIds":[52],"Price":2})"},
        {"Hair 101", "null"},
    };
    for (const auto& c : cases) {
        auto run = Tool(std::string("dressup-price ") + c.Args);
        ASSERT_EQ(run.Status, 0) << c.Args << run.Err;
        EXPECT_EQ(engine::ParseJson(run.Out), engine::ParseJson(c.Json)) << c.Args;
    }
    // A tab that does not exist is an error, unlike Hair above, which exists without a price.
    EXPECT_EQ(Tool("dressup-price Cape 1").LastErrLine(), "Unknown dress-up tab: Cape");
    EXPECT_EQ(Tool("dressup-price Bow").Status, 2);
}

TEST_F(DressupToolTest, UnlockAsksThenWarnsOrMovesToTheAssembly) {
    ASSERT_EQ(Dressup(R"(dressup-profile '{"Coins":2}')").Status, 0);
    auto poor = engine::ParseJson(Dressup("dressup-unlock Bow -5").Out);
    // Two coins against a price of 3: the question is still asked, then the warning follows and no
    // scene is opened. The \n in the raw string is a JSON escape, which becomes a line break when
    // parsed.
    EXPECT_EQ(poor, engine::ParseJson(R"({"Price":3,"Question":"Unlock this item?\n3<sprite=0>",
                                          "Message":"You need more coins!","Scene":null,"Coins":2})"));
    // Exactly the price, the smallest amount that must be enough.
    ASSERT_EQ(Dressup(R"(dressup-profile '{"Coins":3}')").Status, 0);
    auto enough = engine::ParseJson(Dressup("dressup-unlock Bow -5").Out);
    EXPECT_EQ(enough["Message"], nullptr);
    EXPECT_EQ(enough["Scene"], "Constructor");
    // Leaving for the assembly charges nothing.
    EXPECT_EQ(enough["Coins"], 3);
    // With nothing to unlock the whole answer is null, without even a question.
    EXPECT_EQ(engine::ParseJson(Dressup("dressup-unlock Ears 401").Out), nullptr);
}

}  // namespace
