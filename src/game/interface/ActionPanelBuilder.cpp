#include "game/interface/ActionPanelBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/StackLayout.h"
#include "game/battle/Actions.h"
#include "game/battle/TapArea.h"
#include "game/interface/Icons.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ActionButton.h"
#include "game/interface/elements/PressButton.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

constexpr float RoundButtonSide = 180;  // the held buttons and the hit button
constexpr float IconSize = 104;         // the picture on a round button
constexpr float SkillSize = 140;        // a skill button
constexpr float MarkSize = 64;          // the charge mark in a held skill button's corner
constexpr float Margin = 40;
// Skill buttons the row holds: more than any hero's weapon lets it use at once.
constexpr int SkillSlots = 4;

// A round button face with its icon over its caption, hung by its corner at `anchor`.
PressButton& HoldButton(engine::Transform& parent, const char* name, const char* icon, const char* key,
                        engine::Vector2 anchor, engine::Vector2 offset, engine::Color face) {
    auto& object = Style::Element(parent, name, anchor, {RoundButtonSide, RoundButtonSide});
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.Pivot = anchor;
    object.GetTransform().LocalPosition = {offset.x, offset.y, 0};
    auto& box = object.AddComponent<RoundedBox>();
    box.Color = face;
    box.CornerRadius = RoundButtonSide / 2;
    box.Outline = Style::PanelEdge;
    box.OutlineWidth = 4;
    Icons::Picture(object.GetTransform(), "Icon", Icons::Action(icon), {0.5f, 0.5f}, {IconSize, IconSize})
        .GetTransform()
        .LocalPosition = {0, 16, 0};
    auto& caption = Style::Label(object.GetTransform(), "Caption", key, Style::SmallSize - 4, {0.5f, 0},
                                 {RoundButtonSide - 40, Style::SmallSize + 6});
    caption.GetTransform().LocalPosition = {0, 30, 0};
    caption.Bold = true;
    caption.OutlineWidth = 2;
    caption.OutlineColor = Style::Ink;
    caption.RaycastTarget = false;
    return object.AddComponent<PressButton>();
}

engine::GameObject& NewSkillButton(engine::Scene&, engine::Transform* parent) {
    auto& object = Style::Element(*parent, "Skill", {0.5f, 0.5f}, {SkillSize, SkillSize});
    auto& face = object.AddComponent<RoundedBox>();
    face.Color = Style::PanelFill;
    face.CornerRadius = Style::CornerRadius;
    face.Outline = Style::PanelEdge;
    face.OutlineWidth = 4;
    auto& button = object.AddComponent<ActionButton>();
    button.PressButton = object.AddComponent<PressButton>();
    auto& icon = Style::Fill(object.GetTransform(), "Icon");
    icon.GetComponent<engine::RectTransform>()->Stretch(12, 12, 12, 12);
    auto& iconImage = icon.AddComponent<engine::Image>();
    iconImage.PreserveAspect = true;
    iconImage.RaycastTarget = false;
    button.Icon = iconImage;
    auto& dial = Style::Fill(object.GetTransform(), "Cooldown");
    auto& dialImage = dial.AddComponent<engine::Image>();
    dialImage.Color = {0, 0, 0, 0.6f};
    dialImage.Fill = engine::FillMethod::Radial360;
    dialImage.FillAmount = 0;
    dialImage.RaycastTarget = false;
    button.Progress = dialImage;
    auto& mark =
        Icons::Picture(object.GetTransform(), "HoldMark", Icons::Action("Charge"), {1, 1}, {MarkSize, MarkSize});
    mark.GetTransform().LocalPosition = {-MarkSize * 0.3f, -MarkSize * 0.3f, 0};
    mark.GetGameObject().SetActive(false);
    button.HoldMark = mark.GetGameObject();
    return object;
}

}  // namespace

Actions& ActionPanelBuilder::Build(engine::Transform& canvas) {
    auto& root = Style::Fill(canvas, "Actions");
    auto& tap = Style::Fill(root.GetTransform(), "TapArea");
    tap.AddComponent<engine::Image>().Color = {0, 0, 0, 0};
    tap.AddComponent<TapArea>();

    auto& actions = root.AddComponent<Actions>();
    actions.BlockButton =
        HoldButton(root.GetTransform(), "BlockButton", "Block", "Battle.Block", {0, 0}, {Margin, Margin}, Style::Plum);
    actions.EvadeButton = HoldButton(root.GetTransform(), "EvadeButton", "Evade", "Battle.Evade", {0, 0},
                                     {Margin * 2 + RoundButtonSide, Margin}, Style::Plum);
    auto attackButton = [&](const char* name, const char* icon, const char* key) -> engine::GameObject& {
        auto& press = HoldButton(root.GetTransform(), name, icon, key, {1, 0}, {-Margin, Margin}, Style::Ember);
        press.OnPress.AddListener([panel = engine::Handle<Actions>(actions)] {
            if (auto* live = panel.Get()) live->Attack();
        });
        return press.GetGameObject();
    };
    actions.MeleeHitButton = attackButton("MeleeHitButton", "Hit", "Battle.Hit");
    actions.ShotButton = attackButton("ShotButton", "Shoot", "Battle.Shoot");

    // The skill buttons stand in the bottom row, next to the hit button, below the road the units walk
    // on, so that no screen shape puts one over a unit: even a 4:3 screen holds the four between the
    // evade and the hit buttons.
    auto& grid = Style::Row(root.GetTransform(), "GridRight",
                            {SkillSlots * SkillSize + (SkillSlots - 1) * Style::Gap, SkillSize}, Style::Gap);
    grid.Alignment = engine::StackAlignment::End;
    auto& gridRect = *grid.GetGameObject().GetComponent<engine::RectTransform>();
    gridRect.AnchorMin = gridRect.AnchorMax = gridRect.Pivot = {1, 0};
    grid.GetTransform().LocalPosition = {-(Margin + RoundButtonSide + Style::Gap),
                                         Margin + (RoundButtonSide - SkillSize) / 2, 0};
    actions.GridRight = grid.GetGameObject();
    // Named after their skills, as the panel looks them up.
    for (const auto& [id, name] : EnumTable(SkillId{}))
        if (auto icon = Icons::Skill(id)) {
            auto named = std::make_shared<engine::Sprite>(*icon);
            named->Name = name;
            actions.SkillIcons.push_back(std::move(named));
        }
    actions.ActionButtonTemplate = {"ActionButton", NewSkillButton};
    return actions;
}

}  // namespace thornvale
