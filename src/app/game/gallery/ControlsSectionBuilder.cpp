/*
 * Builds the "Controls" section: two buttons, a group of three toggles, a slider and a line of
 * text that sums up what was last done with them. The controls do not know one another. Their
 * listeners write into the fields of one shared ControlsSummary and then call Refresh on it.
 * Starting values are set without notifying, so building the section reports nothing.
 */
#include "app/game/gallery/ControlsSectionBuilder.h"

#include <cmath>
#include <string>

#include "app/game/gallery/ControlsSummary.h"
#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GallerySection.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace thornvale::gallery {

using engine::Scene;
using engine::TextAlignment;
using engine::Transform;
namespace colors = palette;

void ControlsSectionBuilder::Build(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Controls", 0, 0);
    // Made first although it sits lowest, because the listeners below capture its handle.
    auto& summaryRow = Element(scene, "Summary", section.GetTransform());
    TopRow(summaryRow, ContentTop + 286, 56);
    auto& summary = summaryRow.AddComponent<ControlsSummary>();
    summary.Text = Label(scene, summaryRow.GetTransform(), "", 21, TextAlignment::TopLeft, colors::Muted);
    // A handle lets each listener test whether the summary still exists before writing to it.
    const engine::Handle<ControlsSummary> report(summary);

    auto& buttons = Element(scene, "Buttons", section.GetTransform());
    TopRow(buttons, ContentTop, engine::Selectable::ThumbSize);
    auto& tap = Element(scene, "Tap me", buttons.GetTransform());
    Column(tap, 0, 0.5f);
    MakeButton(scene, tap, "Tap me", colors::Accent).OnClick.AddListener([report] {
        if (auto* line = report.Get()) {
            ++line->Taps;
            line->Refresh();
        }
    });
    auto& disabled = Element(scene, "Disabled", buttons.GetTransform());
    Column(disabled, 0.5f, 1);
    // Has no listener, as it is there to show the look of a button that cannot be pressed.
    MakeButton(scene, disabled, "Disabled", colors::Accent).SetInteractable(false);

    auto& weapons = Element(scene, "Weapons", section.GetTransform());
    TopRow(weapons, ContentTop + 108, 64);
    auto& group = weapons.AddComponent<engine::ToggleGroup>();
    const char* names[] = {"Sword", "Bow", "Staff"};
    // The short name gets the narrow column.
    const float edges[] = {0, 0.36f, 0.64f, 1};
    for (int i = 0; i < 3; ++i) {
        auto& cell = Element(scene, names[i], weapons.GetTransform());
        Column(cell, edges[i], edges[i + 1]);
        auto& toggle = MakeToggle(scene, cell, names[i]);
        // Only "Sword" starts on. The summary is not told, so its own initial Weapon has to match.
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        toggle.OnValueChanged.AddListener([report, name = std::string(names[i])](bool on) {
            auto* line = report.Get();
            // Going from "Bow" to "Staff" changes two toggles. The one going off is ignored, so
            // only the newly chosen name is written.
            if (!on || !line) return;
            line->Weapon = name;
            line->Refresh();
        });
    }

    auto& volume = Element(scene, "Volume", section.GetTransform());
    // The rows are placed by hand: this one covers 196 to 260 below ContentTop, after the toggles'
    // 108 to 172 and before the summary at 286. A taller row means moving those under it.
    TopRow(volume, ContentTop + 196, 64);
    auto& caption = Element(scene, "Caption", volume.GetTransform());
    Column(caption, 0, 0.3f);
    Label(scene, caption.GetTransform(), "Volume", 22);
    auto& sliderObject = Element(scene, "Slider", volume.GetTransform());
    Column(sliderObject, 0.3f, 0.84f, 28);
    // Fully transparent: it gives the whole slider area a surface for the pointer, while the
    // visible parts inside refuse raycasts and leave the press to it.
    Fill(sliderObject, {1, 1, 1, 0});
    auto& track = Element(scene, "Track", sliderObject.GetTransform());
    auto& trackRect = *track.GetComponent<engine::RectTransform>();
    // Stretches the track across the full width at mid-height; the size delta adds no width and
    // sets a thickness of 12.
    trackRect.AnchorMin = {0, 0.5f};
    trackRect.AnchorMax = {1, 0.5f};
    trackRect.SizeDelta = {0, 12};
    Fill(track, colors::PanelEdge).RaycastTarget = false;
    auto& fill = Element(scene, "Fill", track.GetTransform());
    // No size of its own, so its extent comes from its anchors alone.
    fill.GetComponent<engine::RectTransform>()->SizeDelta = {0, 0};
    Fill(fill, colors::Heading).RaycastTarget = false;
    auto& handle = Element(scene, "Handle", sliderObject.GetTransform());
    handle.GetComponent<engine::RectTransform>()->SizeDelta = {26, -20};
    auto& handleImage = Fill(handle, colors::Ink);
    handleImage.RaycastTarget = false;
    auto& valueCell = Element(scene, "Value", volume.GetTransform());
    Column(valueCell, 0.84f, 1);
    // The "5" must match the slider's starting value, because that is set silently and the
    // listener that writes this text does not run.
    auto& value = Label(scene, valueCell.GetTransform(), "5", 26, TextAlignment::Right);
    value.Bold = true;

    auto& slider = sliderObject.AddComponent<engine::Slider>();
    // The range and the whole-number rule are set before the value they govern.
    slider.MaxValue = 10;
    slider.WholeNumbers = true;
    slider.FillRect = *fill.GetComponent<engine::RectTransform>();
    slider.HandleRect = *handle.GetComponent<engine::RectTransform>();
    slider.TargetGraphic = handleImage;
    slider.SetValueWithoutNotify(5);
    slider.OnValueChanged.AddListener([report, label = engine::Handle<engine::Text>(value)](float level) {
        // The level arrives as a float, so it is rounded, not cut: 6.9999 gives 7, where a plain
        // cast would give 6.
        const int whole = int(std::lround(level));
        if (auto* text = label.Get()) text->SetText(std::to_string(whole));
        if (auto* line = report.Get()) {
            line->Volume = whole;
            line->Refresh();
        }
    });
}

}  // namespace thornvale::gallery
