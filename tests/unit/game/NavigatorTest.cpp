/*
 * Checks how a navigator moves between screens and scenes, using a small Main scene with a fade, a
 * menu and a navigator. Screens are linked through ReturnTo, and CurrentNames lists the open ones
 * in the order they were opened, which decides where Back and Escape act. The checks on Back and
 * Escape call Settle first, so that screens have finished changing. Scene switches are told apart
 * by MainLoads, which grows each time Main is built.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Input.h"
#include "game/interface/Menu.h"
#include "game/interface/Navigator.h"
#include "unit/game/ScreenFixture.h"

namespace thornvale {
namespace {

using ::testing::ElementsAre;

class NavigatorTest : public ScreenFixture {
protected:
    NavigatorTest() {
        Manager.Register("Main", [this](engine::Scene& scene) {
            auto& navigator = scene.CreateObject("Navigator").AddComponent<Navigator>();
            navigator.Fade = MakeFade(scene.CreateObject("Blackout"));
            auto& menu = scene.CreateObject("Menu");
            menu.AddComponent<Menu>();
            scene.CreateObject("Panel", &menu.GetTransform()).SetActive(false);
            ++MainLoads;
        });
    }
    // Input is shared by the whole program, so keys left over from one test must not reach the
    // next.
    ~NavigatorTest() override { engine::Input::Reset(); }

    void LoadMain() {
        Manager.LoadScene("Main");
        Frames(2);
    }

    int MainLoads = 0;
};

TEST_F(NavigatorTest, OnStartRunsOnceInsteadOfTheTitleMenu) {
    int runs = 0;
    // The hook refers to a local counter, which is fine because the first load clears it before
    // the test ends. The second load finds it empty and opens the menu instead.
    Navigator::OnStart = [&] { ++runs; };
    LoadMain();
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Menu::Instance->Opened());
    EXPECT_FALSE(Navigator::OnStart);

    LoadMain();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(Menu::Instance->Opened());
    EXPECT_THAT(CurrentNames(), ElementsAre("Menu"));
}

TEST_F(NavigatorTest, BackOpensTheReturnScreenOfTheFirstOpenScreenOnly) {
    LoadMain();
    auto& quests = Screen("Quests");
    auto& map = Screen("Map");
    auto& tip = Screen("Tip", true);
    auto& other = Screen("Other");
    quests.ReturnTo = map;
    tip.ReturnTo = other;
    // The menu opened by the load has to go, so that Quests is the first open screen.
    Menu::Instance->Close();
    quests.Open();
    Settle();
    tip.Open();
    ASSERT_THAT(CurrentNames(), ElementsAre("Quests", "Tip"));

    // Quests is replaced by its return screen, which joins the list behind the tip that stayed
    // open.
    Navigator::Instance->Back();
    Settle();
    EXPECT_THAT(CurrentNames(), ElementsAre("Tip", "Map"));
    EXPECT_FALSE(other.Opened());

    // The first open screen is now the tip, whose return screen opens; the map has none.
    Navigator::Instance->Back();
    Settle();
    EXPECT_THAT(CurrentNames(), ElementsAre("Tip", "Other"));
    tip.Close();
    // Other is now the first open screen and has no return screen, so Back changes nothing.
    Navigator::Instance->Back();
    Settle();
    EXPECT_THAT(CurrentNames(), ElementsAre("Other"));
}

TEST_F(NavigatorTest, EscapeDismissesTheTopmostModalScreenAndWithNoneOpenGoesBack) {
    LoadMain();
    auto& map = Screen("Map");
    auto& settings = Screen("Settings", true);
    auto& tip = Screen("Tip", true);
    Menu::Instance->ReturnTo = map;
    settings.Open();
    tip.Open();
    Settle();
    ASSERT_THAT(CurrentNames(), ElementsAre("Menu", "Settings", "Tip"));
    auto escape = [this] {
        engine::Input::PushKey({"Escape", true});
        Frames(1);
        // The release lets the next call count as a new press.
        engine::Input::PushKey({"Escape", false});
        Settle();
    };

    escape();
    EXPECT_THAT(CurrentNames(), ElementsAre("Menu", "Settings"));
    escape();
    EXPECT_THAT(CurrentNames(), ElementsAre("Menu"));
    // No modal screen left: back from the first open screen, the menu, to its return screen.
    escape();
    EXPECT_THAT(CurrentNames(), ElementsAre("Map"));

    // Once a scene switch has begun, Escape leaves everything as it is.
    settings.Open();
    // Settings is modal and on top, so Escape would dismiss it if no switch were under way.
    Settle();
    Navigator::Instance->LoadScene("Main");
    escape();
    EXPECT_THAT(CurrentNames(), ElementsAre("Map", "Settings"));
}

TEST_F(NavigatorTest, ASceneSwitchWaitsForTheFadeAndAnUnknownSceneIsAnError) {
    LoadMain();
    // An unknown name is refused before the fade is raised, so the current scene stays visible.
    Navigator::Instance->LoadScene("Nowhere");
    EXPECT_THAT(Logged.Errors, ElementsAre("Scene not found: Nowhere"));
    EXPECT_FALSE(Navigator::Instance->Fade->Raised());

    Navigator::Instance->LoadScene("Main");
    EXPECT_TRUE(Navigator::Instance->Fade->Raised());
    // The new scene is not built during the first 9 frames, while the fade is closing, but is
    // there after 11.
    Frames(9);
    EXPECT_EQ(MainLoads, 1);
    Frames(2);
    EXPECT_EQ(MainLoads, 2);
}

}  // namespace
}  // namespace thornvale
