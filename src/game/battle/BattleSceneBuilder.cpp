/*
 * Builds the battle's object tree in code and wires it into the Battle component. BuildUnitSupport
 * sets the camera and fills a Templates object with the functions and catalogues from which units,
 * popups, drops and effects are made during the fight. Build calls it first, then adds the world
 * with its backgrounds, the unit container with the enemy positions and the hero, and last the
 * controls and the training. MakeUnit serves both the templates and the placed hero, so all units
 * share one structure.
 */
#include "game/battle/BattleSceneBuilder.h"

#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/GameParams.h"
#include "game/battle/Battle.h"
#include "game/battle/BattleBackgrounds.h"
#include "game/battle/EffectCatalogue.h"
#include "game/battle/Effects.h"
#include "game/battle/ElementDamageList.h"
#include "game/battle/FxManager.h"
#include "game/battle/Humanoid.h"
#include "game/battle/KitFigures.h"
#include "game/battle/Monster.h"
#include "game/battle/PopupAndDropTemplates.h"
#include "game/battle/TemplateRegistry.h"
#include "game/interface/ActionPanelBuilder.h"
#include "game/interface/Style.h"
#include "game/interface/TrainingBuilder.h"
#include "game/interface/elements/ItemStripBuilder.h"
#include "game/interface/elements/Status.h"

namespace thornvale {
namespace {

using engine::Color;

// In world units, as WorldCanvas shows one reference pixel per unit.
constexpr engine::Vector2 StatusSize{220, 70};
constexpr float StatusHeight = 230;
// Three columns by three rows. An enemy group's Positions may name 0 to 8; Battle::PositionOf
// throws for anything else.
constexpr std::size_t EnemySpots = 9;
constexpr int ControlsOrder = -1;
// The kits draw a unit in their own units; on the field one of them is 100 world units.
constexpr float KitScale = 100;
// The battle counts a world unit per reference pixel.
constexpr float PixelSize = 1;

// A world-space canvas under parent at one reference pixel per world unit.
engine::GameObject& WorldCanvas(engine::Scene& scene, engine::Transform* parent, const std::string& name,
                                engine::Vector2 size) {
    auto& object = scene.CreateObject(name, parent);
    auto& canvas = object.AddComponent<engine::Canvas>();
    canvas.RenderMode = engine::CanvasRenderMode::World;
    object.GetTransform().LocalScale = {engine::Canvas::ReferencePixelsPerUnit, engine::Canvas::ReferencePixelsPerUnit,
                                        1};
    object.AddComponent<engine::RectTransform>().SizeDelta = size;
    return object;
}

engine::Image& Box(engine::Transform& parent, const std::string& name, engine::Vector2 anchor, engine::Vector2 size,
                   Color color) {
    auto& image = Style::Element(parent, name, anchor, size).AddComponent<engine::Image>();
    image.Color = color;
    // The boxes only show something and must not catch taps.
    image.RaycastTarget = false;
    return image;
}

SimpleProgress& Bar(engine::Transform& parent, const std::string& name, float y, float height, Color color) {
    // The bar is 180 wide and moved 20 to the right, so on the 220 wide canvas it covers -70 to
    // 110 and leaves 40 on the left for the level badge.
    auto& back = Box(parent, name, {0.5f, 0.5f}, {StatusSize.x - 40, height}, Color{0.1f, 0.08f, 0.15f, 0.85f});
    back.GetTransform().LocalPosition = {20, y, 0};
    auto& fill = Box(back.GetTransform(), "Fill", {0, 0.5f}, {StatusSize.x - 40, height}, color);
    auto& fillRect = *fill.GetGameObject().GetComponent<engine::RectTransform>();
    // Anchored to both ends with no extra size, the fill covers the whole bar whatever size Box
    // gave it. Its pivot is on the left edge, so that is the side that stays put.
    fillRect.AnchorMin = {0, 0};
    fillRect.AnchorMax = {0, 1};
    fillRect.Pivot = {0, 0.5f};
    fillRect.SizeDelta = {0, 0};
    auto& progress = back.GetGameObject().AddComponent<SimpleProgress>();
    progress.Progress = *back.GetGameObject().GetComponent<engine::RectTransform>();
    progress.Fill = fillRect;
    progress.SetDuration = 0.3f;
    return progress;
}

// The status block over a unit: level badge, health bar with its text, stamina bar, effect icons.
Status& StatusBar(engine::Scene& scene, engine::Transform& unit) {
    auto& object = scene.CreateObject("Status", &unit);
    object.GetTransform().LocalPosition = {0, StatusHeight, 0};
    auto& status = object.AddComponent<Status>();
    auto& canvas = WorldCanvas(scene, &object.GetTransform(), "StatusCanvas", StatusSize).GetTransform();
    // The plain boxes first and the two labels last, side by side: the boxes draw as one batch and
    // the labels after them, so each unit's status costs three draw calls rather than five.
    auto& hp = Bar(canvas, "Health", 12, 26, Style::Ember);
    status.Hp = hp;
    status.Stamina = Bar(canvas, "Stamina", -10, 10, Style::Gold);
    auto& badge = Box(canvas, "Level", {0, 0.5f}, {40, 40}, Style::Plum);
    badge.GetTransform().LocalPosition = {20, 8, 0};
    auto& level = Style::Label(badge.GetTransform(), "LevelText", "", 24, {0.5f, 0.5f}, {40, 40});
    level.Bold = true;
    status.Level = level;
    auto& health = Style::Label(canvas, "HealthText", "", 20, {0.5f, 0.5f}, {StatusSize.x - 40, 26});
    // The text is a child of the canvas, not of the bar, to be drawn after the boxes; so it has to
    // copy the bar's position. Moving the bar above moves the text too.
    health.GetTransform().LocalPosition = hp.GetTransform().LocalPosition;
    health.Bold = true;
    health.OutlineWidth = 2;
    status.Health = health;
    status.EffectGrid = Style::Row(canvas, "Effects", {StatusSize.x, 30}, 4).GetGameObject();
    status.EffectGrid->GetTransform().LocalPosition = {0, -34, 0};
    status.EffectIconTemplate = {"EffectIcon", [](engine::Scene&, engine::Transform* parent) -> engine::GameObject& {
                                     auto& icon = Style::Element(*parent, "EffectIcon", {0.5f, 0.5f}, {28, 28});
                                     // The right side of the assignment runs first, so the Image
                                     // is on the object before CreatureEffect is added and linked
                                     // to it.
                                     icon.AddComponent<CreatureEffect>().Icon = icon.AddComponent<engine::Image>();
                                     return icon;
                                 }};
    return status;
}

}  // namespace

// Makes a unit of type T: the component on the outer object, an Instance child that holds the
// figure at kit scale, and the status block. Battle moves the outer object, and figure and status
// follow.
template <class T>
T& BattleSceneBuilder::MakeUnit(engine::Scene& scene, engine::Transform* parent, const std::string& name) {
    auto& object = scene.CreateObject(name, parent);
    auto& unit = object.AddComponent<T>();
    unit.InstanceTransform = scene.CreateObject("Instance", &object.GetTransform());
    unit.InstanceTransform->GetTransform().LocalScale = {KitScale, KitScale, 1};
    // Hung beside Instance rather than under it, so KitScale does not enlarge the status a
    // hundredfold.
    unit.Status = StatusBar(scene, object.GetTransform());
    // Runs from 0 to 1 with flat ends, so whatever follows it starts and stops gently.
    unit.AnimationCurve = engine::AnimationCurve({{0, 0, 0, 0}, {1, 1, 0, 0}});
    return unit;
}

void BattleSceneBuilder::BuildUnitSupport(engine::Scene& scene) {
    // The orthographic size is half the visible height in world units. A scene without a camera is
    // left as it is.
    if (auto* camera = engine::Camera::FirstOf(scene)) camera->OrthographicSize = CameraHalfHeight;

    auto& root = scene.CreateObject("Templates");
    auto& registry = root.AddComponent<TemplateRegistry>();
    // The functions capture nothing and take the scene as an argument, so they stay valid after
    // this method has returned.
    registry.Monster = {"Monster", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                            return MakeUnit<Monster>(s, parent, "Monster").GetGameObject();
                        }};
    registry.Humanoid = {"Humanoid", [](engine::Scene& s, engine::Transform* parent) -> engine::GameObject& {
                             return MakeUnit<Humanoid>(s, parent, "Humanoid").GetGameObject();
                         }};
    registry.PopupTemplate = {"Popup", PopupAndDropTemplates::MakePopup};
    registry.DropItemTemplate = {"Drop", PopupAndDropTemplates::MakeDrop};
    registry.DeathTemplate = EffectCatalogue::Death(PixelSize);
    // One figure serves all humanoids, which is why the loop below skips them; every other
    // creature gets a figure of its own under its id.
    registry.CreatureTemplates.push_back(KitFigures::Humanoid());

    // GameParams must be loaded before the scene is built. Without a creature list only the
    // humanoid figure is registered.
    if (const auto& creatures = GameParams::Instance->Creatures)
        for (const auto& creature : *creatures)
            if (!creature->Humanoid) registry.CreatureTemplates.push_back(KitFigures::Monster(creature->Id));
    EffectCatalogue::Fill(root.AddComponent<FxManager>(), PixelSize);
    EffectCatalogue::Fill(root.AddComponent<ElementDamageList>(), PixelSize);
    EffectCatalogue::Fill(root.AddComponent<Effects>());
}

Battle& BattleSceneBuilder::Build(engine::Scene& scene) {
    BuildUnitSupport(scene);
    auto& world = scene.CreateObject("World");
    // The handles are filled after this call. Battle's Awake uses none of them, but its Start
    // does, so all must be set before Start runs.
    auto& battle = world.AddComponent<Battle>();
    // Names lists the very places Build looks up, so the result is not null here. Each background
    // starts inactive until ShowBackground picks one by name.
    for (const auto& name : BattleBackgrounds::Names())
        battle.Backgrounds.push_back(
            BattleBackgrounds::Build(scene, name, &world.GetTransform())->GetComponent<ParallaxBackground>());

    auto& units = scene.CreateObject("Units", &world.GetTransform());
    // ShowBackground moves this container to the road's height, and with it the positions, the
    // hero and the enemies.
    battle.UnitContainer = units;
    for (std::size_t i = 0; i < EnemySpots; ++i) {
        auto& spot = scene.CreateObject("EnemyPosition" + std::to_string(i), &units.GetTransform());
        // Index i fills rows from left to right: x is 130, 260 or 390, y is 50, 0 or -50. Index 4
        // is column 1, row 1, so (260, 0), the middle of the grid, where Battle places a single
        // enemy.
        spot.GetTransform().LocalPosition = {130 + 130 * static_cast<float>(i % 3), 50 - 50 * static_cast<float>(i / 3),
                                             0};
        battle.EnemyPositions.push_back(spot);
    }
    auto& hero = MakeUnit<Humanoid>(scene, &units.GetTransform(), "Hero");
    // Height 0 in the container is the road line, the same as the middle row of enemies.
    hero.GetTransform().LocalPosition = {HeroX, 0, 0};
    battle.Hero = hero;
    // Under the screens, so a pause or the reward covers the controls.
    auto& controls = Style::Canvas(scene, "Battle Canvas", ControlsOrder).GetTransform();
    // The panel has no hero yet; Battle::Start hands it over once the hero is initialized.
    battle.ActionPanel = ActionPanelBuilder::Build(controls);
    ItemStripBuilder::Build(controls);
    // Receives the battle with its positions, hero and action panel already set.
    TrainingBuilder::Build(scene, battle);
    return battle;
}

}  // namespace thornvale
