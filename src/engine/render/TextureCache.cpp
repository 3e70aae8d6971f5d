/*
 * Loads textures and whole-picture sprites on first request and keeps them in two process-wide
 * maps. LoadSprite gets its texture through Load, so sprites of one picture at several scales
 * share a single texture. Clear empties both maps, and the next request loads anew.
 */
#include "engine/render/TextureCache.h"

#include <filesystem>
#include <unordered_map>

#include "engine/core/Resources.h"
#include "engine/render/RenderDevice.h"
#include "engine/render/SpriteAtlas.h"

namespace engine {
namespace {

std::unordered_map<std::string, std::shared_ptr<const Texture>>& Textures() {
    static std::unordered_map<std::string, std::shared_ptr<const Texture>> textures;
    return textures;
}

std::unordered_map<std::string, std::shared_ptr<const Sprite>>& Sprites() {
    static std::unordered_map<std::string, std::shared_ptr<const Sprite>> sprites;
    return sprites;
}

}  // namespace

std::shared_ptr<const Texture> TextureCache::Load(const std::string& assetPath) {
    // Returning before the map is touched leaves no null entry behind, so the same path can still
    // load once a device exists.
    if (!RenderDevice::Current) return nullptr;
    auto& textures = Textures();
    if (auto found = textures.find(assetPath); found != textures.end()) return found->second;
    const std::filesystem::path path(assetPath);
    std::shared_ptr<const Texture> texture =
        RenderDevice::Current->LoadTexture((path.is_absolute() ? path : Resources::Root() / path).string());
    // A null result is stored as well, so a failed path is not tried again until Clear.
    textures.emplace(assetPath, texture);
    return texture;
}

std::shared_ptr<const Sprite> TextureCache::LoadSprite(const std::string& assetPath, float pixelsPerUnit) {
    if (!RenderDevice::Current) return nullptr;
    auto& sprites = Sprites();
    const std::string key = assetPath + "@" + std::to_string(pixelsPerUnit);
    if (auto found = sprites.find(key); found != sprites.end()) return found->second;
    std::shared_ptr<const Sprite> sprite;
    if (auto texture = Load(assetPath)) {
        const Rect area{0, 0, float(texture->Width), float(texture->Height)};
        sprite =
            MakeSprite(texture, area, pixelsPerUnit, {0.5f, 0.5f}, std::filesystem::path(assetPath).stem().string());
    }
    sprites.emplace(key, sprite);
    return sprite;
}

std::shared_ptr<const Sprite> TextureCache::MakeSprite(std::shared_ptr<const Texture> texture, Rect area,
                                                       float pixelsPerUnit, Vector2 pivot, std::string name) {
    auto sprite = std::make_shared<Sprite>();
    sprite->Name = std::move(name);
    sprite->Source = std::move(texture);
    sprite->Area = area;
    sprite->Pivot = pivot;
    sprite->PixelsPerUnit = pixelsPerUnit;
    return sprite;
}

void TextureCache::Clear() {
    // Atlases hold textures of the device that goes.
    SpriteAtlas::Clear();
    // The maps hold shared pointers, so a sprite or texture still held elsewhere outlives this.
    Sprites().clear();
    Textures().clear();
}

}  // namespace engine
