#pragma once
// The character drawn from plain shapes (a stand-in until the character kit's views replace it):
// legs, body, arms, head with ears, hair, eyes, eyebrows and mouth, and the worn armour, helmet,
// weapons, shield and bow in their catalogue colours. About 2.6 units tall, its feet at -1.3.

#include <vector>

#include "dressup/CharacterView.h"
#include "engine/render/Shape.h"

namespace thornvale::dressup {

class StandInCharacterView : public CharacterView {
public:
    void Show(const DressupCharacter& character, ViewDirection direction) override;
    void Paint(engine::Bitmap& picture, engine::Vector2 origin, float pixelsPerUnit) const override;

    // The shapes of a character in a view, in local units.
    static std::vector<engine::Shape> ShapesOf(const DressupCharacter& character, ViewDirection direction);

protected:
    void Awake() override;

private:
    std::vector<engine::Shape> _shapes;
};

}  // namespace thornvale::dressup
