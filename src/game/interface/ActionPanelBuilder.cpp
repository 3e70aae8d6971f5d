#include "game/interface/ActionPanelBuilder.h"

#include "engine/ui/Image.h"
#include "engine/ui/StackLayout.h"
#include "game/battle/Actions.h"
#include "game/battle/TapArea.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ActionButton.h"
#include "game/interface/elements/PressButton.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

constexpr float Round = 180;      // the held buttons and the hit button
constexpr float SkillSize = 140;  // a skill button
constexpr float Margin = 40;

// A round button face with its caption, hung by its corner at `anchor`.
PressButton& HoldButton(engine::Transform& parent, const char* name, const char* key, engine::Vector2 anchor,
                        engine::Vector2 offset, engine::Color face) {
    auto& object = Style::Element(parent, name, anchor, {Round, Round});
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.Pivot = anchor;
    object.GetTransform().LocalPosition = {offset.x, offset.y, 0};
    auto& box = object.AddComponent<RoundedBox>();
    box.Color = face;
    box.CornerRadius = Round / 2;
    box.Outline = Style::PanelEdge;
    box.OutlineWidth = 4;
    Style::Label(object.GetTransform(), "Caption", key, Style::SmallSize, {0.5f, 0.5f}, {Round, Round / 2})
        .RaycastTarget = false;
    return object.AddComponent<PressButton>();
}

engine::GameObject& SkillButton(engine::Scene&, engine::Transform* parent) {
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
    iconImage.Color = Style::Gold;
    iconImage.RaycastTarget = false;
    button.Icon = iconImage;
    auto& dial = Style::Fill(object.GetTransform(), "Cooldown");
    auto& dialImage = dial.AddComponent<engine::Image>();
    dialImage.Color = {0, 0, 0, 0.6f};
    dialImage.Fill = engine::FillMethod::Radial360;
    dialImage.FillAmount = 0;
    dialImage.RaycastTarget = false;
    button.Progress = dialImage;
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
        HoldButton(root.GetTransform(), "BlockButton", "Battle.Block", {0, 0}, {Margin, Margin}, Style::Plum);
    actions.EvadeButton = HoldButton(root.GetTransform(), "EvadeButton", "Battle.Evade", {0, 0},
                                     {Margin * 2 + Round, Margin}, Style::Plum);
    auto attackButton = [&](const char* name, const char* key) -> engine::GameObject& {
        auto& press = HoldButton(root.GetTransform(), name, key, {1, 0}, {-Margin, Margin}, Style::Ember);
        press.OnPress.AddListener([panel = engine::Handle<Actions>(actions)] {
            if (auto* live = panel.Get()) live->Attack();
        });
        return press.GetGameObject();
    };
    actions.MeleeHitButton = attackButton("MeleeHitButton", "Battle.Hit");
    actions.ShotButton = attackButton("ShotButton", "Battle.Shoot");

    auto& grid = Style::Row(root.GetTransform(), "GridRight", {4 * SkillSize + 3 * Style::Gap, SkillSize}, Style::Gap);
    auto& gridRect = *grid.GetGameObject().GetComponent<engine::RectTransform>();
    gridRect.AnchorMin = gridRect.AnchorMax = gridRect.Pivot = {1, 0};
    grid.GetTransform().LocalPosition = {-Margin, Margin * 2 + Round, 0};
    actions.GridRight = grid.GetGameObject();
    actions.ActionButtonTemplate = {"ActionButton", SkillButton};
    return actions;
}

}  // namespace thornvale
