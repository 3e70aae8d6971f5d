// The creature and location sheet importers on small CSV exports.

#include <gtest/gtest.h>

#include "engine/core/Json.h"
#include "game/GameParams.h"
#include "game/battle/CreaturesSync.h"
#include "game/battle/CsvSheet.h"
#include "game/battle/LocationsSync.h"

namespace thornvale {
namespace {

// Feeds short CSV texts through the sheet importers and checks the records, the error texts and
// the stored lists that result. CsvSheet splits a text into numbered rows whose cells are looked
// up by column name, ReadCreatures and ReadLocations turn such rows into records, and Import puts
// the list into a GameParams. A malformed sheet ends in an exception that names row and column,
// and the list already stored must survive it. The test rows are positional, so they depend on the
// column order of the two header constants.
const std::string CreatureHeader =
    "Id,Humanoid,Health,Damage,Element,Range,Blocking,Boss,Resistance,Exp,DropItems,AttackTrigger,AttackFxName,"
    "Moveset,Delay,Combo\r\n";

// Eleven columns. This header ends in a bare line feed while the creature header ends in CR LF, so
// between them the tests cover both line endings.
const std::string LocationHeader =
    "Id,Zone,Background,UnlockedBy,Count,RegularReward,OneTimeReward,Enemies,EnemyGroups,Boss,Lootbox\n";

// Turns a thrown std::exception into its message so that a test can compare texts. An action that
// does not throw yields "no error", which matches none of the expected messages and so fails the
// comparison.
std::string ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "no error";
}

// Header names and plain cells lose their surrounding blanks, and a cell beyond the last header
// column is tolerated. With the second argument true, [quotes] in a cell becomes a quotation mark.
TEST(SheetImportTest, QuotedCellsKeepTheirCommasAndLineBreaks) {
    auto rows =
        CsvSheet::Read("A, B ,C\n\"10, 20\",\"two\nlines\",\"say [quotes]hi[quotes]\"\n\n x ,y,z,extra\n", true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0].Cell("A"), "10, 20");
    EXPECT_EQ(rows[0].Cell("B"), "two\nlines");
    EXPECT_EQ(rows[0].Cell("C"), "say \"hi\"");
    EXPECT_EQ(rows[1].Cell("A"), "x");
    // Numbers count sheet rows, not text lines: the header is 1, the record with the quoted line
    // break is 2 although it spans two lines, the blank row is 3, and this one is 4.
    EXPECT_EQ(rows[1].Number, 4);  // the blank line still counts
    // With the second argument false the [quotes] marker stays as written.
    EXPECT_EQ(CsvSheet::Read("A\n[quotes]\n", false)[0].Cell("A"), "[quotes]");
    // A comma inside a closed pair of quotes becomes [comma] and the quotes go. The last cell
    // opens a quote that is never closed, so it is left untouched.
    EXPECT_EQ(CsvSheet::CleanQuotedCells("a,\"b,c\",\"d"), "a,b[comma]c,\"d");
}

TEST(SheetImportTest, CreatureRowsBecomeBaseRecords) {
    // Wolf leaves Element and Moveset empty and takes its attacks from Delay and Combo. Shaman
    // does the opposite: its Moveset cell holds JSON, with single quotes and [quotes] markers both
    // accepted, and its Delay and Combo stay empty.
    auto creatures = CreaturesSync::ReadCreatures(
        CreatureHeader +
        "Wolf,0,80,10,,0,5,0,5,20,\"RedApple 1-2 Chance=50, WolfSkin 1-1 Chance=10\",Attack,Bite,,1.5,3\r\n"
        "Shaman,1,60,8,3/Poison/50,30,0,1,5/Physic 3/Fire,40,,Cast,Fireball,"
        "\"{[quotes]Delay[quotes]:2,'Actions':[{'Type':1,'Delay':0.5}]}\",,\r\n");
    ASSERT_EQ(creatures.size(), 2u);
    const auto& wolf = *creatures[0];
    EXPECT_EQ(wolf.Id, "Wolf");
    EXPECT_FALSE(wolf.Humanoid);
    EXPECT_EQ(wolf.HealthMax, 80);
    // The Health column fills HealthMax; Health itself stays at zero in a base record.
    EXPECT_EQ(wolf.Health, 0.0f);
    // A bare Damage number is physical, and an empty Element cell adds no second entry.
    EXPECT_EQ(wolf.Damage, std::vector{Damage(10, ElementId::Physic)});
    EXPECT_EQ(wolf.Blocking, 5);
    // Speed and Accuracy have no column, so both come out as 100 whatever the sheet says.
    EXPECT_EQ(wolf.Speed, 100);
    EXPECT_EQ(wolf.Accuracy, 100);
    // A resistance without an element name counts as Physic; Shaman's "5/Physic 3/Fire" shows the
    // long form, with entries separated by blanks.
    EXPECT_EQ(wolf.Resistance, std::vector{ElementValue(5, ElementId::Physic)});
    EXPECT_EQ(wolf.DropItems, (std::vector{ItemReward("RedApple", 1, 2, 50), ItemReward("WolfSkin", 1, 1, 10)}));
    // With no Moveset cell, Delay 1.5 becomes the delay of the whole moveset and Combo 3 becomes
    // three equal Attack actions.
    EXPECT_EQ(wolf.Moveset, Moveset(1.5f, std::vector(3, MovesetAction(MovesetActionType::Attack, 0, 1))));
    EXPECT_EQ(wolf.AttackFxName, "Bite");

    const auto& shaman = *creatures[1];
    EXPECT_TRUE(shaman.Humanoid);
    EXPECT_TRUE(shaman.Boss);
    EXPECT_EQ(shaman.Range, 30);
    auto poison = Damage(3, ElementId::Poison);
    // Element "3/Poison/50" reads as amount, element and duration, and the result is appended
    // after the physical damage of 8.
    poison.Duration = 50;
    EXPECT_EQ(shaman.Damage, (std::vector{Damage(8, ElementId::Physic), poison}));
    EXPECT_EQ(shaman.Resistance, (std::vector{ElementValue(5, ElementId::Physic), ElementValue(3, ElementId::Fire)}));
    EXPECT_EQ(shaman.Moveset.Delay, 2.0f);
    // Type 1 in the JSON is Block. The JSON gives no third value for the action, which then comes
    // out as 1.
    EXPECT_EQ(shaman.Moveset.Actions, std::vector{MovesetAction(MovesetActionType::Block, 0.5f, 1)});
}

TEST(SheetImportTest, AMalformedCreatureSheetNamesRowAndColumnAndReplacesNothing) {
    const std::string good = "Wolf,0,80,10,,0,0,0,5,20,,Attack,Bite,,1,1\n";
    struct Case {
        // Error holds only the beginning of the expected message, so a case may stop before
        // wording that it does not pin down.
        std::string Sheet, Error;
    };
    // Row numbers include the header, so a bad row after the good one is row 3. A short row fails
    // at the first column it lacks: three cells reach Health, so Damage is named. A column of "-"
    // means that no single column is at fault. A blank row before the header moves the missing
    // data row from 2 to 3, and unprintable bytes are quoted as hex escapes.
    for (const auto& c : {
             Case{CreatureHeader + good + "Bat,0,lots,10,,0,0,0,5,20,,,,,1,1\n",
                  "Row 3, column Health: \"lots\" is not an integer."},
             Case{CreatureHeader + good + "Bat,0,8,10,,0,0,0,5/Frost,20,,,,,1,1\n",
                  "Row 3, column Resistance: \"Frost\" is not an element name."},
             Case{CreatureHeader + "Bat,0,8,10,3/Frost,0,0,0,5,20,,,,,1,1\n", "Row 2, column Element: "},
             Case{CreatureHeader + "Bat,0,8,10,,0,0,0,5,20,,,,{'Delay':,,\n", "Row 2, column Moveset: invalid JSON"},
             Case{CreatureHeader + "Bat,0,8,10,,0,0,0,5,20,,,,,soon,1\n",
                  "Row 2, column Delay: \"soon\" is not a number."},
             Case{CreatureHeader + "Bat,0,8\n", "Row 2, column Damage: the row has 3 cells for 16 columns."},
             Case{"Id,Health\nBat,8\n", "Row 2, column Humanoid: the sheet has no such column."},
             Case{"Id,Health,Id\n", "Row 1, column Id: the column name is repeated."},
             Case{CreatureHeader, "Row 2, column -: the sheet has a header but no data row."},
             Case{"\n" + CreatureHeader + "\n", "Row 3, column -: the sheet has a header but no data row."},
             Case{std::string(4096, '\0'), "Row 2, column -: the sheet has a header but no data row."},
             Case{CreatureHeader + good + "Wolf,0,8,10,,0,0,0,5,20,,,,,1,1\n",
                  "Row 3, column Id: \"Wolf\" is already the id of row 2."},
             Case{CreatureHeader + "Bat,0,\"\x01\xff\",10,,0,0,0,5,20,,,,,1,1\n",
                  "Row 2, column Health: \"\\x01\\xFF\" is not an integer."},
         }) {
        GameParams params;
        // Each case starts from a freshly read list holding only Wolf, so a partial import would
        // show up as a changed size or id.
        params.Creatures = CreaturesSync::ReadCreatures(CreatureHeader + good);
        EXPECT_EQ(ErrorOf([&] { CreaturesSync::Import(c.Sheet, params); }).substr(0, c.Error.size()), c.Error)
            << c.Sheet;
        ASSERT_EQ(params.Creatures->size(), 1u);
        EXPECT_EQ((*params.Creatures)[0]->Id, "Wolf");
    }
}

TEST(SheetImportTest, LocationRowsBecomeLocations) {
    // Reward cells hold one item per line, the Enemies cell separates its entries with commas, and
    // EnemyGroups holds one JSON object per line.
    auto locations = LocationsSync::ReadLocations(
        LocationHeader +
        "Forest.Main.2,Forest,Glade,Forest.Main.1,4,\"Gold Count=10-20\nWolfSkin Chance=30\",Gold Count=5,"
        "\"Wolf Level=1-3 Chance=60, Boar Level=2-2 Chance=40\","
        "\"{'Index':1,'Enemies':['Wolf','Wolf'],'Levels':[2,2],'Positions':[3,4]}\n{'Index':-1,'Enemies':['Boar']}\","
        "Boar Level=5 Health+50,Chest Level=1\n"
        "Forest.Side.1,Forest,Glade,Forest.Main.2,2,,,,,,Chest Level=2 Health+5\n");
    ASSERT_EQ(locations.size(), 2u);
    const auto& main = *locations[0];
    EXPECT_EQ(main.Id, "Forest.Main.2");
    EXPECT_EQ(main.ZoneId, "Forest");
    EXPECT_EQ(main.Background, "Glade");
    EXPECT_EQ(main.UnlockedBy, "Forest.Main.1");
    EXPECT_EQ(main.EnemyCount, 4);
    // A missing Chance means 100 and a missing Count means 1, so "WolfSkin Chance=30" reads as one
    // piece at 30.
    EXPECT_EQ(main.Reward->RegularItems,
              (std::vector{ItemReward("Gold", 10, 20, 100), ItemReward("WolfSkin", 1, 1, 30)}));
    EXPECT_EQ(main.Reward->OneTimeItems, std::vector{ItemReward("Gold", 5, 5, 100)});
    ASSERT_EQ(main.Enemies.size(), 2u);
    // Comparing the JSON forms checks the serialized fields of the enemy in one go.
    EXPECT_EQ(engine::ToJson(*main.Enemies[0]), engine::ToJson(LocationEnemy("Wolf", 1, 3, 60, "")));
    ASSERT_EQ(main.EnemyGroups.size(), 2u);
    EXPECT_EQ(main.EnemyGroups[0]->Positions, (std::vector{3, 4}));
    // The resulting 4 equals this row's Count.
    EXPECT_EQ(main.EnemyGroups[1]->Index, 4);  // -1: the boss stage
    EXPECT_EQ(main.Boss->Id, "Boar");
    // A single level such as Level=5 sets both ends of the range.
    EXPECT_EQ(main.Boss->LevelMin, 5);
    EXPECT_EQ(main.Boss->LevelMax, 5);
    // A word without "=" such as Health+50 is kept as text in Meta.
    EXPECT_EQ(main.Boss->Meta, "Health+50");
    EXPECT_EQ(main.Lootbox->Id, "Chest");
    EXPECT_EQ(main.Lootbox->Meta, "");

    const auto& side = *locations[1];
    EXPECT_TRUE(side.Enemies.empty());
    // The Reward object exists even when both reward cells are empty; only its lists are empty.
    EXPECT_TRUE(side.Reward->RegularItems.empty());
    EXPECT_EQ(side.Boss, nullptr);
    EXPECT_EQ(side.Lootbox->LevelMax, 2);
    EXPECT_EQ(side.Lootbox->Meta, "");  // a loot box takes no modifier
}

TEST(SheetImportTest, ALocationSheetWithoutRowsOrWithTwoRowsOfOneIdReplacesNothing) {
    GameParams params;
    // Gives the container an empty list, so the last check can dereference it and an import that
    // stored anything would be noticed.
    params.Locations.emplace();
    const std::string row = "Forest.Main.1,Forest,Glade,,3,,,,,,Chest Level=0\n";
    EXPECT_EQ(ErrorOf([&] { LocationsSync::Import(LocationHeader, params); }),
              "Row 2, column -: the sheet has a header but no data row.");
    EXPECT_EQ(ErrorOf([&] { LocationsSync::Import(LocationHeader + row + row, params); }),
              "Row 3, column Id: \"Forest.Main.1\" is already the id of row 2.");
    EXPECT_TRUE(params.Locations->empty());
}

TEST(SheetImportTest, AMalformedLocationSheetNamesRowAndColumnAndReplacesNothing) {
    const std::string good = "Forest.Main.1,Forest,Glade,,3,,,,,,Chest Level=1\n";
    struct Case {
        std::string Row, Error;
    };
    // The good row is row 2, so each bad one is row 3. The reward cases cover an item named twice,
    // a range with three parts and a word that is no key=value pair. In the group case the message
    // also names the JSON field, Index, after the column.
    for (const auto& c : {
             Case{"Forest.Main.2,Forest,Glade,,3,,,,,,Chest\n", "Row 3, column Lootbox: \"Chest\" is not of the form"},
             Case{"Forest.Main.2,Forest,Glade,,3,,,,,Boss Level=x,Chest Level=1\n", "Row 3, column Boss: "},
             Case{"Forest.Main.2,Forest,Glade,,many,,,,,,Chest Level=1\n",
                  "Row 3, column Count: \"many\" is not an integer."},
             Case{"Forest.Main.2,Forest,Glade,,3,\"Gold Count=1\nGold\",,,,,Chest Level=1\n",
                  "Row 3, column RegularReward: \"Gold\" is named twice."},
             Case{"Forest.Main.2,Forest,Glade,,3,,Gold Count=1-2-3,,,,Chest Level=1\n",
                  "Row 3, column OneTimeReward: "},
             Case{"Forest.Main.2,Forest,Glade,,3,,Gold Many,,,,Chest Level=1\n",
                  "Row 3, column OneTimeReward: \"Many\" is not of the form key=value."},
             Case{"Forest.Main.2,Forest,Glade,,3,,,,{'Index':'x'},,Chest Level=1\n",
                  "Row 3, column EnemyGroups: Index: expected an integer"},
         }) {
        GameParams params;
        params.Locations = LocationsSync::ReadLocations(LocationHeader + good);
        EXPECT_EQ(
            ErrorOf([&] { LocationsSync::Import(LocationHeader + good + c.Row, params); }).substr(0, c.Error.size()),
            c.Error)
            << c.Row;
        ASSERT_EQ(params.Locations->size(), 1u);
    }
}

TEST(SheetImportTest, RewardCellsReadCountsAndChances) {
    struct Case {
        std::string Cell;
        std::vector<ItemReward> Rewards;
    };
    // The keys may come in either order and a trailing CR LF adds no item. An empty cell gives an
    // empty list, not an error.
    for (const auto& c : {Case{"Gold Count=5", {ItemReward("Gold", 5, 5, 100)}},
                          Case{"Gold Count=10-20\nWolfSkin Chance=30",
                               {ItemReward("Gold", 10, 20, 100), ItemReward("WolfSkin", 1, 1, 30)}},
                          Case{"Gemstone Chance=5 Count=1-2\r\n", {ItemReward("Gemstone", 1, 2, 5)}}, Case{"", {}}})
        EXPECT_EQ(LocationsSync::ReadReward(c.Cell), c.Rewards) << c.Cell;
    // The lower-level parser maps each name to its key and value texts without converting them. A
    // name with no pairs, such as Apple, still gets an entry, with an empty map.
    auto parsed = LocationsSync::ParseSpaceSeparated("Gold Count=5 Chance=7\nApple");
    ASSERT_EQ(parsed.size(), 2u);
    EXPECT_EQ(parsed.at("Gold").at("Chance"), "7");
    EXPECT_TRUE(parsed.at("Apple").empty());
}

}  // namespace
}  // namespace thornvale
