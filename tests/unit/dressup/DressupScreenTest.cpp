// The mode's screens opening and closing through their panel tweens.

#include "dressup/DressupScreen.h"

#include <gtest/gtest.h>

#include "dressup/DressupStyle.h"
#include "dressup/NamedScreen.h"
#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/common/tweens/TweenComponent.h"
#include "game/interface/Style.h"

using namespace thornvale::dressup;

namespace {

constexpr float Step = 1.0f / 60;

// Three screens, each with one sliding panel, are built in a scene of their own; the third is
// modal.
class DressupScreenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The panels move only through this stage; without it no slide would ever end and a
        // waiting screen would not open.
        manager.AddFrameStage("tweens", &thornvale::TweenComponent::AdvanceAll);
        manager.Register("Screens", [this](engine::Scene& scene) {
            auto& canvas = thornvale::Style::Canvas(scene, "Canvas", 0).GetTransform();
            // Fills the fixture's pointers while the scene is being built, so they are null until
            // LoadScene has run.
            for (auto** screen : {&first, &second, &modal}) {
                auto& root = thornvale::Style::Fill(canvas, "Screen");
                *screen = &root.AddComponent<NamedScreen>();
                auto& panel = thornvale::Style::Fill(root.GetTransform(), "Panel");
                DressupStyle::Slide(panel, thornvale::TweenDirection::Down);
            }
            modal->Modal = true;
        });
        manager.LoadScene("Screens");
        // One frame passes before any test opens a screen.
        Run(Step);
    }
    void TearDown() override { DressupScreen::Current.clear(); }

    void Run(float seconds) {
        // Whole steps are run until the time is reached, so it may overshoot by up to one step.
        for (float t = 0; t < seconds; t += Step) manager.Frame(Step);
    }
    static engine::GameObject& PanelOf(DressupScreen& screen) {
        // Relies on SetUp making the panel the first child of the screen's root.
        return screen.GetTransform().Children().front()->GetGameObject();
    }

    engine::SceneManager manager;
    NamedScreen* first = nullptr;
    NamedScreen* second = nullptr;
    NamedScreen* modal = nullptr;
};

TEST_F(DressupScreenTest, AScreenWaitsForTheOneItClosesToSlideOut) {
    first->Open();
    EXPECT_TRUE(first->Opened()) << "nothing to wait for";
    Run(0.5f);
    ASSERT_EQ(DressupScreen::Current.size(), 1u);

    second->Open();
    // Between the two neither counts as opened: the first stops at once, the second waits for its
    // panel.
    EXPECT_FALSE(first->Opened());
    EXPECT_FALSE(second->Opened());
    EXPECT_TRUE(PanelOf(*first).ActiveSelf()) << "still sliding out";
    EXPECT_FALSE(PanelOf(*second).ActiveSelf());
    // The wait lasts as long as the closing screen's own timeout; two more steps allow for
    // rounding and for the frame that opens the next.
    Run(first->Timeout() + 2 * Step);
    EXPECT_TRUE(second->Opened());
    EXPECT_FALSE(PanelOf(*first).ActiveSelf());
    EXPECT_TRUE(PanelOf(*second).ActiveSelf());

    // A modal screen opens at once, over the other.
    modal->Open();
    EXPECT_TRUE(modal->Opened());
    EXPECT_TRUE(second->Opened());
    // The modal screen joins the list and does not replace the one below it.
    EXPECT_EQ(DressupScreen::Current.size(), 2u);
    Run(0.5f);
}

TEST_F(DressupScreenTest, ClosingTwiceHidesOnceAndReopeningTurnsThePanelBack) {
    first->Open();
    Run(0.5f);
    first->Close();
    first->Close();
    EXPECT_FALSE(first->Opened());
    // Short enough that the panel is still on its way out when the screen is opened again.
    Run(0.1f);
    first->Open();
    EXPECT_TRUE(first->Opened());
    Run(0.5f);
    EXPECT_TRUE(PanelOf(*first).ActiveSelf()) << "the hide was turned back, not finished";
    // Reopening must not list the screen twice.
    EXPECT_EQ(DressupScreen::Current.size(), 1u);
}

}  // namespace
