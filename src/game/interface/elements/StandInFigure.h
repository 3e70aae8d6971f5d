#pragma once
// Stands in for a humanoid unit of the character kit (not part of the game yet) in the story
// dialog: a flat figure drawn from the character's appearance colours, its tunic tinted from its
// first equipped item, idle with a slow breath, or dancing (bobbing and swaying) once told to.
// Feet at the element's bottom centre.

#include "engine/core/Vector3.h"
#include "game/data/HumanoidParams.h"
#include "game/interface/elements/VectorArt.h"

namespace thornvale {

class StandInFigure : public VectorArt {
public:
    static constexpr engine::Vector2 Size{160, 300};

    HumanoidParamsPtr Params;
    bool Dancing = false;
    // Faces left when false.
    bool FacingRight = true;

    void Initialize(HumanoidParamsPtr params);

protected:
    void Start() override;
    void Update() override;

private:
    engine::Vector3 _home;
    float _phase = 0;
};

}  // namespace thornvale
