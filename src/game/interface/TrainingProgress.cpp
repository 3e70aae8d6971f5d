/*
 * Keeps the progress in the bar's fill amount itself, clamped to 0 to 1, so without a bar nothing
 * is stored and Progress reads 0.
 */
#include "game/interface/TrainingProgress.h"

#include <algorithm>

namespace thornvale {

void TrainingProgress::StartTask(const std::string& text, float progress) {
    if (auto* label = Text.Get()) label->SetText(text);
    SetProgress(progress);
}

void TrainingProgress::SetProgress(float progress) {
    if (auto* fill = ProgressFill.Get()) fill->FillAmount = std::clamp(progress, 0.0f, 1.0f);
}

float TrainingProgress::Progress() const {
    auto* fill = ProgressFill.Get();
    return fill ? fill->FillAmount : 0;
}

}  // namespace thornvale
