/*
 * Checks the small value types for vectors, colours and rectangles with hand-computed results,
 * mainly at their edges: zero length, progress outside 0 to 1, and points on a border.
 */
#include <gtest/gtest.h>

#include "engine/core/Color.h"
#include "engine/core/Rect.h"
#include "engine/core/Vector3.h"

namespace engine {
namespace {

TEST(MathTest, VectorLengthsAndDirections) {
    EXPECT_FLOAT_EQ(Vector3(3, 4, 0).Magnitude(), 5);
    EXPECT_FLOAT_EQ(Vector2::Distance({1, 1}, {4, 5}), 5);
    // A zero vector has no direction; it stays zero instead of being divided by its length.
    EXPECT_EQ(Vector3(0, 0, 0).Normalized(), Vector3());
    EXPECT_FLOAT_EQ(Vector2(0, -7).Normalized().y, -1);
}

TEST(MathTest, LerpClampsItsProgress) {
    EXPECT_EQ(Vector3::Lerp({0, 0, 0}, {10, 20, 30}, 0.5f), Vector3(5, 10, 15));
    // Progress 1.5 is treated as 1 and, in the next line, -1 as 0.
    EXPECT_EQ(Vector2::Lerp({0, 0}, {10, 20}, 1.5f), Vector2(10, 20));
    EXPECT_EQ(Color::Lerp({0, 0, 0, 0}, {1, 1, 1, 1}, -1), Color(0, 0, 0, 0));
    // 51 / 255 is 0.2, and alpha is 1 when it is not given.
    EXPECT_EQ(Color::FromBytes(255, 0, 51), Color(1, 0, 0.2f, 1));
}

TEST(MathTest, RectContainsItsLowerLeftEdgesOnly) {
    // Covers x from 0 up to 2 and y from 0 up to 1, with both upper limits excluded.
    Rect rect{0, 0, 2, 1};
    struct Case {
        Vector2 Point;
        bool Inside;
    };
    for (auto [point, inside] : {Case{{0, 0}, true}, Case{{1.9f, 0.9f}, true}, Case{{2, 0.5f}, false},
                                 Case{{1, 1}, false}, Case{{-0.1f, 0.5f}, false}})
        EXPECT_EQ(rect.Contains(point), inside) << point.x << ", " << point.y;
}

}  // namespace
}  // namespace engine
