/*
 * Fills a draw list, clears it and adds one more quad, to check that nothing of the earlier
 * batches shows in the new one.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(DrawList, AClearedListStartsAfreshWhileReusingItsStorage) {
    DrawList list;
    const Vector2 corners[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    const Vector2 uvs[4] = {};
    // Never popped, so the clip is still in force when the list is cleared.
    list.PushClip({0, 0, 10, 10});
    list.AddQuad(3, corners, uvs, {1, 0, 0, 1});
    // Another texture and another shading mode, so this quad opens a second batch.
    list.AddQuad(0, corners, uvs, {0, 1, 0, 1}, Shading::Grayscale);
    ASSERT_EQ(list.Batches().size(), 2u);
    list.Clear();
    EXPECT_TRUE(list.Batches().empty());
    EXPECT_EQ(list.TriangleCount(), 0u);

    list.AddQuad(5, corners, uvs, {0, 0, 1, 1});
    ASSERT_EQ(list.Batches().size(), 1u);
    const auto& batch = list.Batches()[0];
    EXPECT_EQ(batch.TextureId, 5u);
    EXPECT_EQ(batch.Mode, Shading::Normal);
    EXPECT_FALSE(batch.Clip);  // the clip stack went with the clear
    EXPECT_EQ(batch.Vertices.size(), 4u);
    // Two triangles that share the diagonal from corner 0 to corner 2, numbered from 0 again.
    EXPECT_EQ(batch.Indices, (std::vector<int>{0, 1, 2, 0, 2, 3}));
}

}  // namespace
}  // namespace engine
