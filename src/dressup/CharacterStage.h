#pragma once
// The edited character on the stage: four views of it (left, right, back, front) in a group. All
// four stand side by side, idling, or one is shown larger, walking on the spot; the stage rises
// above the editor panel while it is open and sinks when it closes.

#include <array>

#include "dressup/CharacterView.h"
#include "dressup/DressupCharacter.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/DrawList.h"

namespace thornvale::dressup {

class CharacterStage : public engine::Component {
public:
    static constexpr float RaisedHeight = 1.2f;
    static constexpr float LoweredHeight = -0.95f;
    static constexpr float SingleHeight = -0.4f;
    static constexpr float SingleScale = 1.5f;
    // Room between the four views.
    static constexpr float Spacing = 1.9f;

    engine::Handle<engine::GameObject> Group;
    std::array<engine::Handle<CharacterView>, 4> Views;

    const DressupCharacter& Character() const { return _character; }
    void SetCharacter(DressupCharacter character);
    // 0 all four, 1 left, 2 right, 3 up (the back), 4 down (the front).
    void SetDirection(int direction);
    int Direction() const { return _direction; }
    // Over seconds of the real clock, eased by curve.
    void Raise(bool raised, float seconds, const engine::AnimationCurve& curve);

    // The shown views drawn into a picture of that size whose centre looks at `centre` (world
    // units), pixelsPerUnit to a unit.
    void Record(engine::DrawList& list, engine::Vector2 pictureSize, engine::Vector2 centre, float pixelsPerUnit) const;

private:
    void Redraw();

    DressupCharacter _character;
    int _direction = 0;
};

}  // namespace thornvale::dressup
