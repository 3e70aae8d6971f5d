#pragma once
// The training battle's task panel: what to do now, and a bar of how much of it is done.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace thornvale {

class TrainingProgress : public engine::Component {
public:
    engine::Handle<engine::Text> Text;
    // Its fill amount, 0 to 1, is the progress.
    engine::Handle<engine::Image> ProgressFill;

    void StartTask(const std::string& text, float progress);
    void SetProgress(float progress);
    float Progress() const;
};

}  // namespace thornvale
