/*
 * Builds the settings dialog as one column: heading, four rows of label and control, and the Apply
 * button. Each control is wired to a handler of SettingsScreen and also stored in it, so that data
 * flows both ways: user changes go out through the listeners, and Show sets the controls from a
 * settings record. The screen does the applying and undoing; nothing is saved here.
 */
#include "game/interface/SettingsScreenBuilder.h"

#include <string>

#include "engine/core/Localization.h"
#include "engine/ui/ToggleGroup.h"
#include "game/interface/Bind.h"
#include "game/interface/ModalScreen.h"
#include "game/interface/Style.h"

namespace thornvale {
namespace {

using engine::Vector2;

// Wide enough for the longest label, "Graphics: Performance", on one line in either language.
constexpr float LabelWidth = 520;
constexpr float ControlWidth = 480;
constexpr float RowSpacing = 40;
// 520 + 40 + 480 = 1040; the panel adds PanelPad on both sides.
constexpr float SettingsRowWidth = LabelWidth + RowSpacing + ControlWidth;
constexpr Vector2 SettingsPanelSize{SettingsRowWidth + 2 * Style::PanelPad, 860};
// Two choices take 452 of the 480 in ControlWidth, leaving 28 between them; a third language would
// need narrower ones.
constexpr Vector2 SettingsChoiceSize{226, 96};

struct Rows {
    engine::Transform& Column;

    // A row of the label (its text in the current language, or left to its owner when the key is
    // empty) and room for its control.
    std::pair<engine::Text&, engine::Transform&> Add(const std::string& name, const std::string& key) const {
        auto& row = Style::Row(Column, name, {SettingsRowWidth, Style::SliderHeight}, RowSpacing).GetTransform();
        auto& label = Style::Label(row, "Label", key, Style::BodySize, {0.5f, 0.5f}, {LabelWidth, Style::SliderHeight});
        label.Alignment = engine::TextAlignment::Left;
        // Both are references to scene objects, so the pair can be returned by value and taken
        // apart by the caller.
        return {label, row};
    }
};

}  // namespace

SettingsScreen& SettingsScreenBuilder::Build(const ScreenFrame& frame) {
    auto& settings = ModalScreen::Create<SettingsScreen>(frame.Screens, "Settings");
    auto& box = ModalScreen::FramedPanel(settings, SettingsPanelSize).GetTransform();
    // The listeners capture this handle instead of a plain reference and check it on every call,
    // so a late event does nothing once the screen is gone.
    const engine::Handle<SettingsScreen> self(settings);

    auto& column = Style::Content(box, engine::Padding::All(Style::PanelPad), Style::Gap * 1.25f).GetTransform();
    Style::Label(column, "Heading", "Common.Settings", Style::HeadingSize, {0.5f, 0.5f}, {SettingsRowWidth, 90},
                 Style::TitleGold)
        .Bold = true;
    const Rows rows{column};

    auto& music =
        Style::Slider(rows.Add("MusicRow", "Settings.Music").second, "MusicVolume", {0.5f, 0.5f}, ControlWidth);
    music.OnValueChanged.AddListener([self](float volume) {
        if (auto* screen = self.Get()) screen->OnMusicVolumeChanged(volume);
    });
    settings.MusicVolume = music;

    auto& sfx = Style::Slider(rows.Add("SfxRow", "Settings.Sound").second, "SfxVolume", {0.5f, 0.5f}, ControlWidth);
    sfx.OnValueChanged.AddListener([self](float volume) {
        if (auto* screen = self.Get()) screen->OnSfxVolumeChanged(volume);
    });
    settings.SfxVolume = sfx;

    // The key is empty because UpdateGraphicsQualityText writes this label, which joins the
    // caption with the current level's name.
    auto [qualityText, qualityRow] = rows.Add("GraphicsRow", "");
    settings.GraphicsQualityText = qualityText;
    // The range 0 to 2 must match the indices of QualityNames; a level beyond them makes the text
    // update throw.
    auto& quality = Style::Slider(qualityRow, "GraphicsQuality", {0.5f, 0.5f}, ControlWidth, 0, 2, true);
    quality.OnValueChanged.AddListener([self](float value) {
        if (auto* screen = self.Get()) screen->OnGraphicsQualityChanged(value);
    });
    settings.GraphicsQuality = quality;

    auto& choices = Style::Row(rows.Add("LanguageRow", "Settings.Language").second, "Languages",
                               {ControlWidth, SettingsChoiceSize.y}, Style::Gap);
    auto& languages = choices.GetGameObject().AddComponent<engine::ToggleGroup>();
    const struct {
        const char* Language;
        const char* Caption;
    } offered[] = {{"English", "English"}, {"Russian", "Русский"}};
    for (const auto& choice : offered) {
        auto& toggle = Style::Choice(choices.GetTransform(), std::string(choice.Language) + "Button", choice.Caption,
                                     {0.5f, 0.5f}, SettingsChoiceSize, languages);
        // Set silently, since this only shows the language already in use and must not switch it
        // again.
        toggle.SetIsOnWithoutNotify(engine::Localization::GetLanguage() == choice.Language);
        toggle.OnValueChanged.AddListener([self, language = std::string(choice.Language)](bool on) {
            // Choosing one language turns the other toggle off, which can notify too; only the
            // toggle that goes on may switch.
            if (auto* screen = self.Get(); screen && on) screen->SwitchLanguage(language);
        });
        // Show goes through this list to tick the right toggle, for example after an undone
        // change.
        settings.LanguageButtons.push_back({choice.Language, toggle});
    }

    // Apply itself saves and then leaves the screen, so the button needs no second listener to
    // close it.
    Bind(Style::Button(column, "ApplyButton", "Common.Apply", Style::ButtonKind::Primary, {0.5f, 0.5f},
                       {440, Style::ButtonHeight}),
         self, &SettingsScreen::Apply);
    // Without Apply: what the screen opened with comes back.
    Bind(Style::CloseButton(box), self, &SettingsScreen::Close);
    return settings;
}

}  // namespace thornvale
