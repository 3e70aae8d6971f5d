#pragma once
// Where a block of text sits in its box: nine positions, rows top to bottom.

namespace engine {

enum class TextAlignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

}  // namespace engine
