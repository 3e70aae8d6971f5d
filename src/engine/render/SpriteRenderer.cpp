/*
 * Records one quad per sprite: the corners are placed around the pivot in world units and taken to
 * the screen, then paired with texture coordinates.
 */
#include "engine/render/SpriteRenderer.h"

namespace engine {

void SpriteRenderer::Record(DrawList& list, const Camera& camera) const {
    if (!Image || Image->Area.width <= 0 || Image->Area.height <= 0 || Image->PixelsPerUnit <= 0 || Color.a <= 0)
        return;
    const Sprite& sprite = *Image;
    const Vector2 size = sprite.WorldSize();
    // Puts the pivot at the local origin, so the object turns and scales around it.
    const float left = -sprite.Pivot.x * size.x;
    const float bottom = -sprite.Pivot.y * size.y;
    const Affine2 toScreen = LocalToScreen(camera);
    const Vector2 corners[4] = {toScreen.Apply({left, bottom + size.y}),
                                toScreen.Apply({left + size.x, bottom + size.y}),
                                toScreen.Apply({left + size.x, bottom}), toScreen.Apply({left, bottom})};

    // Without a usable texture the quad is still recorded, with texture 0 and zero coordinates.
    Vector2 uvs[4] = {};
    std::uint32_t texture = 0;
    if (sprite.Source && sprite.Source->Width > 0 && sprite.Source->Height > 0) {
        texture = sprite.Source->Id;
        const float u0 = sprite.Area.x / sprite.Source->Width;
        const float u1 = (sprite.Area.x + sprite.Area.width) / sprite.Source->Width;
        const float v0 = sprite.Area.y / sprite.Source->Height;
        const float v1 = (sprite.Area.y + sprite.Area.height) / sprite.Source->Height;
        // Same order as the corners, from the top-left; v0 is the top because the area counts y
        // downwards.
        uvs[0] = {u0, v0};
        uvs[1] = {u1, v0};
        uvs[2] = {u1, v1};
        uvs[3] = {u0, v1};
    }
    list.AddQuad(texture, corners, uvs, Color, Mode);
}

}  // namespace engine
