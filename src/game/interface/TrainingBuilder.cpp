#include "game/interface/TrainingBuilder.h"

#include "engine/core/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/battle/Battle.h"
#include "game/battle/Training.h"
#include "game/interface/Style.h"
#include "game/interface/TrainingProgress.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

constexpr engine::Vector2 TrainingPanelSize{1100, 170};
constexpr float BarHeight = 24;
constexpr float TrainingMargin = 24;
// The top row keeps the item strip, the ad and the pause buttons.
constexpr float TrainingTop = 180;
constexpr int TextSize = 36;
// Under the screens, as the action panel is, so a pause or the reward covers the task.
constexpr int CanvasOrder = -1;

}  // namespace

Training& TrainingBuilder::Build(engine::Scene& scene, Battle& battle) {
    auto& canvas = Style::Canvas(scene, "Training Canvas", CanvasOrder);
    auto& panel = Style::Panel(canvas.GetTransform(), "TrainingProgress", {0.5f, 1}, TrainingPanelSize);
    Style::Place(panel, {0.5f, 1}, {0.5f, 1}, {0.5f, 1}, TrainingPanelSize, {0, -TrainingTop});
    // The task is read, never touched: taps go through to the field.
    panel.AddComponent<engine::CanvasGroup>().BlocksRaycasts = false;
    auto& progress = panel.AddComponent<TrainingProgress>();

    auto& text = Style::Label(panel.GetTransform(), "Text", "", TextSize, {0.5f, 1}, {0, 0});
    const float textHeight = TrainingPanelSize.y - BarHeight - 3 * TrainingMargin;
    Style::Place(text.GetGameObject(), {0, 1}, {1, 1}, {0.5f, 1}, {-2 * Style::PanelPad, textHeight},
                 {0, -TrainingMargin});
    progress.Text = text;

    auto& track = Style::Element(panel.GetTransform(), "Progress", {0.5f, 0}, {0, BarHeight});
    Style::Place(track, {0, 0}, {1, 0}, {0.5f, 0}, {-2 * Style::PanelPad, BarHeight}, {0, TrainingMargin + 4});
    auto& trackBox = track.AddComponent<RoundedBox>();
    trackBox.Color = Style::PanelInset;
    trackBox.CornerRadius = BarHeight / 2;
    trackBox.Outline = Style::PanelEdge;
    trackBox.OutlineWidth = 2;
    trackBox.RaycastTarget = false;
    auto& fill = Style::Fill(track.GetTransform(), "ProgressFill");
    fill.GetComponent<engine::RectTransform>()->Stretch(4, 4, 4, 4);
    auto& fillImage = fill.AddComponent<engine::Image>();
    fillImage.Color = Style::Gold;
    fillImage.Fill = engine::FillMethod::Horizontal;
    fillImage.FillAmount = 0;
    fillImage.RaycastTarget = false;
    progress.ProgressFill = fillImage;
    // Shown by the training when it runs.
    panel.SetActive(false);

    auto& training = scene.CreateObject("Training").AddComponent<Training>();
    training.TrainingProgress = progress;
    training.Battle = battle;
    return training;
}

}  // namespace thornvale
