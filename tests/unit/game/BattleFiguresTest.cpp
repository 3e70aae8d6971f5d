// The battle's units as the kits draw them: the factory gives a humanoid kind a humanoid unit in the
// character kit and every other kind a monster unit in the monster kit, and every creature kind of
// the built-in data and every appearance name its pools draw from puts something on the screen.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/DataFolder.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/kits/Character.h"
#include "engine/kits/Monster.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/GameParams.h"
#include "game/HumanoidAppearanceTable.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/CreatureManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Humanoid.h"
#include "game/battle/Monster.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

class BattleFiguresTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        InstallGame(manager);
        // The enemies' viewing scene: the battle's unit templates over the built-in data.
        manager.LoadScene("MonsterTest");
        for (int i = 0; i < 3; ++i) manager.Frame(0.1f);
        if (!HumanoidAppearanceTable::Instance) HumanoidAppearanceTable::Initialize();
        container = &manager.ActiveScene()->CreateObject("Units").GetTransform();
    }
    void TearDown() override { ResetRunState(); }

    // The triangles the unit's figure draws.
    static std::size_t Drawn(const Creature& unit) {
        engine::DrawList list;
        if (auto* character = unit.Instance->GetComponent<engine::Character>())
            character->RecordWith(list, engine::Affine2{});
        if (auto* monster = unit.Instance->GetComponent<engine::Monster>())
            monster->RecordWith(list, engine::Affine2{});
        return list.TriangleCount();
    }

    bool Logged(const std::string& level) const {
        return std::ranges::any_of(log.Lines, [&level](const std::string& line) { return line.starts_with(level); });
    }

    testsupport::TempDir folder;
    engine::SceneManager manager;
    engine::Transform* container = nullptr;
    testsupport::LogCapture log;
};

TEST_F(BattleFiguresTest, TheFactoryMakesHumanoidsOfTheHumanoidKindsAndMonstersOfTheRest) {
    struct Case {
        const char* Kind;
        bool Humanoid;
    };
    for (auto [kind, humanoid] :
         {Case{"GoblinScout", true}, {"GoblinShaman", true}, {"Wolf", false}, {"Chest", false}}) {
        SCOPED_TRACE(kind);
        auto& unit = CreatureManager::CreateUnit(CreatureManager::Create(kind, 2, 1), *container, true);
        EXPECT_EQ(dynamic_cast<Humanoid*>(&unit) != nullptr, humanoid);
        EXPECT_EQ(dynamic_cast<Monster*>(&unit) != nullptr, !humanoid);
        EXPECT_NE(unit.GetGameObject().GetComponent<Enemy>(), nullptr);
        ASSERT_NE(unit.Instance.Get(), nullptr);
        EXPECT_EQ(unit.Instance->GetComponent<engine::Character>() != nullptr, humanoid);
        EXPECT_EQ(unit.Instance->GetComponent<engine::Monster>() != nullptr, !humanoid);
        // Enemy humanoids are mirrored to face the hero; monsters are drawn facing it.
        EXPECT_EQ(unit.GetTransform().LocalScale.x, humanoid ? -1 : 1);
        EXPECT_TRUE(unit.GetGameObject().GetComponent<engine::CapsuleCollider2D>()->IsEnabled());
    }
}

TEST_F(BattleFiguresTest, EveryCreatureKindDrawsItsFigureWithItsAnchors) {
    for (const auto& creature : *GameParams::Instance->Creatures) {
        SCOPED_TRACE(creature->Id);
        auto& unit = CreatureManager::CreateUnit(CreatureManager::Create(creature->Id, 0, 1), *container, false);
        manager.Frame(0.1f);
        // A body, a head or a lid with their ink: four pieces at the least.
        EXPECT_GE(Drawn(unit), 8u);
        EXPECT_NE(unit.BodyTransform.Get(), nullptr);
        EXPECT_NE(unit.WeaponTransform.Get(), nullptr);
        manager.ActiveScene()->Destroy(unit.GetGameObject());
    }
    EXPECT_FALSE(Logged("Warning"));
    EXPECT_FALSE(Logged("Error"));
}

TEST_F(BattleFiguresTest, EveryAppearanceNameOfTheHumanoidPoolsIsDrawnAsItself) {
    auto& character = manager.ActiveScene()->CreateObject("Dummy").AddComponent<engine::Character>();
    for (const auto& pool : HumanoidAppearanceTable::Instance->Humanoids) {
        const std::pair<const char*, const std::vector<std::string>*> lists[] = {
            {"Hair", &pool->Hair}, {"Ears", &pool->Ears},    {"Eyebrows", &pool->Eyebrows},
            {"Eyes", &pool->Eyes}, {"Mouth", &pool->Mouths}, {"Body", &pool->Bodies}};
        for (const auto& [group, names] : lists)
            for (const auto& name : *names) {
                SCOPED_TRACE(pool->Id + " " + group + " " + name);
                engine::CharacterAppearance look;
                look.Body = pool->Bodies.front();
                if (std::string(group) == "Hair") look.Hair = name;
                if (std::string(group) == "Ears") look.Ears = name;
                if (std::string(group) == "Eyebrows") look.Eyebrows = name;
                if (std::string(group) == "Eyes") look.Eyes = name;
                if (std::string(group) == "Mouth") look.Mouth = name;
                if (std::string(group) == "Body") look.Body = name;
                character.Dress(look, {});
                // Not the default a missing name falls back on, and something on the screen.
                const auto* entry = character.PartEntry(group);
                ASSERT_NE(entry, nullptr);
                EXPECT_EQ(entry->Name, name);
                engine::DrawList list;
                character.RecordWith(list, engine::Affine2{});
                EXPECT_GT(list.TriangleCount(), 0u);
            }
    }
    EXPECT_FALSE(Logged("Warning"));
}

}  // namespace
}  // namespace thornvale
