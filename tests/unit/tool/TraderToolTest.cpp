// The trader's stock, its keeping and renewal, the purse, the filters and the trades, run as the
// tool runs them on a small item database.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "unit/tool/ToolFixture.h"

namespace {

using engine::Json;

// Types: 1 currency, 4 supply, 6 weapon, 7 armour, 8 helmet, 9 shield. Tag 1: not for sale.
constexpr const char* Params = R"({"Items":[
  {"Id":"Gold","Type":1,"Price":1},
  {"Id":"Sword","Type":6,"Class":2,"Level":0,"Price":100},
  {"Id":"Mail","Type":7,"Class":9,"Level":0,"Price":60,"Properties":[{"Id":13,"Value":"5"}]},
  {"Id":"Cap","Type":8,"Class":8,"Level":1,"Price":40,"Properties":[{"Id":13,"Value":"2"}]},
  {"Id":"Buckler","Type":9,"Level":2,"Price":30},
  {"Id":"Apple","Type":4,"Class":12,"Level":0,"Price":3},
  {"Id":"Relic","Type":6,"Class":2,"Level":0,"Rarity":-1,"Price":5},
  {"Id":"Heirloom","Type":6,"Class":2,"Level":0,"Tags":[1],"Price":5},
  {"Id":"Rare","Type":6,"Class":2,"Level":0,"Price":5,"Properties":[{"Id":14,"Value":"0"}]}]})";

// State passes between tool runs only through the data folder that each command line names, so a
// test stores a profile, runs commands against it and reads back the JSON they print. The order of
// runs within a test matters, because a trade or a drawn stock is still there for the next
// command.
class TraderToolTest : public testsupport::ToolFixture {
protected:
    void SetUp() override { params = Write("params.json", Params); }

    // The options come before the command word, and the trailing space lets callers append the
    // command directly.
    std::string Options() const {
        return "--params " + params + " --data-dir " + (folder.Path() / "data").string() + " ";
    }
    // The JSON is wrapped in single quotes for the command line, so it must not contain one
    // itself. A failed assertion here leaves only this helper, and the calling test goes on.
    void StoreProfile(const std::string& json) {
        ASSERT_EQ(Tool(Options() + "prefs-set Profile '" + json + "'").Status, 0);
    }
    // A failed run is reported with its error text but does not stop the test. Empty output is
    // read as JSON null, so a command that prints nothing does not fail in the parser.
    Json Run(const std::string& args) {
        auto run = Tool(Options() + args);
        EXPECT_EQ(run.Status, 0) << run.Err;
        return engine::ParseJson(run.Out.empty() ? "null" : run.Out);
    }
    // An item that is not listed counts as 0, so a sold-out piece and one never stocked look the
    // same to the checks.
    static int Count(const Json& items, const std::string& id) {
        for (const auto& item : items)
            if (item["Id"] == id) return item["Count"];
        return 0;
    }
    // Takes both list forms the tool prints: plain id strings and objects with an "Id".
    static std::vector<std::string> Ids(const Json& items) {
        std::vector<std::string> ids;
        for (const auto& item : items)
            ids.push_back(item.is_string() ? item.get<std::string>() : item["Id"].get<std::string>());
        return ids;
    }
    // Builds a profile with 150 gold in which the given locations are completed. An empty list
    // gives an empty "Locations" array, the case for level 0.
    static std::string Completed(std::initializer_list<const char*> ids) {
        std::string entries;
        for (const char* id : ids)
            entries +=
                std::string(entries.empty() ? "" : ",") + R"({"Id":")" + id + R"(","Visits":1,"Completed":true})";
        return R"({"Heroes":[{"Name":"Ayla"}],"Items":[{"Id":"Gold","Count":150}],"Statistics":{"Locations":[)" +
               entries + "]}}";
    }

    std::string params;
};

TEST_F(TraderToolTest, TheStockFollowsTheLevelAndLeavesOutWhatIsNeverSold) {
    struct Case {
        std::initializer_list<const char*> Completed;
        int Level;
        std::vector<std::string> Stock;
    };
    // Relic, Heirloom and Rare are missing from every expected stock although their level is 0: a
    // rarity of -1, tag 1 and property 14 each keep an item out. Cap has level 1 and Buckler level
    // 2, so they appear only once the trader's level reaches theirs.
    for (const auto& c : {Case{{}, 0, {"Gold", "Sword", "Mail", "Apple"}},
                          Case{{"Forest.Main.2"}, 1, {"Gold", "Sword", "Mail", "Cap", "Apple"}},
                          // Only the highest of the four counts.
                          Case{{"Forest.Main.6"}, 3, {"Gold", "Sword", "Mail", "Cap", "Buckler", "Apple"}}}) {
        StoreProfile(Completed(c.Completed));
        auto stock = Run("--seed 3 trader-stock 2030-01-01T00:00:00Z");
        EXPECT_TRUE(stock["Regenerated"]);
        EXPECT_EQ(stock["Level"], c.Level);
        auto ids = Ids(stock["Items"]);
        // Both lists are sorted because the test fixes which items are in stock, not their order.
        std::ranges::sort(ids);
        auto expected = c.Stock;
        std::ranges::sort(expected);
        EXPECT_EQ(ids, expected) << c.Level;
        // The purse grows with the level: 200 gold at level 0, 400 at level 1 and 800 at level 3.
        EXPECT_EQ(Count(stock["Items"], "Gold"), 200 * c.Level + 200);
        EXPECT_GE(Count(stock["Items"], "Apple"), 10);
        EXPECT_LE(Count(stock["Items"], "Apple"), 19);
        EXPECT_EQ(Count(stock["Items"], "Sword"), 1);
        // A new stock waits for the screen to close before it is stored: a second run keeps it.
        EXPECT_FALSE(Run("trader-stock 2030-01-01T00:10:00Z")["Regenerated"]);
        // Overwrites the stored stock with text that does not parse, so the next case has nothing
        // usable to keep and must draw anew.
        ASSERT_EQ(Tool(Options() + "prefs-set Trader.TraderState 'not json'").Status, 0);
    }
}

TEST_F(TraderToolTest, TheStockIsKeptForAnHourAtTheSameLevel) {
    StoreProfile(Completed({}));
    Run("trader-stock 2030-01-01T12:00:00Z");
    // The purchase marks this stock: the sword is gone and its price of 100 lifts the purse from
    // 200 to 300. A newly drawn stock would show 1 and 200 again, which tells the two apart below.
    ASSERT_TRUE(Run("trade buy Sword 2030-01-01T12:00:00Z")["Done"]);
    struct Case {
        const char* Now;
        bool Regenerated;
    };
    // The stock dates from 12:00. It is kept after 59 minutes and also when the clock reads an
    // hour earlier, and is replaced after 61 minutes.
    for (const auto& c : {Case{"2030-01-01T12:59:00Z", false}, Case{"2030-01-01T11:00:00Z", false},
                          Case{"2030-01-01T13:01:00Z", true}}) {
        // The state is saved before the run and put back at the end of the pass, so that every
        // case starts from the same stock with the sword sold.
        auto run = Tool(Options() + "prefs-get Trader.TraderState");
        auto stored = run.Out;
        auto stock = Run(std::string("trader-stock ") + c.Now);
        EXPECT_EQ(stock["Regenerated"], c.Regenerated) << c.Now;
        // Kept: the sword bought is gone and the purse holds its price.
        EXPECT_EQ(Count(stock["Items"], "Sword"), c.Regenerated ? 1 : 0) << c.Now;
        EXPECT_EQ(Count(stock["Items"], "Gold"), c.Regenerated ? 200 : 300) << c.Now;
        ASSERT_EQ(Tool(Options() + "prefs-set Trader.TraderState " + stored.substr(0, stored.size() - 1)).Status, 0);
    }
    // A level reached within the hour draws a new stock at once.
    StoreProfile(Completed({"Forest.Main.4"}));
    // Only one minute has passed since the stock was drawn, so the renewal can come only from the
    // level, now 2, and the purse is 200 * 2 + 200 = 600.
    auto stock = Run("trader-stock 2030-01-01T12:01:00Z");
    EXPECT_TRUE(stock["Regenerated"]);
    EXPECT_EQ(stock["Level"], 2);
    EXPECT_EQ(Count(stock["Items"], "Gold"), 600);
}

TEST_F(TraderToolTest, TradesMoveOneUnitWhenThePayerHasEnough) {
    StoreProfile(R"({"Heroes":[{"Name":"Ayla"}],"Items":[{"Id":"Gold","Count":99},{"Id":"Buckler","Count":2}]})");
    // The sword costs 100 and the hero has 99, one short, so the trade is refused and the gold
    // stays as it was.
    auto refused = Run("trade buy Sword 2030-01-01T00:00:00Z");
    EXPECT_FALSE(refused["Done"]);
    EXPECT_EQ(Count(refused["Bag"], "Gold"), 99);

    // Selling brings half the price: 15 for a Buckler priced 30. The bag goes from 99 to 114 and
    // the purse from 200 to 185.
    auto sold = Run("trade sell Buckler 2030-01-01T00:00:00Z");
    EXPECT_TRUE(sold["Done"]);
    EXPECT_EQ(Count(sold["Bag"], "Buckler"), 1);
    EXPECT_EQ(Count(sold["Bag"], "Gold"), 114);
    EXPECT_EQ(Count(sold["Trader"], "Buckler"), 1);
    EXPECT_EQ(Count(sold["Trader"], "Gold"), 185);
    EXPECT_EQ(sold["Events"].back(), (Json{{"Event", "SellItem"}, {"Parameters", {{"Item", "Buckler"}}}}));

    // Buying costs the full price of 3, so the bag falls from 114 to 111 and the purse rises from
    // 185 to 188.
    auto bought = Run("trade buy Apple 2030-01-01T00:01:00Z");
    EXPECT_TRUE(bought["Done"]);
    EXPECT_EQ(Count(bought["Bag"], "Apple"), 1);
    EXPECT_EQ(Count(bought["Bag"], "Gold"), 111);
    EXPECT_EQ(Count(bought["Trader"], "Gold"), 188);
    EXPECT_EQ(bought["Events"].back(), (Json{{"Event", "BuyItem"}, {"Parameters", {{"Item", "Apple"}}}}));
    // Reads the profile back in a separate run to prove that the trade was stored and not just
    // printed.
    EXPECT_EQ(Run("profile")["Items"], bought["Bag"]);

    // The trader's purse is checked too: 188 does not pay for the 200 a sword would bring at half price.
    auto rich =
        Write("rich.json", std::string(Params).replace(std::string(Params).find("\"Price\":30"), 10, "\"Price\":400"));
    // Run() is bypassed because it would pass the usual item database. The data folder stays the
    // same, which carries over the purse of 188 and the second Buckler.
    auto run = Tool("--params " + rich + " --data-dir " + (folder.Path() / "data").string() +
                    " trade sell Buckler 2030-01-01T00:02:00Z");
    ASSERT_EQ(run.Status, 0) << run.Err;
    EXPECT_FALSE(engine::ParseJson(run.Out)["Done"]);
}

TEST_F(TraderToolTest, FiltersCombineGradeAndTypeOnBothLists) {
    StoreProfile(
        R"({"Heroes":[{"Name":"Ayla"}],"Statistics":{"Locations":[{"Id":"Forest.Main.6","Visits":1,"Completed":true}]},
                    "Items":[{"Id":"Gold","Count":5},{"Id":"Cap","Count":1},{"Id":"Sword","Count":1}]})");
    // Each argument changes one filter and yields one step, while the other filter keeps its
    // value; "-" clears a filter.
    auto steps = Run("trader-filter 2030-01-01T00:00:00Z type=Armor grade=1 type=- grade=- type=Weapon")["Steps"];
    ASSERT_EQ(steps.size(), 5u);
    auto sorted = [](Json ids) {
        auto list = ids.get<std::vector<std::string>>();
        std::ranges::sort(list);
        return list;
    };
    EXPECT_EQ(sorted(steps[0]["Trader"]), (std::vector<std::string>{"Buckler", "Cap", "Mail"}));
    EXPECT_EQ(sorted(steps[0]["Bag"]), (std::vector<std::string>{"Cap"}));
    EXPECT_EQ(sorted(steps[1]["Trader"]), (std::vector<std::string>{"Cap"}));
    // Clearing the type leaves grade 1 in force, and Cap is the only stocked item of level 1, so
    // the list does not change.
    EXPECT_EQ(sorted(steps[2]["Trader"]), (std::vector<std::string>{"Cap"}));
    // With both filters cleared, everything in stock is listed except Gold.
    EXPECT_EQ(sorted(steps[3]["Trader"]), (std::vector<std::string>{"Apple", "Buckler", "Cap", "Mail", "Sword"}));
    EXPECT_EQ(sorted(steps[4]["Bag"]), (std::vector<std::string>{"Sword"}));
}

TEST_F(TraderToolTest, ThePreviewPutsTheSelectedPieceInPlaceOfTheOneWorn) {
    auto preview = Run(R"(trader-preview '{"Hero":{"Equipped":[{"Id":"Sword","Count":1},{"Id":"Cap","Count":1}]},
                                           "Selected":{"Id":"Mail","Count":1}}')");
    // Neither worn piece is armour of Mail's type, so Mail joins the list at the end and nothing
    // is taken off.
    EXPECT_EQ(preview["PreviewEquipped"], (Json{"Sword", "Cap", "Mail"}));
    EXPECT_TRUE(preview["Compare"]);
    ASSERT_EQ(preview["Panel"]["Lines"].size(), 5u);
    EXPECT_EQ(preview["Panel"]["Lines"][2]["Key"], "State.Resistance");
    EXPECT_NE(preview["Panel"]["Lines"][2]["Value"].get<std::string>().find(" > "), std::string::npos);

    preview =
        Run(R"(trader-preview '{"Hero":{"Equipped":[{"Id":"Cap","Count":1}]},"Selected":{"Id":"Apple","Count":1}}')");
    // An Apple cannot be worn, so the equipment stays as it is and there is nothing to compare.
    EXPECT_EQ(preview["PreviewEquipped"], (Json{"Cap"}));
    EXPECT_FALSE(preview["Compare"]);
}

}  // namespace
