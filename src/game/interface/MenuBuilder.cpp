/*
 * Assembles the title menu's objects and connects its buttons. Build puts the Menu component on a
 * root that fills the screen and everything visible into a panel below it, which starts hidden.
 * Play and quit go to the Menu through a handle, while settings opens its own screen directly.
 */
#include "game/interface/MenuBuilder.h"

#include "engine/ui/RectTransform.h"
#include "game/interface/Bind.h"
#include "game/interface/Icons.h"
#include "game/interface/SettingsScreen.h"
#include "game/interface/Style.h"
#include "game/interface/elements/GameVersion.h"

namespace thornvale {
namespace {

// Between the tagline and the first button.
constexpr float ButtonsGap = 40;
constexpr int VersionSize = 34;

}  // namespace

Menu& MenuBuilder::Build(const ScreenFrame& frame) {
    auto& root = Style::Fill(frame.Screens, "Menu");
    auto& menu = root.AddComponent<Menu>();
    menu.Fade = frame.Blackout;
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    // Hidden until the menu is opened, so building it shows nothing.
    panel.SetActive(false);
    menu.Panel = panel;
    auto& screen = panel.GetTransform();

    auto& column = Style::Content(screen, {}, Style::Gap).GetTransform();
    Icons::Picture(column, "Title", Icons::Logo(), {0.5f, 0.5f}, Style::LogoSize);
    Style::Label(column, "Tagline", "Menu.Tagline", Style::BodySize, {0.5f, 0.5f}, {1100, 60}, Style::Muted).Bold =
        true;
    Style::Element(column, "Gap", {0.5f, 0.5f}, {0, ButtonsGap});

    const engine::Handle<Menu> self(menu);
    Bind(Style::Button(column, "PlayButton", "Common.Play", Style::ButtonKind::Primary, {0.5f, 0.5f}), self,
         &Menu::Play);
    auto& settings =
        Style::Button(column, "SettingsButton", "Common.Settings", Style::ButtonKind::Secondary, {0.5f, 0.5f});
    // The instance is looked up at the click, so the settings screen may be built after this menu.
    settings.OnClick.AddListener([] { SettingsScreen::Instance->Open(); });
    Icons::Lead(settings, "Settings");
    Bind(Style::Button(column, "QuitButton", "Common.Quit", Style::ButtonKind::Secondary, {0.5f, 0.5f}), self,
         &Menu::Quit);

    auto& version = Style::Label(screen, "Version", "", VersionSize, {1, 0}, {520, 60}, Style::Muted);
    // With the pivot in the same corner as the anchor, the offset below is the margin between the
    // label's corner and the screen's.
    version.GetGameObject().GetComponent<engine::RectTransform>()->Pivot = {1, 0};
    version.GetTransform().LocalPosition = {-Style::Gap, Style::Gap * 0.5f, 0};
    version.Alignment = engine::TextAlignment::Right;
    version.GetGameObject().AddComponent<GameVersion>();
    return menu;
}

}  // namespace thornvale
