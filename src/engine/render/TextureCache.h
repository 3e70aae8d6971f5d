#pragma once
// Textures of PNG assets, loaded once through the current render device and kept by asset path, and
// the sprites cut from them. Without a device (unit tests) nothing loads and every lookup is null.

#include <memory>
#include <string>

#include "engine/core/Rect.h"
#include "engine/core/Vector2.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // The texture of the file at the path under the assets folder (an absolute path as it is). A
    // file that cannot be read logs one error and stays null, so a missing picture does not log
    // every frame.
    static std::shared_ptr<const Texture> Load(const std::string& assetPath);
    // The whole texture as one sprite around its centre, also kept by path.
    static std::shared_ptr<const Sprite> LoadSprite(const std::string& assetPath, float pixelsPerUnit = 100);
    // A sprite of part of a texture (pixels, y downwards from its top-left corner).
    static std::shared_ptr<const Sprite> MakeSprite(std::shared_ptr<const Texture> texture, Rect area,
                                                    float pixelsPerUnit = 100, Vector2 pivot = {0.5f, 0.5f},
                                                    std::string name = {});
    // Lets go of everything, the atlases too; the platform calls it before its device goes.
    static void Clear();
};

}  // namespace engine
