// The hero's guide in "Main": it opens on its first page, pages run "1 / 6" to "6 / 6" with the
// localised text after a four-space indent, and the buttons stop at either end.

#include <gtest/gtest.h>

#include <string>

#include "engine/core/DataFolder.h"
#include "engine/core/Localization.h"
#include "engine/core/Prefs.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "game/InstallGame.h"
#include "game/RunState.h"
#include "game/interface/HeroGuide.h"
#include "game/interface/Menu.h"
#include "unit/support/GameFixture.h"

namespace thornvale {
namespace {

class HeroGuideTest : public testsupport::GameFixture {
protected:
    void SetUp() override {
        GameFixture::SetUp();
        manager.LoadScene("Main");
        Frames(10);
    }
    static HeroGuide& Guide() { return *HeroGuide::Instance; }
    static std::string Label() { return Guide().Page->GetText(); }
};

TEST_F(HeroGuideTest, PagesRunFromTheFirstToTheLastAndTheButtonsStopAtTheEnds) {
    Guide().Open();
    Frames(10);
    ASSERT_TRUE(Guide().Opened());
    EXPECT_EQ(Label(), "1 / 6");
    EXPECT_EQ(Guide().Text->GetText(), "    " + engine::Localization::Localize("Guide.Attack"));
    Guide().PrevPage();
    EXPECT_EQ(Label(), "1 / 6");
    for (int page = 2; page <= 6; ++page) {
        Guide().NextPage();
        EXPECT_EQ(Label(), std::to_string(page) + " / 6");
        EXPECT_EQ(Guide().Image->Sprite, Guide().ExampleImages[static_cast<std::size_t>(page - 1)]);
    }
    EXPECT_EQ(Guide().Text->GetText(), "    " + engine::Localization::Localize("Guide.Map"));
    Guide().NextPage();
    EXPECT_EQ(Label(), "6 / 6");
    Guide().PrevPage();
    EXPECT_EQ(Label(), "5 / 6");

    // Closed and opened again, the guide starts on its first page.
    Guide().Close();
    Frames(10);
    Guide().Open();
    Frames(10);
    EXPECT_EQ(Label(), "1 / 6");
}

}  // namespace
}  // namespace thornvale
