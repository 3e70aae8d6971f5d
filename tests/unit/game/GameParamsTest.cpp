/*
 * Checks the balance container by itself: what a new one holds, how JSON text is laid over those
 * defaults or refused, how it is written out, and whether the built-in content is enough for the
 * start heroes to be computed. The containers are local to their tests except in the last one,
 * which fills the shared GameParams::Instance, installs the item lookup on top of it and clears
 * the instance when done.
 */
#include <gtest/gtest.h>

#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/RecordJson.h"
#include "game/data/Hero.h"

namespace thornvale {
namespace {

TEST(GameParams, ANewContainerHoldsTheDefaultSkillsAndHeroesAndNoContent) {
    GameParams params;
    EXPECT_EQ(params.Skills.size(), 33u);
    EXPECT_EQ(params.StartHeroes.size(), 8u);
    // The three content lists are optional: unset here, which is not the same as present and
    // empty.
    EXPECT_FALSE(params.Items);
    EXPECT_FALSE(params.Creatures);
    EXPECT_FALSE(params.Locations);
    // The map is ordered by SkillId, so its first key is the lowest id and not the first one
    // inserted.
    EXPECT_EQ(params.Skills.begin()->first, SkillId::ConstitutionUp);
    EXPECT_EQ(params.Skills.at(SkillId::Blocking).Meta.at("StaminaShield"), (std::vector<int>{20, 20, 20, 20, 20}));
    EXPECT_EQ(params.Skills.at(SkillId::Fencing).PriceFactor, 50);
    EXPECT_TRUE(params.Skills.at(SkillId::Parry).Active);

    const auto& thief = *params.StartHeroes[3];
    EXPECT_EQ(thief.Nickname, "Thief");
    EXPECT_EQ(thief.Equipped.size(), 2u);
    EXPECT_EQ(thief.Skills.size(), 6u);
    auto look = thief.Appearance();
    EXPECT_EQ(look.Hair, "FringeUp");
    EXPECT_EQ(look.Underwear, "MaleUnderwear");
    EXPECT_EQ(look.UnderwearColor, (engine::Color32{80, 80, 80, 255}));
}

TEST(GameParams, AFileWithANullRecordInAListOrTwoEntriesOfOneIdIsRefused) {
    struct Case {
        const char* Text;
        const char* Error;
    };
    // Each message gives the path to the faulty record, counted from 0. In the Sword, Axe, Sword
    // case the third entry is reported as Items[2] and refers back to Items[0], so an id is
    // compared with all earlier ones and not just its neighbour. The number 1e39 is valid JSON but
    // beyond a float's largest value, about 3.4e38, and is refused instead of turning into
    // infinity.
    for (const auto& c : {
             Case{R"({"Items":[{"Id":"Sword"},null]})", "Items[1]: expected an object"},
             Case{R"({"Creatures":[null]})", "Creatures[0]: expected an object"},
             Case{R"({"Locations":[null]})", "Locations[0]: expected an object"},
             Case{R"({"StartHeroes":[null]})", "StartHeroes[0]: expected an object"},
             Case{R"({"Locations":[{"Id":"A","Enemies":[null]}]})", "Locations[0].Enemies[0]: expected an object"},
             Case{R"({"Items":[{"Id":"Sword"},{"Id":"Axe"},{"Id":"Sword"}]})",
                  R"(Items[2].Id: "Sword" is already the id of Items[0])"},
             Case{R"({"Creatures":[{"Id":"Wolf"},{"Id":"Wolf"}]})",
                  R"(Creatures[1].Id: "Wolf" is already the id of Creatures[0])"},
             Case{R"({"Locations":[{"Id":"A"},{"Id":"A"}]})",
                  R"(Locations[1].Id: "A" is already the id of Locations[0])"},
             Case{R"({"KeyBalanceParams":{"SkillPricePow":1e39}})",
                  "KeyBalanceParams.SkillPricePow: number out of range"},
         }) {
        try {
            GameParams::FromJsonText(c.Text);
            // Reached only when the text was accepted without an exception.
            ADD_FAILURE() << c.Text;
        } catch (const engine::JsonError& error) {
            EXPECT_STREQ(error.what(), c.Error);
        }
    }
    // A single record written as null is an empty one, as a location without a boss.
    auto params = GameParams::FromJsonText(R"({"Locations":[{"Id":"A","Boss":null}]})");
    EXPECT_EQ((*params->Locations)[0]->Boss, nullptr);
}

TEST(GameParams, MembersInTheFileReplaceDefaultsWholeAndTheRestKeepThem) {
    // The two members are read differently. KeyBalanceParams is merged field by field, so
    // HealthBase becomes 500 while StaminaBase stays 300. Skills is replaced as a whole: the 33
    // defaults shrink to the one listed, and Parry does not get its default Effect back.
    auto params = GameParams::FromJsonText(R"({"KeyBalanceParams":{"HealthBase":500},"Skills":{"Parry":{"Id":31}}})");
    const auto& k = params->KeyBalanceParams;
    EXPECT_EQ(k.HealthBase, 500);
    EXPECT_EQ(k.StaminaBase, 300);
    EXPECT_FLOAT_EQ(k.SkillPricePow, 1.7f);
    EXPECT_EQ(k.CriticalBonus, 50);
    ASSERT_EQ(params->Skills.size(), 1u);
    EXPECT_TRUE(params->Skills.at(SkillId::Parry).Effect.empty());
    EXPECT_EQ(params->StartHeroes.size(), 8u);
}

TEST(GameParams, WritesSkillsByNameAndCurvesByTheirPrivateNames) {
    auto json = engine::ToJson(GameParams());
    // Collected in the order written, so the comparison below also fixes the order of the members.
    std::vector<std::string> members;
    for (auto& [key, value] : json.items()) members.push_back(key);
    EXPECT_EQ(members, (std::vector<std::string>{"Items", "Creatures", "Locations", "KeyBalanceParams",
                                                 "EquipmentBalance", "EnemyBalance", "Skills", "StartHeroes"}));
    EXPECT_EQ(json["Skills"].begin().key(), "ConstitutionUp");
    // A skill is keyed by its name, while the Id inside it stays a number.
    EXPECT_EQ(json["Skills"]["Parry"]["Id"], 31);
    EXPECT_EQ(engine::DumpJson(json["EquipmentBalance"]["WeaponMastery"]),
              R"({"_min":0.001,"_max":0.0005,"_levels":5,"_pow":1.0})");
    EXPECT_EQ(json["EquipmentBalance"]["WeightTypeFactor"].begin().key(), "Armor");
    // An unset list is written as null; the member is not left out.
    EXPECT_TRUE(json["Items"].is_null());
    // State is what UpdateState computes for a hero, so it is not part of the written record.
    EXPECT_EQ(json["StartHeroes"][0].count("State"), 0u);
}

TEST(GameParams, CurvesGiveTheirEnds) {
    GameParams params;
    EXPECT_FLOAT_EQ(params.EquipmentBalance.WeaponMastery.Evaluate(0), 0.001f);
    // Levels count from 0: with _levels at 5, level 4 is the last and gives _max. Here _max is the
    // smaller number, so the curve falls.
    EXPECT_FLOAT_EQ(params.EquipmentBalance.WeaponMastery.Evaluate(4), 0.0005f);
    EXPECT_FLOAT_EQ(params.EnemyBalance.Health.Evaluate(9), 1400);
}

TEST(GameParams, TheBuiltInContentReadsAndEveryStartHeroComputes) {
    GameParams::Instance = GameParams::BuiltIn();
    ASSERT_TRUE(GameParams::Instance->Items);
    EXPECT_FALSE(GameParams::Instance->Items->empty());
    // Comes after the instance is set, so that the item lookup has the built-in items behind it.
    Engine::OverrideItemParams();
    for (const auto& preset : GameParams::Instance->StartHeroes) {
        // Computes on a copy, so the preset inside the container stays as it was read.
        auto hero = preset->JsonClone();
        EXPECT_NO_THROW(hero->UpdateState(0, true)) << hero->Nickname;
        EXPECT_GT(hero->State->Speed, 0) << hero->Nickname;
    }
    HumanoidAppearanceTable::Initialize();
    EXPECT_FALSE(HumanoidAppearanceTable::Instance->Humanoids.empty());
    // The instance is shared by the whole process; clearing it keeps the built-in content out of
    // later tests.
    GameParams::Instance.reset();
}

}  // namespace
}  // namespace thornvale
