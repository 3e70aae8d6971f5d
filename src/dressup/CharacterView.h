#pragma once
// One view of the edited character, drawn by the character kit: its body parts, colours and
// equipment on the kit's rig, facing left, right, up (its back) or down (its front), idling, or
// walking on the spot when it stands alone. About 2.6 units tall, its feet at -0.75: enlarged and
// lowered when it stands alone for a photo, it still fits the wide frame.

#include "dressup/DressupCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/kits/Character.h"

namespace thornvale::dressup {

enum class ViewDirection { Left = 1, Right = 2, Up = 3, Down = 4 };

class CharacterView : public engine::Component {
public:
    static constexpr float Scale = 1.75f;
    static constexpr float Feet = -0.75f;

    void Show(const DressupCharacter& character, ViewDirection direction);
    // "Idle" or "Walk".
    void Play(const std::string& animation);
    engine::Character* Figure() const { return _figure.Get(); }

protected:
    void Awake() override;

private:
    engine::Handle<engine::Character> _figure;
    std::string _animation = "Idle";
};

}  // namespace thornvale::dressup
