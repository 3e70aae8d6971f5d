/*
 * Reads atlas indexes and keeps the results in one map, keyed by name and scale. Load picks the
 * scale from the screen height, looks in the map and otherwise has FromIndex parse the JSON and
 * get the texture and sprites from TextureCache. Loaded, LoadedTextureBytes and Clear work on the
 * same map, which has no lock, so its users belong on one thread.
 */
#include "engine/render/SpriteAtlas.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/render/Screen.h"
#include "engine/render/TextureCache.h"

namespace engine {
namespace {

constexpr int Scales[] = {1, 2};
// Pixels per world unit at scale 1.
constexpr float ReferencePixelsPerUnit = 100;

std::filesystem::path& AtlasRoot() {
    // Worked out on first use and then kept, so a later change of the environment variable has no
    // effect; an empty value counts as unset.
    static std::filesystem::path root = [] {
        if (const char* env = std::getenv("THORNVALE_ART"); env && *env) return std::filesystem::path(env);
        return Resources::Find("atlases");
    }();
    return root;
}

// A null value records an index that could not be read.
std::unordered_map<std::string, std::shared_ptr<const SpriteAtlas>>& LoadedByKey() {
    static std::unordered_map<std::string, std::shared_ptr<const SpriteAtlas>> loaded;
    return loaded;
}

}  // namespace

std::filesystem::path SpriteAtlas::Root() { return AtlasRoot(); }

void SpriteAtlas::SetRoot(std::filesystem::path root) {
    AtlasRoot() = std::move(root);
    // The keys do not contain the folder, so atlases of the old root would otherwise still be
    // handed out.
    Clear();
}

int SpriteAtlas::ScaleFor(float screenPixelsPerUnit) {
    // Nearest on a log scale: a 1.4x screen is as far from 1x as from 2x.
    const float wanted = std::log2(std::max(screenPixelsPerUnit, 1.0f) / ReferencePixelsPerUnit);
    // 1080 rows give 108 pixels per unit and scale 1; 1440 rows give 144, just past the midpoint
    // of about 141, and scale 2.
    return *std::ranges::min_element(Scales, {},
                                     [wanted](int scale) { return std::abs(std::log2(float(scale)) - wanted); });
}

std::shared_ptr<const SpriteAtlas> SpriteAtlas::Load(const std::string& name) {
    // The camera shows 10 world units over the screen's height.
    const int scale = ScaleFor(float(Screen::Height) / 10);
    const std::string key = name + "@" + std::to_string(scale) + "x";
    auto& loaded = LoadedByKey();
    // A null found here is returned as it is, so a broken index is read and logged once until
    // Clear.
    if (auto found = loaded.find(key); found != loaded.end()) return found->second;
    std::shared_ptr<const SpriteAtlas> atlas = FromIndex(Root() / (key + ".json"));
    loaded.emplace(key, atlas);
    return atlas;
}

// Does not touch the map. A missing key or a wrong type throws inside the try block, and the
// half-filled atlas is dropped.
std::shared_ptr<SpriteAtlas> SpriteAtlas::FromIndex(const std::filesystem::path& index) {
    const auto text = ReadFileText(index);
    if (!text) {
        Log::Error("Cannot read the atlas " + index.string() + ".");
        return nullptr;
    }
    try {
        const Json json = Json::parse(*text);
        auto atlas = std::make_shared<SpriteAtlas>();
        atlas->Name = index.stem().string();
        atlas->Scale = json.at("Scale").get<int>();
        // Counted from the index rather than the texture, so it is set without a render device
        // too. 1024 by 512 gives 2097152.
        atlas->TextureBytes = json.at("Width").get<std::size_t>() * json.at("Height").get<std::size_t>() * 4;
        const float pixelsPerUnit = json.at("PixelsPerUnit").get<float>();
        // The texture's path is relative to the index's folder, and all the sprites share the one
        // texture.
        auto texture = TextureCache::Load((index.parent_path() / json.at("Texture").get<std::string>()).string());
        for (const auto& entry : json.at("Sprites")) {
            const float height = entry.at("Height").get<float>();
            // The index counts y downwards from the top; a texture's area does too.
            const Rect area{entry.at("X").get<float>(), entry.at("Y").get<float>(), entry.at("Width").get<float>(),
                            height};
            const Vector2 pivot{entry.at("PivotX").get<float>(), entry.at("PivotY").get<float>()};
            auto name = entry.at("Name").get<std::string>();
            // When two entries have the same name, emplace keeps the first.
            atlas->_sprites.emplace(name, TextureCache::MakeSprite(texture, area, pixelsPerUnit, pivot, name));
        }
        return atlas;
    } catch (const std::exception& error) {
        Log::Error("Cannot read the atlas " + index.string() + ": " + error.what());
        return nullptr;
    }
}

std::vector<std::shared_ptr<const SpriteAtlas>> SpriteAtlas::Loaded() {
    std::vector<std::shared_ptr<const SpriteAtlas>> atlases;
    for (const auto& [key, atlas] : LoadedByKey())
        if (atlas) atlases.push_back(atlas);
    // The map's order is unspecified; sorting makes the result repeatable.
    std::ranges::sort(atlases, {}, &SpriteAtlas::Name);
    return atlases;
}

std::size_t SpriteAtlas::LoadedTextureBytes() {
    std::size_t bytes = 0;
    for (const auto& atlas : Loaded()) bytes += atlas->TextureBytes;
    return bytes;
}

// Releases just the map's hold: an atlas still held elsewhere lives on, and the next Load makes a
// new one.
void SpriteAtlas::Clear() { LoadedByKey().clear(); }

// The sprite is shared, so it may outlive the atlas.
std::shared_ptr<const Sprite> SpriteAtlas::Find(const std::string& name) const {
    auto found = _sprites.find(name);
    return found == _sprites.end() ? nullptr : found->second;
}

std::vector<std::string> SpriteAtlas::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, sprite] : _sprites) names.push_back(name);
    std::ranges::sort(names);
    return names;
}

}  // namespace engine
