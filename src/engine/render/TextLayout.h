#pragma once
// Lines of rich text laid out in pixels of one font size: words wrap to stay within a width (a word
// longer than the whole width, such as a path, breaks between its characters), newlines break, and
// each line is aligned left, centred or right inside the block. Measuring goes through FontEngine::Current;
// without one every piece is 0 wide and the block is empty.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Vector2.h"
#include "engine/render/RichText.h"
#include "engine/render/TextAlignment.h"

namespace engine {

struct TextStyle {
    int PixelSize = 32;
    bool Bold = false;
    TextAlignment Alignment = TextAlignment::Center;
    // Lines break between words to stay within this many pixels; 0 or less: only newlines break.
    float MaxWidth = 0;
    // Lines beyond this many are dropped and the last one kept ends in "…"; 0: no limit.
    int MaxLines = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextPiece {
    std::string Text;
    std::optional<engine::Color> Color;
    // Pixels from the block's top-left corner to the piece's, y downwards.
    Vector2 Position;
    float Width = 0;
};

struct TextSpritePlace {
    int Sprite = -1;
    // Top-left corner, pixels from the block's top-left corner; square pictures of Size pixels.
    Vector2 Position;
    float Size = 0;
};

class TextLayout {
public:
    static TextLayout Lay(const std::vector<TextRun>& runs, const TextStyle& style);

    // Runs of one colour on one line, merged, ready to draw.
    std::vector<TextPiece> Pieces;
    std::vector<TextSpritePlace> Sprites;
    int LineCount = 0;
    float LineHeight = 0;
    // The block: the widest line by the lines' height, pixels.
    float Width = 0;
    float Height = 0;
};

}  // namespace engine
