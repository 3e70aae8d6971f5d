#include "game/battle/BattleBackgrounds.h"

#include <algorithm>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "engine/render/CachedLayer.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "game/battle/ParallaxBackground.h"

namespace thornvale {
namespace {

// A piece fixed in the sky: the sun of the field, the moon of the gloom, clouds.
struct SkyPiece {
    const char* Piece;
    engine::Vector2 At;
    float Scale = 1;
};

struct Place {
    const char* Name;
    std::vector<SkyPiece> Sky;
};

// The field, the main road's forest, and one for each family of the forest's side locations.
const std::vector<Place>& Places() {
    static const std::vector<Place> places{
        {"Field",
         {{"Sun", {380, 230}}, {"Cloud", {-420, 250}}, {"Cloud", {60, 300}, 0.7f}, {"Cloud", {700, 180}, 0.8f}}},
        {"Forest", {{"Cloud", {-300, 270}, 0.9f}, {"Cloud", {420, 230}, 0.7f}}},
        {"Glade", {{"Cloud", {-520, 230}}, {"Cloud", {-40, 290}, 0.8f}, {"Cloud", {480, 250}, 0.9f}}},
        {"Burrows", {{"Cloud", {-380, 260}, 1.1f}, {"Cloud", {300, 290}, 0.9f}, {"Cloud", {760, 220}, 0.8f}}},
        {"Gloom", {{"Moon", {-330, 240}}}},
    };
    return places;
}

struct Layer {
    const char* Piece;
    float Factor;  // how far it slides for a step of the walk
    float Y;       // its pieces' origin: the base line, or the top of the ground
    bool Cached;
};

constexpr Layer Layers[] = {{"Sky", 0, 0, true},
                            {"Far", 0.1f, -100, true},
                            {"Mid", 0.3f, -100, true},
                            {"Near", 0.6f, -98, false},
                            {"Ground", 1, -100, false}};

constexpr float Tile = 512;  // every piece repeats after this many units
// Half the widest screen the battle shows (21:9), and how far a location's walk goes: the battle
// slides the background by 200 per cleared stage.
constexpr float HalfWidth = 840;
constexpr float Walk = 2400;
constexpr float SkyWidth = 2 * HalfWidth + 2 * Tile;
constexpr int Order = -1000;

const Place* Find(const std::string& name) {
    const auto& places = Places();
    auto found = std::ranges::find(places, name, [](const Place& place) { return std::string(place.Name); });
    return found == places.end() ? nullptr : &*found;
}

// The place's pieces, given their pictures when the battle first shows the place: a battle holds the
// texture of its own place alone.
class PlaceArt : public engine::Component {
public:
    std::string Atlas;
    // Each named as the piece it draws.
    std::vector<engine::Handle<engine::SpriteRenderer>> Pieces;
    engine::Handle<engine::SpriteRenderer> Sky;

    void OnEnable() override {
        if (_loaded) return;
        _loaded = true;
        auto atlas = engine::SpriteAtlas::Load(Atlas);
        if (!atlas) return;
        for (const auto& handle : Pieces) {
            auto* renderer = handle.Get();
            if (!renderer) continue;
            const auto& name = renderer->GetGameObject().Name;
            renderer->Image = atlas->Find(name);
            if (!renderer->Image) engine::Log::Error("Background piece missing: " + name);
        }
        // The sky is a strip of its gradient: its middle column, stretched across.
        if (auto* sky = Sky.Get(); sky && sky->Image) {
            auto column = std::make_shared<engine::Sprite>(*sky->Image);
            column->Area.x += column->Area.width / 2 - 1;
            column->Area.width = 2;
            sky->GetTransform().LocalScale.x = SkyWidth / column->WorldSize().x;
            sky->Image = std::move(column);
        }
    }

private:
    bool _loaded = false;
};

engine::SpriteRenderer& Sprite(engine::Scene& scene, PlaceArt& art, engine::Transform& parent, const std::string& name,
                               engine::Vector2 at, int order) {
    auto& object = scene.CreateObject(name, &parent);
    object.GetTransform().LocalPosition = {at.x, at.y, 0};
    // Atlas sprites measure a hundredth of a unit per pixel; the battle counts a unit per pixel.
    object.GetTransform().LocalScale = {100, 100, 1};
    auto& renderer = object.AddComponent<engine::SpriteRenderer>();
    renderer.SortingOrder = order;
    art.Pieces.emplace_back(renderer);
    return renderer;
}

}  // namespace

std::vector<std::string> BattleBackgrounds::Names() {
    std::vector<std::string> names;
    for (const auto& place : Places()) names.emplace_back(place.Name);
    return names;
}

std::vector<std::string> BattleBackgrounds::SpriteNames(const std::string& name) {
    std::vector<std::string> names;
    const auto* place = Find(name);
    if (!place) return names;
    for (const auto& layer : Layers) names.push_back(name + "/" + layer.Piece);
    for (const auto& piece : place->Sky) names.push_back(name + "/" + piece.Piece);
    return names;
}

std::string BattleBackgrounds::AtlasName(const std::string& name) { return "Backgrounds." + name; }

engine::GameObject* BattleBackgrounds::Build(engine::Scene& scene, const std::string& name, engine::Transform* parent) {
    const auto* place = Find(name);
    if (!place) return nullptr;
    auto& root = scene.CreateObject(name, parent);
    // Shown by the battle only when it is the location's own.
    root.SetActive(false);
    auto& art = root.AddComponent<PlaceArt>();
    art.Atlas = AtlasName(name);
    auto& background = root.AddComponent<ParallaxBackground>();
    background.RoadY = RoadY;
    background.AnimationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    auto& backdrop = scene.CreateObject("Backdrop", &root.GetTransform());
    backdrop.AddComponent<engine::CachedLayer>().SortingOrder = Order;

    int order = Order + 1;
    for (const auto& layer : Layers) {
        auto& object = scene.CreateObject(layer.Piece, layer.Cached ? &backdrop.GetTransform() : &root.GetTransform());
        background.Layers.push_back(object);
        background.Factors.push_back(layer.Factor);
        const std::string piece = name + "/" + layer.Piece;
        if (layer.Factor == 0) {
            art.Sky = Sprite(scene, art, object.GetTransform(), piece, {0, layer.Y}, order);
            for (const auto& fixed : place->Sky)
                Sprite(scene, art, object.GetTransform(), name + "/" + fixed.Piece, fixed.At, order)
                    .GetTransform()
                    .LocalScale *= fixed.Scale;
        } else {
            // The layer slides left by up to Walk × its factor; its tiles reach that far to the right.
            const float right = HalfWidth + Tile + Walk * layer.Factor;
            for (float x = -HalfWidth - Tile; x < right; x += Tile)
                Sprite(scene, art, object.GetTransform(), piece, {x, layer.Y}, order);
        }
        ++order;
    }
    return &root;
}

}  // namespace thornvale
