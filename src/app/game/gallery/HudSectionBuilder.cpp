/*
 * Builds a status block and a skill button, and wires both to the game's own HUD components. The
 * status block gets its level, health text and two bars, and HealthCycle then drives it on a
 * timer. The skill button is stacked from a background, an icon and a radial dial, which
 * ActionButton receives before Initialize is called. Using the skill runs a callback that advances
 * the charge bar beside it.
 */
#include "app/game/gallery/HudSectionBuilder.h"

#include <memory>

#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GalleryPictures.h"
#include "app/game/gallery/GallerySection.h"
#include "app/game/gallery/HealthCycle.h"
#include "game/interface/elements/ActionButton.h"
#include "game/interface/elements/PressButton.h"
#include "game/interface/elements/SimpleProgress.h"
#include "game/interface/elements/Status.h"

namespace thornvale::gallery {

using engine::Color;
using engine::Scene;
using engine::TextAlignment;
using engine::Transform;
namespace colors = palette;

void HudSectionBuilder::Build(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Battle HUD", 3, 1);

    auto& block = Element(scene, "Status", section.GetTransform());
    TopRow(block, ContentTop, 120);
    auto& status = block.AddComponent<Status>();
    auto& badge = Element(scene, "Level", block.GetTransform());
    auto& badgeRect = *badge.GetComponent<engine::RectTransform>();
    badgeRect.SetAnchored({0, 1}, {72, 72});
    badgeRect.Pivot = {0, 1};
    Fill(badge, colors::Accent).RaycastTarget = false;
    auto& level = Label(scene, badge.GetTransform(), "12", 32, TextAlignment::Center, Color{1, 1, 1, 1});
    level.Bold = true;
    status.Level = level;
    auto& name = Element(scene, "Name", block.GetTransform());
    // The left inset of 86 is the 72 wide badge plus a gap of 14; the bars below use the same
    // inset to line up with the name.
    TopRow(name, 0, 34, 86, 0);
    Label(scene, name.GetTransform(), "Hero · <color=#8FA0BF>Герой</color>", 24).Bold = true;

    // Makes a bar from a dark back and a coloured fill. The fill has both anchors on the left edge
    // and no width, so it starts empty, and its left pivot makes any width it is given extend to
    // the right. SimpleProgress sits on the back and refers to both rectangles.
    auto bar = [&](const char* barName, float top, float height, Color color) -> SimpleProgress& {
        auto& back = Element(scene, barName, block.GetTransform());
        TopRow(back, top, height, 86, 0);
        Fill(back, colors::Inset).RaycastTarget = false;
        auto& fill = Element(scene, "Fill", back.GetTransform());
        auto& fillRect = *fill.GetComponent<engine::RectTransform>();
        fillRect.AnchorMin = {0, 0};
        fillRect.AnchorMax = {0, 1};
        fillRect.Pivot = {0, 0.5f};
        fillRect.SizeDelta = {0, 0};
        Fill(fill, color).RaycastTarget = false;
        auto& progress = back.AddComponent<SimpleProgress>();
        progress.Progress = *back.GetComponent<engine::RectTransform>();
        progress.Fill = fillRect;
        progress.SetDuration = 0.5f;
        progress.SetAnimationCurve = EaseInOut;
        return progress;
    };
    // 42 + 30 ends at 72, level with the bottom of the badge; the stamina bar follows 8 lower.
    auto& health = bar("Health bar", 42, 30, colors::Health);
    status.Hp = health;
    auto& healthText = Label(scene, health.GetTransform(), "100 / 100", 20, TextAlignment::Center, Color{1, 1, 1, 1});
    healthText.Bold = true;
    healthText.OutlineWidth = 2;
    status.Health = healthText;
    status.Stamina = bar("Stamina bar", 80, 14, colors::Stamina);
    auto& cycle = block.AddComponent<HealthCycle>();
    cycle.Status = status;

    auto& skillRow = Element(scene, "Skill", section.GetTransform());
    // The status block is 120 high, so an offset of 140 leaves 20 between it and the skill row.
    TopRow(skillRow, ContentTop + 140, 120);
    auto& skillCell = Element(scene, "Button cell", skillRow.GetTransform());
    Column(skillCell, 0, 0.38f);
    auto& skill = Element(scene, "Skill button", skillCell.GetTransform());
    auto& skillRect = Centred(skill, {}, {116, 116});
    // Centred anchors the button to the middle of its cell, so the move to the left edge has to
    // come after that call or it would be overwritten.
    skillRect.AnchorMin = skillRect.AnchorMax = {0, 0.5f};
    skillRect.Pivot = {0, 0.5f};
    Fill(skill, colors::Inset);
    auto& press = skill.AddComponent<PressButton>();
    auto& icon = Element(scene, "Icon", skill.GetTransform());
    icon.GetComponent<engine::RectTransform>()->Stretch(6, 6, 6, 6);
    // The flat colour is what remains to be seen when SkillIcon returns null for want of a render
    // device.
    auto& iconImage = Fill(icon, colors::Warm);
    iconImage.Sprite = SkillIcon();
    iconImage.RaycastTarget = false;
    auto& dial = Element(scene, "Cooldown", skill.GetTransform());
    dial.GetComponent<engine::RectTransform>()->Stretch(6, 6, 6, 6);
    auto& dialImage = Fill(dial, {0, 0, 0, 0.6f});
    // The dial covers the same area as the icon, with the same inset of 6. A fill amount of 0
    // keeps the dark overlay hidden until a cooldown raises it.
    dialImage.Fill = engine::FillMethod::Radial360;
    dialImage.FillAmount = 0;
    dialImage.RaycastTarget = false;

    auto& info = Element(scene, "Info", skillRow.GetTransform());
    Column(info, 0.38f, 1);
    auto& infoText = Element(scene, "Text", info.GetTransform());
    TopRow(infoText, 16, 34, 0, 0);
    Label(scene, infoText.GetTransform(), "Cooldown 3 s", 22, TextAlignment::TopLeft).Bold = true;
    auto& charge = Element(scene, "Charge", info.GetTransform());
    TopRow(charge, 62, 24, 0, 0);
    Fill(charge, colors::Inset).RaycastTarget = false;
    auto& chargeFill = Element(scene, "Fill", charge.GetTransform());
    auto& chargeRect = *chargeFill.GetComponent<engine::RectTransform>();
    // Same empty, left-anchored fill as in the status bars, so the charge grows from the left.
    chargeRect.AnchorMin = {0, 0};
    chargeRect.AnchorMax = {0, 1};
    chargeRect.Pivot = {0, 0.5f};
    chargeRect.SizeDelta = {0, 0};
    Fill(chargeFill, colors::Heading).RaycastTarget = false;
    auto& progress = charge.AddComponent<SimpleProgress>();
    progress.Progress = *charge.GetComponent<engine::RectTransform>();
    progress.Fill = chargeRect;
    progress.SetAnimationCurve = EaseInOut;

    auto& button = skill.AddComponent<ActionButton>();
    button.Icon = iconImage;
    button.Progress = dialImage;
    button.PressButton = press;
    // Starting at 4 makes the first use wrap to 1: 4 % 4 + 1 = 1 sets the bar to 0.25, the next
    // uses give 0.5, 0.75 and 1, and the fifth returns to 0.25. The count is behind a shared
    // pointer so that copies of the callback advance the same number.
    auto charged = std::make_shared<int>(4);
    // The final argument is the cooldown that the "Cooldown 3 s" label spells out, so change the
    // two together.
    button.Initialize(
        [bar = engine::Handle<SimpleProgress>(progress), charged] {
            *charged = *charged % 4 + 1;
            if (auto* chargeBar = bar.Get()) chargeBar->Set(float(*charged) / 4);
            return true;
        },
        3);

    auto& note = Element(scene, "Note", section.GetTransform());
    // The skill row ends at 140 + 120 = 260 below the content top, so the note starts 18 under it.
    TopRow(note, ContentTop + 278, 90);
    Label(scene, note.GetTransform(),
          "Tap the skill: it greys and cools down, and each use fills a quarter of the bar.", 19,
          TextAlignment::TopLeft, colors::Muted);
}

}  // namespace thornvale::gallery
