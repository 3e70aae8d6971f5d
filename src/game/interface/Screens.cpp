#include "game/interface/Screens.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Localization.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ToggleGroup.h"
#include "game/MusicManager.h"
#include "game/SfxManager.h"
#include "game/SoundAssets.h"
#include "game/interface/Dialog.h"
#include "game/interface/Fade.h"
#include "game/interface/Menu.h"
#include "game/interface/MenuBackground.h"
#include "game/interface/Navigator.h"
#include "game/interface/PauseMenu.h"
#include "game/interface/SettingsScreen.h"
#include "game/interface/Style.h"
#include "game/interface/elements/GameVersion.h"

namespace thornvale {
namespace {

using engine::Handle;
using engine::Vector2;

constexpr int ScreensOrder = 0;
constexpr int BlackoutOrder = 50;
constexpr int DialogOrder = 100;
// Blackout screens switch under this overlay.
constexpr float BlackoutDuration = 0.25f;
constexpr float DimmerAlpha = 0.6f;
constexpr float DimmerDuration = 0.2f;

// Calls the member on the screen while it exists.
template <class T>
void Bind(engine::Button& button, Handle<T> screen, void (T::*action)()) {
    button.OnClick.AddListener([screen, action] {
        if (auto* target = screen.Get()) (target->*action)();
    });
}

struct Frame {
    engine::Transform& Screens;
    Fade& Blackout;
};

Dialog& BuildDialog(engine::Scene& scene) {
    auto& canvas = Style::Canvas(scene, "Dialog Canvas", DialogOrder);
    auto& root = Style::Fill(canvas.GetTransform(), "Dialog");
    auto& dialog = root.AddComponent<Dialog>();
    dialog.Modal = true;
    dialog.Blackout = false;
    dialog.Fade = Style::Overlay(root.GetTransform(), "Dimmer", DimmerAlpha, DimmerDuration);

    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    Style::PopIn(panel);
    dialog.Panel = panel;
    // The tap outside the box.
    auto& dismiss = Style::Fill(panel.GetTransform(), "Dismiss");
    dismiss.AddComponent<engine::Image>().Color = {0, 0, 0, 0};
    Bind(dismiss.AddComponent<engine::Button>(), Handle<Dialog>(dialog), &Dialog::TryClose);

    auto& box = Style::Panel(panel.GetTransform(), "Box", {0.5f, 0.5f}, {820, 470});
    auto& message = Style::Label(box.GetTransform(), "Message", "", Style::BodySize, {0.5f, 0.62f}, {720, 260});
    dialog.Message = message;
    auto& cancel = Style::Button(box.GetTransform(), "CancelButton", "Common.Cancel", Style::ButtonKind::Secondary,
                                 {0.5f, 0.2f}, Style::DialogButtonSize);
    auto& confirm = Style::Button(box.GetTransform(), "ConfirmButton", "Common.Ok", Style::ButtonKind::Primary,
                                  {0.5f, 0.2f}, Style::DialogButtonSize);
    dialog.CancelButton = cancel;
    dialog.ConfirmButton = confirm;
    Bind(cancel, Handle<Dialog>(dialog), &Dialog::Cancel);
    Bind(confirm, Handle<Dialog>(dialog), &Dialog::Confirm);
    return dialog;
}

Frame BuildFrame(engine::Scene& scene) {
    auto& screens = Style::Canvas(scene, "Screens", ScreensOrder);
    auto& overlay = Style::Canvas(scene, "Overlay Canvas", BlackoutOrder);
    auto& blackout = Style::Overlay(overlay.GetTransform(), "Blackout", 1, BlackoutDuration);
    auto& navigator = scene.CreateObject("Navigator").AddComponent<Navigator>();
    navigator.Fade = blackout;
    BuildDialog(scene);
    return {screens.GetTransform(), blackout};
}

void BuildMusic(engine::Scene& scene) {
    auto& music = scene.CreateObject("Music");
    auto& musicManager = music.AddComponent<MusicManager>();
    musicManager.AudioSource = music.AddComponent<engine::AudioSource>();
    SoundAssets::Fill(musicManager);
    auto& sfx = scene.CreateObject("Sfx");
    auto& sfxManager = sfx.AddComponent<SfxManager>();
    sfxManager.AudioSource = sfx.AddComponent<engine::AudioSource>();
    SoundAssets::Fill(sfxManager);
}

void BuildMenu(const Frame& frame) {
    auto& root = Style::Fill(frame.Screens, "Menu");
    auto& menu = root.AddComponent<Menu>();
    menu.Fade = frame.Blackout;
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    panel.SetActive(false);
    menu.Panel = panel;
    auto& screen = panel.GetTransform();

    auto& title = Style::Label(screen, "Title", "", Style::TitleSize, {0.5f, 0.79f}, {1200, 200}, Style::TitleGold);
    title.SetText("Thornvale");
    title.Bold = true;
    title.OutlineWidth = 5;
    title.OutlineColor = Style::Ink;
    title.ShadowOffset = {0, -10};
    title.ShadowColor = {0, 0, 0, 0.55f};
    Style::Label(screen, "Tagline", "Menu.Tagline", Style::BodySize, {0.5f, 0.655f}, {1100, 60}, Style::Muted).Bold =
        true;

    const Handle<Menu> self(menu);
    Bind(Style::Button(screen, "PlayButton", "Common.Play", Style::ButtonKind::Primary, {0.5f, 0.475f}), self,
         &Menu::Play);
    auto& settings = Style::Button(screen, "SettingsButton", "Common.Settings", Style::ButtonKind::Secondary,
                                   {0.5f, 0.335f});
    settings.OnClick.AddListener([] { SettingsScreen::Instance->Open(); });
    Bind(Style::Button(screen, "QuitButton", "Common.Quit", Style::ButtonKind::Secondary, {0.5f, 0.195f}), self,
         &Menu::Quit);

    auto& version = Style::Label(screen, "Version", "", Style::SmallSize, {1, 0}, {400, 60}, Style::Muted);
    version.GetGameObject().GetComponent<engine::RectTransform>()->Pivot = {1, 0};
    version.GetTransform().LocalPosition = {-24, 16, 0};
    version.Alignment = engine::TextAlignment::Right;
    version.GetGameObject().AddComponent<GameVersion>();
}

void BuildSettings(const Frame& frame) {
    auto& root = Style::Fill(frame.Screens, "Settings");
    auto& settings = root.AddComponent<SettingsScreen>();
    settings.Modal = true;
    settings.Blackout = false;
    settings.Fade = Style::Overlay(root.GetTransform(), "Dimmer", DimmerAlpha, DimmerDuration);

    auto& panel = Style::Panel(root.GetTransform(), "Panel", {0.5f, 0.5f}, {940, 840});
    Style::PopIn(panel);
    settings.Panel = panel;
    auto& box = panel.GetTransform();

    auto& heading =
        Style::Label(box, "Heading", "Common.Settings", Style::HeadingSize, {0.5f, 0.9f}, {800, 90}, Style::TitleGold);
    heading.Bold = true;

    // Rows: a label on the left, its control on the right.
    constexpr float LabelX = 0.25f;
    constexpr float ControlX = 0.715f;
    constexpr float ControlWidth = 440;
    constexpr Vector2 LabelArea{380, 96};
    auto row = [&](const char* name, const char* key, float y) -> engine::Text& {
        auto& label = Style::Label(box, name, key, Style::BodySize, {LabelX, y}, LabelArea);
        label.Alignment = engine::TextAlignment::Left;
        return label;
    };
    const Handle<SettingsScreen> self(settings);
    row("MusicLabel", "Settings.Music", 0.74f);
    auto& music = Style::Slider(box, "MusicVolume", {ControlX, 0.74f}, ControlWidth);
    music.OnValueChanged.AddListener([self](float volume) {
        if (auto* screen = self.Get()) screen->OnMusicVolumeChanged(volume);
    });
    settings.MusicVolume = music;

    row("SfxLabel", "Settings.Sound", 0.6f);
    auto& sfx = Style::Slider(box, "SfxVolume", {ControlX, 0.6f}, ControlWidth);
    sfx.OnValueChanged.AddListener([self](float volume) {
        if (auto* screen = self.Get()) screen->OnSfxVolumeChanged(volume);
    });
    settings.SfxVolume = sfx;

    auto& qualityText = row("GraphicsQualityText", "", 0.46f);
    qualityText.FontSize = Style::BodySize - 4;
    settings.GraphicsQualityText = qualityText;
    auto& quality = Style::Slider(box, "GraphicsQuality", {ControlX, 0.46f}, ControlWidth, 0, 2, true);
    quality.OnValueChanged.AddListener([self](float value) {
        if (auto* screen = self.Get()) screen->OnGraphicsQualityChanged(value);
    });
    settings.GraphicsQuality = quality;

    row("LanguageLabel", "Settings.Language", 0.32f);
    auto& languages = box.GetGameObject().AddComponent<engine::ToggleGroup>();
    constexpr Vector2 ChoiceSize{206, 96};
    const struct {
        const char* Language;
        const char* Caption;
        float X;
    } choices[] = {{"English", "English", ControlX - 0.12f}, {"Russian", "Русский", ControlX + 0.12f}};
    for (const auto& choice : choices) {
        auto& toggle = Style::Choice(box, std::string(choice.Language) + "Button", choice.Caption, {choice.X, 0.32f},
                                     ChoiceSize, languages);
        toggle.SetIsOnWithoutNotify(engine::Localization::GetLanguage() == choice.Language);
        toggle.OnValueChanged.AddListener([self, language = std::string(choice.Language)](bool on) {
            if (auto* screen = self.Get(); screen && on) screen->SwitchLanguage(language);
        });
    }

    Bind(Style::Button(box, "ApplyButton", "Common.Apply", Style::ButtonKind::Primary, {0.5f, 0.13f},
                       {440, Style::ButtonHeight}),
         self, &SettingsScreen::Apply);
}

// The pause button in the top-right corner of the battle, under the pause screen's dimmer.
engine::Button& BuildPauseButton(const Frame& frame) {
    auto& button = Style::Button(frame.Screens, "PauseButton", "", Style::ButtonKind::Secondary, {1, 1},
                                 {Style::ButtonHeight, Style::ButtonHeight});
    button.GetTransform().LocalPosition = {-Style::ButtonHeight * 0.5f - Style::Gap,
                                           -Style::ButtonHeight * 0.5f - Style::Gap, 0};
    // The two bars of the pause sign, on the button's face.
    auto& face = *button.TargetGraphic->GetGameObject().GetComponent<engine::RectTransform>();
    for (float x : {-14.0f, 14.0f}) {
        auto& bar = Style::Element(face.GetTransform(), "Bar", {0.5f, 0.5f}, {14, 44});
        bar.GetTransform().LocalPosition = {x, 0, 0};
        auto& image = bar.AddComponent<engine::Image>();
        image.Color = Style::Cream;
        image.RaycastTarget = false;
    }
    return button;
}

void BuildPause(const Frame& frame) {
    auto& pauseButton = BuildPauseButton(frame);
    auto& root = Style::Fill(frame.Screens, "PauseMenu");
    auto& pause = root.AddComponent<PauseMenu>();
    pause.Modal = true;
    pause.Blackout = false;
    pause.Fade = Style::Overlay(root.GetTransform(), "Dimmer", DimmerAlpha, DimmerDuration);

    auto& panel = Style::Panel(root.GetTransform(), "Panel", {0.5f, 0.5f}, {640, 560});
    Style::PopIn(panel);
    pause.Panel = panel;
    auto& box = panel.GetTransform();
    Style::Label(box, "Heading", "Pause.Title", Style::HeadingSize, {0.5f, 0.84f}, {560, 90}, Style::TitleGold).Bold =
        true;
    const Handle<PauseMenu> self(pause);
    Bind(Style::Button(box, "ContinueButton", "Pause.Resume", Style::ButtonKind::Primary, {0.5f, 0.52f},
                       {480, Style::ButtonHeight}),
         self, &PauseMenu::Continue);
    Bind(Style::Button(box, "ExitButton", "Pause.Exit", Style::ButtonKind::Danger, {0.5f, 0.24f},
                       {480, Style::ButtonHeight}),
         self, &PauseMenu::TryExit);
    pauseButton.OnClick.AddListener([self] {
        if (auto* screen = self.Get()) screen->Open();
    });
}

}  // namespace

void BuildMainScreens(engine::Scene& scene) {
    BuildMenuBackground(scene);
    BuildMusic(scene);
    const Frame frame = BuildFrame(scene);
    BuildMenu(frame);
    BuildSettings(frame);
}

void BuildBattleScreens(engine::Scene& scene) {
    const Frame frame = BuildFrame(scene);
    BuildPause(frame);
}

}  // namespace thornvale
