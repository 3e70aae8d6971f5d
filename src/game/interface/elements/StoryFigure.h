#pragma once
// A character of the story dialog: the kit's character in the humanoid's appearance and
// equipment, standing in its idle pose, or dancing once told to. Feet at the element's bottom
// centre.

#include "game/data/HumanoidParams.h"
#include "game/interface/elements/CharacterFigure.h"

namespace thornvale {

class StoryFigure : public CharacterFigure {
public:
    static constexpr engine::Vector2 Size{200, 330};

    HumanoidParamsPtr Params;
    bool Dancing = false;
    // Faces left when false.
    bool FacingRight = true;

    void Initialize(HumanoidParamsPtr params);

protected:
    void Update() override;

private:
    bool _dancing = false;
};

}  // namespace thornvale
