// The balance test: its hit arithmetic, the hero it builds for a location and its log lines.

#include <gtest/gtest.h>

#include "game/battle/CreatureManager.h"
#include "game/service/BalanceTest.h"
#include "unit/game/GameFixture.h"
#include "unit/support/LogCapture.h"

namespace thornvale {
namespace {

// Sets up a small world whose results can be read from names: the gear exists once per level from
// 0 to 2, with the level as the end of its id, so a hero's equipment shows which trader level was
// worked out for him. Tests then add creatures and locations of their own.
class BalanceTestTest : public GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        auto& e = GameParams::Instance->EnemyBalance;
        // All curves share one shape, so expected values rest on this one setting and not on the
        // game's real balance data.
        for (auto* curve : {&e.Health, &e.Resistance, &e.Damage, &e.Speed, &e.Exp, &e.DropChance, &e.DropQuantity})
            *curve = Dependency(100, 100, 10, 1);
        // Creatures and Locations have to hold a list before the helpers below can append through
        // them.
        GameParams::Instance->Creatures.emplace();
        GameParams::Instance->Locations.emplace();
        for (int level = 0; level <= 2; ++level) {
            auto suffix = std::to_string(level);
            AddParams("Mail" + suffix, ItemType::Armor, ItemClass::Heavy, {{PropertyId::Resistance, "10"}}, 0, level);
            AddParams("Cap" + suffix, ItemType::Helmet, ItemClass::Light, {{PropertyId::Resistance, "5"}}, 0, level);
            AddParams("Sword" + suffix, ItemType::Weapon, ItemClass::Sword,
                      {{PropertyId::Damage, "20"}, {PropertyId::Speed, "100"}, {PropertyId::Fatigue, "20"}}, 0, level);
            AddParams("Shield" + suffix, ItemType::Shield, ItemClass::Light, {{PropertyId::Blocking, "10"}}, 0, level);
        }
        // The only supply on offer, so it must fill all the supply places of an evaluated hero.
        AddParams("RedApple", ItemType::Supply, ItemClass::Food, {});
    }

    void AddCreature(const std::string& id, int health, int damage, int resistance, bool boss = false) {
        auto s = std::make_shared<CreatureState>();
        s->Id = id;
        s->HealthMax = health;
        // Net damage is the mean of the prepared range: 95 % and 105 % of this average out to it.
        s->Damage = {Damage(damage, ElementId::Physic)};
        s->Resistance = {ElementValue(resistance, ElementId::Physic)};
        s->Boss = boss;
        GameParams::Instance->Creatures->push_back(s);
    }

    // The list holds shared pointers, so the returned reference stays valid when further locations
    // are added. EnemyCount is 4, the number of regular stages that the tap sums below multiply
    // by.
    Location& AddLocation(const std::string& id, const std::string& unlockedBy) {
        auto location = std::make_shared<Location>();
        location->Id = id;
        location->UnlockedBy = unlockedBy;
        location->EnemyCount = 4;
        GameParams::Instance->Locations->push_back(location);
        return *location;
    }

    // Equipment comes in a fixed order of armor, helmet, weapon, shield and supplies, which puts
    // the weapon at index 2.
    std::string EquippedWeapon(const Hero& hero) { return hero.Equipped[2]->Id; }
};

TEST_F(BalanceTestTest, HitsNeedOneMoreThanTheWholeQuotient) {
    struct Case {
        int Damage, Resistance, Health, Hits;
    };
    // The rule is health / (damage - resistance) in integers, plus one: 100 / 10 + 1 = 11 and 95 /
    // 10 + 1 = 10. Without net damage the result is 0, meaning never, and this must be checked
    // before the division. Zero health still takes one hit.
    for (const auto& c :
         {Case{20, 10, 100, 11}, Case{20, 10, 95, 10}, Case{10, 10, 100, 0}, Case{5, 10, 100, 0}, Case{11, 10, 0, 1}})
        EXPECT_EQ(BalanceTest::HitsToKill(c.Damage, c.Resistance, c.Health), c.Hits)
            << c.Damage << " " << c.Resistance << " " << c.Health;
    CreatureState s;
    s.Damage = {Damage(8, 11, ElementId::Physic), Damage(3, 4, ElementId::Fire)};
    s.Resistance = {ElementValue(5, ElementId::Physic), ElementValue(2, ElementId::Ice)};
    // (8 + 11) / 2 is 9 and (3 + 4) / 2 is 3. Averaging in floating point or after summing would
    // give 13, so the order of rounding matters.
    EXPECT_EQ(BalanceTest::NetDamage(s), 9 + 3);  // per entry, in integers
    // Resistances are summed over the elements, 5 + 2, without regard to which elements the
    // opponent deals.
    EXPECT_EQ(BalanceTest::NetResistance(s), 7);
}

TEST_F(BalanceTestTest, ASideLocationCountsItsMainLineLocationAsCompleted) {
    AddLocation("Forest.Main.4", "Forest.Main.3");
    AddLocation("Forest.Caves.1", "Forest.Main.4");
    AddLocation("Forest.Caves.2", "Forest.Caves.1");
    // Forest.Main.4 itself has 1 to 3 completed: trader level 1. Its side locations have 4 too: level 2.
    EXPECT_EQ(EquippedWeapon(*BalanceTest::EvaluateHeroForLocation("Forest.Main.4", 0)), "Sword1");
    // The walk follows UnlockedBy from Caves.2 through Caves.1 to Forest.Main.4, and that location
    // then counts as completed.
    EXPECT_EQ(EquippedWeapon(*BalanceTest::EvaluateHeroForLocation("Forest.Caves.2", 0)), "Sword2");
    // Only one location is completed here, which is still level 0. Forest.Main.2 is not in the
    // list at all, so a main-line id is read directly and needs no lookup.
    EXPECT_EQ(EquippedWeapon(*BalanceTest::EvaluateHeroForLocation("Forest.Main.2", 0)), "Sword0");

    auto hero = BalanceTest::EvaluateHeroForLocation("Forest.Caves.1", 0);
    EXPECT_EQ(hero->Nickname, GameParams::Instance->StartHeroes[0]->Nickname);
    std::vector<std::string> ids;
    for (const auto& item : hero->Equipped) ids.push_back(item->Id);
    EXPECT_EQ(ids, (std::vector<std::string>{"Mail2", "Cap2", "Sword2", "Shield2", "RedApple", "RedApple", "RedApple",
                                             "RedApple", "RedApple", "RedApple"}));
    EXPECT_EQ(hero->Skills.size(), 32u);
    EXPECT_FALSE(hero->Skills.contains(SkillId::TripleStab));
    EXPECT_EQ(hero->Skills.at(SkillId::Parry), 2);
    // The index is outside the starting heroes. That is the caller's mistake and has its own
    // exception type, apart from the runtime errors for broken location data.
    EXPECT_THROW(BalanceTest::EvaluateHeroForLocation("Forest.Main.1", 7), std::invalid_argument);
}

TEST_F(BalanceTestTest, AWalkBackThatNeverReachesTheMainLineStopsWithAnError) {
    // The two locations unlock each other, so a walk that does not remember where it has been
    // would never end.
    AddLocation("Forest.Loop.1", "Forest.Loop.2");
    AddLocation("Forest.Loop.2", "Forest.Loop.1");
    AddLocation("Forest.Lost.1", "");
    struct Case {
        std::string Id, Error;
    };
    for (const auto& c :
         {Case{"Forest.Loop.1", "Balance test: the UnlockedBy chain of Forest.Loop.1 loops at Forest.Loop.1."},
          Case{"Forest.Lost.1",
               "Balance test: Forest.Lost.1 leads to no main-line location (Forest.Lost.1 has an empty UnlockedBy)."},
          Case{"Forest.Gone.1", "Balance test: location Forest.Gone.1 (from Forest.Gone.1) missed."}}) {
        try {
            BalanceTest::EvaluateHeroForLocation(c.Id, 0);
            ADD_FAILURE() << c.Id;
        } catch (const std::runtime_error& error) {
            EXPECT_EQ(error.what(), c.Error);
        }
    }
}

TEST_F(BalanceTestTest, TestLocationLogsEachEnemyAndSumsTheTaps) {
    auto hero = BalanceTest::EvaluateHeroForLocation("Forest.Main.1", 0);
    // The hero's totals are worked out here, so this must come before his numbers are read.
    hero->UpdateState(0, true);
    const int dh = BalanceTest::NetDamage(*hero->State);
    const int rh = BalanceTest::NetResistance(*hero->State);
    const int hh = hero->State->HealthMax;
    const auto& name = hero->Nickname;

    // The creatures are sized from the hero's own numbers, so the hit counts survive changes to
    // his stats. Health of 10 * dh takes 10 + 1 = 11 hits and 25 * dh takes 26. Net damage just
    // above a third of his health fits in twice, which makes 3 hits.
    AddCreature("Brute", 10 * dh, rh + hh / 3 + 1, 0);    // quick on both sides
    AddCreature("Boss", 25 * dh, rh + hh / 15, 0, true);  // long, but a boss
    AddCreature("Wall", 100, 0, dh + 1);                  // neither side hurts the other
    auto& location = AddLocation("Forest.Main.1", "");
    location.Enemies = {std::make_shared<LocationEnemy>("Brute", 0, 2, 1, ""),
                        std::make_shared<LocationEnemy>("Boss", 0, 1, 1, "")};
    auto group = std::make_shared<EnemyGroup>();
    group->Enemies = {"Brute", "Brute"};
    group->Levels = {0, 0};
    location.EnemyGroups = {group};
    location.Boss = std::make_shared<LocationEnemy>("Boss", 3);

    testsupport::LogCapture log;
    auto result = BalanceTest::TestLocation(*hero, location);
    // The expected damage comes from the prepared state at the same level as in the location,
    // because preparation turns the raw damage into a range.
    const int bruteDamage = BalanceTest::NetDamage(*CreatureManager::PrepareState("Brute", 2, 1));
    const int bossDamage = BalanceTest::NetDamage(*CreatureManager::PrepareState("Boss", 1, 1));
    const int bruteHits = BalanceTest::HitsToKill(bruteDamage, rh, hh);
    const int bossHits = BalanceTest::HitsToKill(bossDamage, rh, hh);
    // These assertions guard the assumptions behind the expected lines. If the hero's stats or the
    // curves change so far that the counts leave these bounds, the test stops here and not at a
    // puzzling text difference.
    ASSERT_EQ(bruteHits, 3);
    ASSERT_GT(bossHits, 7);
    ASSERT_LE(bossHits, 30);
    const std::string vs = "</color> vs <color=green>" + name + ": HP=" + std::to_string(hh) +
                           ", RES=" + std::to_string(rh) + ", DMG=" + std::to_string(dh) + "</color> >> ";
    // Exactly three lines: the group's brutes and the location's boss add taps but no lines of
    // their own. The pair at the end is the hero's hits, then the enemy's.
    EXPECT_EQ(log.Lines, (std::vector<std::string>{
                             "Info: Forest.Main.1 > <color=yellow>Brute[2]: HP=" + std::to_string(10 * dh) +
                                 ", RES=0, DMG=" + std::to_string(bruteDamage) + vs + "11:3",
                             "Error: Brute[2] can kill " + name + " with 3 hits (Forest.Main.1).",
                             "Info: Forest.Main.1 > <color=yellow>Boss[1]: HP=" + std::to_string(25 * dh) +
                                 ", RES=0, DMG=" + std::to_string(bossDamage) + vs + "26:" + std::to_string(bossHits),
                         }));
    // Regular stages: the average hits of a kind times 4 stages; then the group's two and the boss.
    const float difficulty = 11.0f / 3.0f / 2.0f + 26.0f / static_cast<float>(bossHits) / 2.0f;
    EXPECT_EQ(std::stof(result.substr(result.find('=') + 1)), difficulty) << result;
    // (11 + 26) / 2 is 18 in integers, times 4 stages is 72; the group adds 22 and the boss 26,
    // 120 in all. Rounding after the multiplication would give 74 for the stages.
    EXPECT_TRUE(result.ends_with(", Taps=" + std::to_string((11 + 26) / 2 * 4 + 2 * 11 + 26))) << result;

    log.Lines.clear();
    location.Enemies = {std::make_shared<LocationEnemy>("Wall", 0, 0, 1, "")};
    location.EnemyGroups.clear();
    location.Boss.reset();
    // Neither side can hurt the other, so both counts are 0 and their ratio is 0 / 0. The result
    // is printed as NaN and the taps stay 0.
    EXPECT_EQ(BalanceTest::TestLocation(*hero, location), "Difficulty=NaN, Taps=0");
    EXPECT_TRUE(log.Has("Error: " + name + " can't make any damage to Wall[0]."));
    EXPECT_FALSE(log.Has("Error: Wall[0] can't make any damage to " + name + "."));  // it has no damage at all
}

TEST_F(BalanceTestTest, AResistanceEqualToTheDamageIsNoErrorButNoHits) {
    auto hero = BalanceTest::EvaluateHeroForLocation("Forest.Main.1", 0);
    hero->UpdateState(0, true);
    // The resistance equals the hero's damage, one less than for the Wall above. The error is only
    // logged when resistance is greater, but the net damage is 0, so the line still ends in 0:0.
    AddCreature("Shell", 100, 0, BalanceTest::NetDamage(*hero->State));
    auto& location = AddLocation("Forest.Main.1", "");
    location.Enemies = {std::make_shared<LocationEnemy>("Shell", 0, 0, 1, "")};
    testsupport::LogCapture log;
    BalanceTest::TestLocation(*hero, location);
    ASSERT_EQ(log.Lines.size(), 1u);
    EXPECT_TRUE(log.Lines[0].ends_with(" >> 0:0")) << log.Lines[0];
}

TEST_F(BalanceTestTest, WithoutEnemyKindsTapsAndDifficultyAreZero) {
    auto hero = BalanceTest::EvaluateHeroForLocation("Forest.Main.1", 0);
    auto& location = AddLocation("Forest.Main.1", "");
    // EnemyCount is 4 here too, but there are no kinds to average. The empty case must give plain
    // zeros and not divide by the number of kinds.
    EXPECT_EQ(BalanceTest::TestLocation(*hero, location), "Difficulty=0, Taps=0");
}

TEST_F(BalanceTestTest, RunLogsEveryLocationLast) {
    AddCreature("Rat", 50, 1, 0);
    // Forest.Main.1 gets an enemy and the side location none, so the two closing lines can be told
    // apart.
    AddLocation("Forest.Main.1", "").Enemies = {std::make_shared<LocationEnemy>("Rat", 0, 0, 1, "")};
    AddLocation("Forest.Side.1", "Forest.Main.1");
    testsupport::LogCapture log;
    BalanceTest::Run(GameParams::Instance);
    // At least one line for the fight with the rat, then one summary per location. The summaries
    // come together at the end in the order of the list, so they are not buried among the details.
    ASSERT_GE(log.Lines.size(), 3u);
    EXPECT_TRUE(log.Lines[log.Lines.size() - 2].starts_with("Info: Forest.Main.1 >> Difficulty=")) << log.Lines[0];
    EXPECT_EQ(log.Lines.back(), "Info: Forest.Side.1 >> Difficulty=0, Taps=0");
}

}  // namespace
}  // namespace thornvale
