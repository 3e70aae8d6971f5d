// A monster unit's visual set-up in the game's own scenes: the instance from its template, the copied
// collider, the fade-in of enemies, a missing template, and the MonsterTest scene.

#include <gtest/gtest.h>

#include "engine/core/DataFolder.h"
#include "engine/core/Input.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/kits/Monster.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/battle/Battle.h"
#include "game/battle/CreatureManager.h"
#include "game/battle/Humanoid.h"
#include "game/battle/Monster.h"
#include "game/battle/MonsterTest.h"
#include "game/battle/TemplateRegistry.h"
#include "unit/support/LogCapture.h"
#include "unit/support/TempDir.h"

namespace thornvale {
namespace {

// The fixture owns a scene manager with the game installed in it. Scenes are advanced by hand
// through Frames, so no real time passes in these tests.
class MonsterUnitTest : public ::testing::Test {
protected:
    // A sixteenth of a second is exact in binary floating point, so summed frame times carry no
    // rounding error; 16 frames make one second.
    static constexpr float Step = 1.0f / 16;

    void SetUp() override {
        engine::Time::Reset();
        engine::DataFolder::Set(folder.Path());
        engine::Prefs::OpenInMemory();
        InstallGame(manager);
    }
    void TearDown() override { ResetRunState(); }
    // Three frames follow the load because MakeMonster needs an active scene and the template
    // registry's Instance, which the tests use right after this.
    void Load(const std::string& scene) {
        manager.LoadScene(scene);
        Frames(3);
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) manager.Frame(Step);
    }
    // Returns a unit that is initialized but has not yet run a frame. A position set on it before
    // the next frame therefore becomes the place where its fade-in ends.
    Monster& MakeMonster(const std::string& kind) {
        auto& object = TemplateRegistry::Instance->Monster.Instantiate(*manager.ActiveScene(), nullptr);
        auto& monster = *object.GetComponent<Monster>();
        monster.Initialize(CreatureManager::CreateMonster(kind, 0, 1), false);
        return monster;
    }

    // Members are destroyed in reverse order, so the manager and its scenes go first, while the
    // log capture and the data folder still exist.
    testsupport::TempDir folder;
    testsupport::LogCapture log;
    engine::SceneManager manager;
};

TEST_F(MonsterUnitTest, TheUnitTakesOverTheInstancesColliderAndAnEnemyFadesInFromTheRight) {
    Load("MonsterTest");
    auto& wolf = MakeMonster("Wolf");
    wolf.GetTransform().LocalPosition = {100, 0, 0};
    auto* own = wolf.GetGameObject().GetComponent<engine::CapsuleCollider2D>();
    auto* copied = wolf.Instance->GetComponent<engine::CapsuleCollider2D>();
    ASSERT_NE(own, nullptr);
    // Just one of the two colliders may stay enabled: the unit's own, which takes its size from
    // the copy on the instance.
    EXPECT_TRUE(own->IsEnabled());
    EXPECT_FALSE(copied->IsEnabled());
    // The kit draws in its own units, scaled up under the unit's instance holder.
    EXPECT_EQ(own->Size.y, copied->Size.y * wolf.InstanceTransform->GetTransform().LocalScale.x);
    EXPECT_EQ(wolf.Status->Level->GetText(), "1");

    Frames(2);  // the unit starts and its fade begins
    ASSERT_FALSE(wolf.Sprites.empty());
    auto& look = *wolf.Instance->GetComponent<engine::Monster>();
    EXPECT_LT(look.Color.r, 0.5f);                        // still dark
    EXPECT_GT(wolf.GetTransform().LocalPosition.x, 100);  // sliding in from the right
    // With the two frames above this makes 22 frames, or 1.375 s, by which time the fade has
    // reached full colour and the unit is back at x = 100.
    Frames(20);
    EXPECT_FLOAT_EQ(look.Color.r, 1);
    EXPECT_FLOAT_EQ(wolf.GetTransform().LocalPosition.x, 100);
}

TEST_F(MonsterUnitTest, AKindWithoutAVisualTemplateIsAnErrorNamingIt) {
    Load("MonsterTest");
    auto params = CreatureManager::CreateMonster("Wolf", 0, 1);
    // The parameters are those of a valid wolf apart from this name, so the lookup of the visual
    // template is what fails in Initialize.
    params->Prefab = "NoSuchKind";
    auto& object = TemplateRegistry::Instance->Monster.Instantiate(*manager.ActiveScene(), nullptr);
    EXPECT_THROW(object.GetComponent<Monster>()->Initialize(params, false), std::runtime_error);
    // The failure is logged under the missing name as well as thrown.
    EXPECT_TRUE(log.Has("Error: NoSuchKind"));
}

TEST_F(MonsterUnitTest, MonsterTestShowsAnUntouchableGoblinAndATapReplacesIt) {
    Load("MonsterTest");
    Frames(20);  // its fade-in slides it into place
    auto& test = *manager.ActiveScene()->FindAll<MonsterTest>().at(0);
    // The old object may be gone after the tap, so this pointer is only compared by address at the
    // end and not read again.
    auto* shown = test.Shown();
    ASSERT_NE(shown, nullptr);
    auto& unit = *shown->GetComponent<Humanoid>();
    EXPECT_TRUE(unit.State->Id.starts_with("Goblin"));
    EXPECT_EQ(unit.Data->Level, 1);
    EXPECT_EQ(unit.State->Team, 1);
    EXPECT_FLOAT_EQ(shown->GetTransform().LocalPosition.x, MonsterTest::Distance);
    EXPECT_FALSE(shown->GetComponent<engine::CapsuleCollider2D>()->IsEnabled());
    // Goblins face left.
    EXPECT_LT(shown->GetTransform().LocalScale.x, 0);

    // Press and release are pushed before separate frames, so the scene sees a complete tap. Two
    // more frames give it time to put up the replacement.
    engine::Input::PushPointer({engine::PointerPhase::Down, 0, engine::PointerButton::Primary, {640, 360}});
    Frames(1);
    engine::Input::PushPointer({engine::PointerPhase::Up, 0, engine::PointerButton::Primary, {640, 360}});
    Frames(2);
    EXPECT_NE(test.Shown(), shown);
    ASSERT_NE(test.Shown(), nullptr);
}

}  // namespace
}  // namespace thornvale
