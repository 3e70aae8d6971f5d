#include "engine/ui/Toggle.h"

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {
namespace {

class ToggleTest : public testing::UiFixture {
protected:
    // Three toggles side by side at x = -300, 0 and 300, each recording its changes.
    void MakeGroup(bool allowSwitchOff) {
        Build([&](Scene& scene, Transform& canvas) {
            Group = &canvas.GetGameObject().AddComponent<ToggleGroup>();
            Group->AllowSwitchOff = allowSwitchOff;
            for (int i = 0; i < 3; ++i) {
                const std::string name(1, static_cast<char>('A' + i));
                auto& object = Box(scene, name, canvas, {-300.0f + 300 * i, 0}, {200, 100});
                auto& toggle = object.AddComponent<Toggle>();
                toggle.Checkmark =
                    Box(scene, name + " mark", object.GetTransform(), {}, {50, 50}).GetComponent<Image>();
                toggle.SetGroup(Group);
                toggle.OnValueChanged.AddListener(
                    [this, name](bool on) { Recorded.push_back(name + (on ? " on" : " off")); });
                Toggles[i] = &toggle;
            }
        });
    }

    ToggleGroup* Group = nullptr;
    Toggle* Toggles[3] = {};
};

TEST_F(ToggleTest, TurningOneOnTurnsTheOthersOffFirst) {
    MakeGroup(false);
    Tap({-300, 0});
    Tap({0, 0});
    EXPECT_EQ(TakeEvents(), (testing::Events{"A on", "A off", "B on"}));
    EXPECT_EQ(Group->ActiveToggles(), std::vector<Toggle*>{Toggles[1]});
    EXPECT_TRUE(Toggles[1]->Checkmark->IsEnabled());
    EXPECT_FALSE(Toggles[0]->Checkmark->IsEnabled());
}

TEST_F(ToggleTest, AClickTurnsTheToggleThatIsOnOffOnlyWhenTheGroupAllowsIt) {
    for (bool allow : {false, true}) {
        SCOPED_TRACE(allow);
        MakeGroup(allow);
        Tap({300, 0});
        Tap({300, 0});
        EXPECT_EQ(Toggles[2]->IsOn(), !allow);
        EXPECT_EQ(Group->AnyTogglesOn(), !allow);
        TakeEvents();
    }
}

TEST_F(ToggleTest, SettingWithoutNotifyFiresNoEventsButKeepsTheGroupRule) {
    MakeGroup(false);
    Toggles[0]->SetIsOn(true);
    Toggles[2]->SetIsOnWithoutNotify(true);
    EXPECT_EQ(TakeEvents(), testing::Events{"A on"});
    EXPECT_FALSE(Toggles[0]->IsOn());
    Group->SetAllTogglesOff();
    EXPECT_EQ(TakeEvents(), testing::Events{"C off"});
    // A toggle joining while on takes over.
    Toggles[1]->SetGroup(nullptr);
    Toggles[1]->SetIsOn(true);
    Toggles[0]->SetIsOn(true);
    TakeEvents();
    Toggles[1]->SetGroup(Group);
    EXPECT_EQ(TakeEvents(), testing::Events{"A off"});
}

}  // namespace
}  // namespace engine
