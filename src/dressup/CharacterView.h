#pragma once
// What the mode asks of the character kit: show a character (its body parts, colours and
// equipment) in one of four views, and paint it into a picture for the photo. StandInCharacterView
// draws it from simple shapes until the kit's rig and sprites take its place.

#include "dressup/DressupCharacter.h"
#include "engine/core/Component.h"
#include "engine/core/Vector2.h"
#include "engine/render/Texture.h"

namespace thornvale::dressup {

enum class ViewDirection { Left = 1, Right = 2, Up = 3, Down = 4 };

class CharacterView : public engine::Component {
public:
    virtual void Show(const DressupCharacter& character, ViewDirection direction) = 0;
    // Paints the view into picture, its origin at the pixel `origin`, `pixelsPerUnit` to a world
    // unit of the view's own scale; what is not the character stays as it was.
    virtual void Paint(engine::Bitmap& picture, engine::Vector2 origin, float pixelsPerUnit) const = 0;
};

}  // namespace thornvale::dressup
