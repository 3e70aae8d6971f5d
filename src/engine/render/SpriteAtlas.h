#pragma once
// A texture atlas made from the SVG art at build time: the sprites of one folder of assets/art at
// one scale, found by name ("Hair/BuzzCut.Front"). The build writes, per atlas and scale, a PNG and
// its JSON index (rectangles and pivots); Load takes the scale nearest the screen through the
// texture cache. Without a render device the index still loads and its sprites have no texture, so
// the kits' logic runs in tests.

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/render/Sprite.h"

namespace engine {

class SpriteAtlas {
public:
    std::string Name;
    int Scale = 1;
    // Bytes of the texture in memory (4 per pixel).
    std::size_t TextureBytes = 0;

    // The folder of built atlases: THORNVALE_ART when set, else the made assets' "atlases" (the
    // build's own, or the installed one beside the authored assets).
    static std::filesystem::path Root();
    static void SetRoot(std::filesystem::path root);
    // The scale of the shipped ones (1 or 2) nearest to the screen's pixels per world unit.
    static int ScaleFor(float screenPixelsPerUnit);
    // The atlas at the scale nearest the screen, kept once loaded; null (with one error logged)
    // when its index cannot be read.
    static std::shared_ptr<const SpriteAtlas> Load(const std::string& name);
    // The atlas from an index file; null (with an error logged) when it cannot be read.
    static std::shared_ptr<SpriteAtlas> FromIndex(const std::filesystem::path& index);
    // The atlases loaded so far, by name ("Characters@1x"): what a scene holds in texture memory.
    static std::vector<std::shared_ptr<const SpriteAtlas>> Loaded();
    // The texture bytes of those.
    static std::size_t LoadedTextureBytes();
    // Forgets the loaded atlases (the platform calls it with the texture cache's Clear).
    static void Clear();

    // Null when the atlas has no sprite of that name.
    std::shared_ptr<const Sprite> Find(const std::string& name) const;
    std::vector<std::string> Names() const;

private:
    std::unordered_map<std::string, std::shared_ptr<const Sprite>> _sprites;
};

}  // namespace engine
