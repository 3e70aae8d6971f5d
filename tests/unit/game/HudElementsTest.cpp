/*
 * Builds small HUD controls by hand in a test scene, feeds them pointer events or values directly
 * and checks what they then show. The base fixture keeps the button parts and counters that its
 * helpers fill and the tests read; the status panel's fixture extends it and reuses its bar
 * builder. Timed behaviour moves only as a test steps frames, so each check holds for the frames
 * stepped before it. The language is static state, so the test that switches it also puts the
 * fallback back.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/data/CreatureState.h"
#include "game/interface/LocalizedText.h"
#include "game/interface/elements/ActionButton.h"
#include "game/interface/elements/GameVersion.h"
#include "game/interface/elements/MouseHoverAnimation.h"
#include "game/interface/elements/PressButton.h"
#include "game/interface/elements/SimpleProgress.h"
#include "game/interface/elements/Status.h"
#include "unit/game/TweenFixture.h"

namespace thornvale {
namespace {

engine::PointerEventData Pointer(engine::PointerButton button = engine::PointerButton::Primary) {
    engine::PointerEventData data;
    data.Button = button;
    return data;
}

// Press, Icon and Overlay stay null until MakeSkillButton has run, so Tap may only follow it.
// GoogleTest builds a new fixture for each test, so Calls and Performs start over at 0 and true.
class HudElementsTest : public TweenFixture {
protected:
    // A skill button with a 5 s cooldown whose action answers `Performs`.
    ActionButton& MakeSkillButton() {
        auto& object = Make("Skill");
        Press = &object.AddComponent<PressButton>();
        Icon = &Make("Icon", &object.GetTransform()).AddComponent<engine::Image>();
        Overlay = &Make("Overlay", &object.GetTransform()).AddComponent<engine::Image>();
        auto& button = object.AddComponent<ActionButton>();
        button.Icon = *Icon;
        button.Progress = *Overlay;
        button.PressButton = *Press;
        // The action reads Performs at the moment of the tap, so a test can change the answer
        // between taps. Calls counts the refused attempts as well.
        button.Initialize(
            [this] {
                ++Calls;
                return Performs;
            },
            5);
        return button;
    }

    void Tap() {
        Press->OnPointerDown(Pointer());
        Press->OnPointerUp(Pointer());
    }

    // The bar's own object doubles as its background, 200 wide, and the fill is a child of it. A
    // value therefore shows as a fill of 200 × value / maximum.
    SimpleProgress& MakeBar(const std::string& name, engine::Transform* parent = nullptr) {
        auto& object = Make(name, parent);
        auto& background = object.AddComponent<engine::RectTransform>();
        background.SizeDelta = {200, 20};
        auto& fill = Make(name + " fill", &object.GetTransform()).AddComponent<engine::RectTransform>();
        auto& bar = object.AddComponent<SimpleProgress>();
        bar.Progress = background;
        bar.Fill = fill;
        return bar;
    }

    static float Width(const SimpleProgress& bar) { return bar.Fill.Get()->SizeDelta.x; }

    PressButton* Press = nullptr;
    engine::Image* Icon = nullptr;
    engine::Image* Overlay = nullptr;
    int Calls = 0;
    bool Performs = true;
};

TEST_F(HudElementsTest, ACooldownEmptiesTheOverlayOverItsTimeAndGreysTheIconMeanwhile) {
    MakeSkillButton();
    Frame(Tick);
    Tap();
    EXPECT_EQ(Calls, 1);
    EXPECT_EQ(Icon->Material, engine::Shading::Grayscale);
    EXPECT_EQ(Overlay->FillAmount, 1);
    // 25 frames of 0.1 s are 2.5 s of the 5 s cooldown, which leaves half the overlay. The steps
    // add up in floats, hence the tolerance.
    Frames(25);
    EXPECT_NEAR(Overlay->FillAmount, 0.5f, 1e-4);
    // A tap during the cooldown is swallowed before the action is asked, so the count stays at 1.
    Tap();
    EXPECT_EQ(Calls, 1);
    // 51 frames in all make 5.1 s, one frame past the end of the cooldown, so the overlay is
    // exactly empty.
    Frames(26);
    EXPECT_EQ(Overlay->FillAmount, 0);
    EXPECT_EQ(Icon->Material, engine::Shading::Normal);
    Tap();
    EXPECT_EQ(Calls, 2);
}

TEST_F(HudElementsTest, ASkillThatWasNotPerformedStartsNoCooldown) {
    MakeSkillButton();
    Performs = false;
    Tap();
    EXPECT_EQ(Icon->Material, engine::Shading::Normal);
    Performs = true;
    Tap();
    // Both taps reached the action: the refused one left the button ready at once, with no frame
    // in between.
    EXPECT_EQ(Calls, 2);
    EXPECT_EQ(Icon->Material, engine::Shading::Grayscale);
}

TEST_F(HudElementsTest, AHeldPressButtonReleasesOnceWhenDisabled) {
    auto& button = Make().AddComponent<PressButton>();
    int presses = 0;
    int releases = 0;
    button.OnPress.AddListener([&] { ++presses; });
    button.OnRelease.AddListener([&] { ++releases; });
    // A secondary press is ignored altogether: it neither holds the button nor raises OnPress,
    // which is why only one press is counted at the end.
    button.OnPointerDown(Pointer(engine::PointerButton::Secondary));
    EXPECT_FALSE(button.Pressed());
    button.OnPointerDown(Pointer());
    EXPECT_TRUE(button.Pressed());
    // Disabling a held button raises the release itself, so a listener is not left waiting. The
    // pointer going up afterwards must not raise a second one.
    button.SetEnabled(false);
    EXPECT_FALSE(button.Pressed());
    button.OnPointerUp(Pointer());
    EXPECT_EQ(presses, 1);
    EXPECT_EQ(releases, 1);
}

TEST_F(HudElementsTest, HoldModeWiresPressAndReleaseStraightThrough) {
    auto& object = Make();
    auto& press = object.AddComponent<PressButton>();
    auto& button = object.AddComponent<ActionButton>();
    button.PressButton = press;
    std::string events;
    // Given two callbacks instead of an action and a cooldown, the button forwards the press to
    // the first and the release to the second.
    button.Initialize([&] { events += "charge "; }, [&] { events += "release"; });
    press.OnPointerDown(Pointer());
    press.OnPointerUp(Pointer());
    EXPECT_EQ(events, "charge release");
}

TEST_F(HudElementsTest, SimpleProgressSetsAtOnceOrAnimatesAndAnEmptyMaximumIsAnEmptyBar) {
    auto& bar = MakeBar("Bar");
    Frame(Tick);
    EXPECT_EQ(Width(bar), 200);
    bar.Set(25, 100);
    EXPECT_EQ(Width(bar), 50);
    // A maximum of 0 has no ratio to show; the bar must come out empty rather than with a width
    // from a division by zero.
    bar.Set(5, 0);
    EXPECT_EQ(Width(bar), 0);
    // Six frames are 0.6 s, enough to outlast the 0.5 s animation, so the width is compared
    // exactly: 200 × 3 / 4 = 150.
    bar.SetDuration = 0.5f;
    bar.SetSmooth(3, 4);
    Frames(6);
    EXPECT_EQ(Width(bar), 150);
    bar.SetSmooth(3, 0);
    Frames(6);
    EXPECT_EQ(Width(bar), 0);
}

TEST_F(HudElementsTest, HoveringGrowsAControlUnlessItsButtonCannotBePressed) {
    auto& object = Make();
    auto& button = object.AddComponent<engine::Button>();
    auto& hover = object.AddComponent<MouseHoverAnimation>();
    button.SetInteractable(false);
    hover.OnPointerEnter(Pointer());
    Frames(2);
    EXPECT_EQ(object.GetTransform().LocalScale, engine::Vector3(1, 1, 1));
    button.SetInteractable(true);
    // The button's state is read when the pointer enters, so enabling it takes a new enter event
    // to make the control grow.
    hover.OnPointerEnter(Pointer());
    Frames(2);
    EXPECT_EQ(object.GetTransform().LocalScale, engine::Vector3(1.05f, 1.05f, 1));
    hover.OnPointerExit(Pointer());
    Frames(2);
    EXPECT_EQ(object.GetTransform().LocalScale, engine::Vector3(1, 1, 1));
}

TEST_F(HudElementsTest, GameVersionShowsTheApplicationsVersionInThePlayersLanguage) {
    engine::Localization::Parse("Key,English,Russian\nMenu.Version,Version {0},Версия {0}\n");
    auto& text = Make().AddComponent<engine::Text>();
    text.GetGameObject().AddComponent<GameVersion>();
    Frame(Tick);
    EXPECT_EQ(text.GetText(), "Version " + engine::Application::Version);

    engine::Localization::SetLanguage("Russian");
    // The shown text is rebuilt by this event, which has to come after the language is set so that
    // the new language is the one looked up.
    LocalizedText::LanguageChanged.Invoke();
    EXPECT_EQ(text.GetText(), "Версия " + engine::Application::Version);
    // EXPECT failures do not leave the test, so this clean-up of the static state runs even when a
    // check above has failed.
    engine::Localization::SetLanguage(engine::Localization::FallbackLanguage);
    engine::Localization::Parse("");
}

class StatusTest : public HudElementsTest {
protected:
    Status& MakeStatus() {
        auto& object = Make("Status");
        auto& status = object.AddComponent<Status>();
        status.Hp = MakeBar("Hp", &object.GetTransform());
        status.Stamina = MakeBar("Stamina", &object.GetTransform());
        status.Health = Make("Health", &object.GetTransform()).AddComponent<engine::Text>();
        status.Damage = Make("Damage", &object.GetTransform()).AddComponent<engine::Text>();
        status.Resistance = Make("Resistance", &object.GetTransform()).AddComponent<engine::Text>();
        status.EffectGrid = Make("Effects", &object.GetTransform());
        // The template is a name and a factory. The factory must attach a CreatureEffect whose
        // Icon is set, because AddEffect hands that component back and the test reads the sprite
        // through it.
        status.EffectIconTemplate = {"EffectIcon",
                                     [](engine::Scene& scene, engine::Transform* parent) -> engine::GameObject& {
                                         auto& icon = scene.CreateObject("EffectIcon", parent);
                                         icon.AddComponent<CreatureEffect>().Icon = icon.AddComponent<engine::Image>();
                                         return icon;
                                     }};
        return status;
    }

    static std::string TextOf(const engine::Handle<engine::Text>& text) { return text.Get()->GetText(); }
};

TEST_F(StatusTest, HealthTextRoundsHalvesToEven) {
    auto& status = MakeStatus();
    struct Case {
        float Health;
        const char* Shown;
    };
    // 37.5 and 36.5 together pin the rule: rounding halves up would show 37 for the second, and
    // rounding them down would show 37 for the first.
    for (auto c : {Case{37.5f, "38 / 100"}, Case{36.5f, "36 / 100"}, Case{36.4f, "36 / 100"}, Case{0, "0 / 100"}}) {
        status.SetHealth(c.Health, 100);
        EXPECT_EQ(TextOf(status.Health), c.Shown);
        status.UpdateHealth(c.Health, 100);
        EXPECT_EQ(TextOf(status.Health), c.Shown);
    }
}

TEST_F(StatusTest, InitializeShowsFullHealthTheFirstDamageAndResistanceAndStaminaOnlyIfAny) {
    auto& status = MakeStatus();
    CreatureState state;
    state.HealthMax = 120;
    // Two damages of the same element: only the first, the range 3 to 5, may appear in the text.
    state.Damage = {Damage(3, 5, ElementId::Physic), Damage(9, ElementId::Physic)};
    state.Resistance = {ElementValue(15, ElementId::Physic)};
    status.Initialize(state);
    EXPECT_EQ(TextOf(status.Health), "120 / 120");
    EXPECT_EQ(TextOf(status.Damage), "3-5");
    EXPECT_EQ(TextOf(status.Resistance), "15");
    EXPECT_FALSE(status.Stamina.Get()->GetGameObject().ActiveSelf());

    CreatureState blank;
    blank.StaminaMax = 50;
    // The same panel is initialized again, so texts from the first creature have to be replaced
    // and the hidden stamina bar switched back on.
    status.Initialize(blank);
    EXPECT_EQ(TextOf(status.Damage), "-");
    EXPECT_EQ(TextOf(status.Resistance), "");
    EXPECT_TRUE(status.Stamina.Get()->GetGameObject().ActiveSelf());
}

TEST_F(StatusTest, AddEffectPutsAnIconWithTheSpriteInTheGrid) {
    auto& status = MakeStatus();
    auto sprite = std::make_shared<engine::Sprite>();
    auto& effect = status.AddEffect(sprite);
    EXPECT_EQ(effect.Icon.Get()->Sprite, sprite);
    EXPECT_EQ(effect.GetTransform().Parent(), &status.EffectGrid.Get()->GetTransform());
}

}  // namespace
}  // namespace thornvale
