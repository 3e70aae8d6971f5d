/*
 * Builds the whole scene in one pass and hands the moving parts to two components. Each hero,
 * goblin and monster is created under a common stage object and registered with CharacterShowcase
 * together with two placements, one for all views and one for a single view; the showcase does the
 * positioning, hiding and playing later. The battle places go to PlaceShowcase in the same way,
 * under an object of their own. The buttons come last, since their listeners need handles to those
 * components and their texts become the labels the components rewrite.
 */
#include "app/game/characters/CharactersScene.h"

#include <string>
#include <vector>

#include "app/game/characters/CharacterShowcase.h"
#include "app/game/characters/PlaceShowcase.h"
#include "app/game/gallery/GalleryLayout.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "game/CharacterLooks.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/GameParamsSync.h"
#include "game/battle/BattleBackgrounds.h"
#include "game/battle/BattleSceneBuilder.h"
#include "game/battle/CreatureManager.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemList.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Vector2;
using namespace gallery;

// Where the rows stand (feet, world units) and how large they are drawn: four rows of heroes, one
// per view, and the goblins under them; with one view, a row of heroes and one of goblins.
constexpr float ViewRows[] = {2.3f, 0.75f, -0.8f, -2.35f};
constexpr float RowScale = 0.74f;
constexpr float GoblinRow = -4.35f;
constexpr float GoblinScale = 0.95f;
constexpr float OneHeroRow = 1.55f;
constexpr float OneGoblinRow = -1.35f;
constexpr float OneMonsterRow = -4.35f;
constexpr float OneScale = 1.05f;
// Eight columns are 16.4 units wide; the ground strips and the width the stage must show are both
// worked out from this.
constexpr float ColumnGap = 2.05f;
constexpr float ButtonWidth = 236;
// Button width plus a gap of 14, so 250. Counted from the right edge, the buttons start at 24,
// 274, 524 and 774.
constexpr float ButtonStep = ButtonWidth + 14;
// The loop that reads these runs to a fixed 5, and the one for the monsters below to 13, so a name
// added to either list needs its bound raised.
const char* const GoblinKinds[] = {"GoblinScout", "GoblinBandit", "GoblinShooter", "GoblinWarrior", "GoblinShaman"};
const char* const MonsterKinds[] = {"Scarecrow", "Wolf",       "WolfLeader", "ShadowWolf", "Boar",
                                    "BlackBoar", "PirateBoar", "Rat",        "GiantRat",   "Wasp",
                                    "Beetle",    "Chest",      "ShadowBeast"};

// Only creates and dresses the character. Its position, scale, view and animation are set by
// CharacterShowcase::Apply from the member the caller registers.
engine::Character& Place(engine::Scene& scene, engine::Transform& stage, const std::string& name,
                         const HumanoidParams& params) {
    auto& character = scene.CreateObject(name, &stage).AddComponent<engine::Character>();
    character.Dress(params.Appearance(), CharacterLooks::EquipmentOf(params.Equipped));
    return character;
}

// A strip of ground under a row: a soft plum panel with a lighter rim, as the menus draw theirs.
engine::GameObject& Ground(engine::Scene& scene, engine::Transform& stage, float feet, float height) {
    auto& object = scene.CreateObject("Ground", &stage);
    auto& shapes = object.AddComponent<engine::ShapeRenderer>();
    // The panel's lower edge lies 0.2 under the feet. For feet at 2.3 and height 1.45 it runs from
    // 2.1 to 3.55, and the row below, with feet at 0.75, ends at 2.0, which leaves a gap of 0.1.
    shapes.Shapes.push_back(
        engine::Shape::RoundedRect({0, feet + height * 0.5f - 0.2f}, {ColumnGap * 8 + 0.3f, height}, 0.22f,
                                   Color{Style::PanelFill.r, Style::PanelFill.g, Style::PanelFill.b, 0.85f})
            .WithOutline(Color{Style::PanelEdge.r, Style::PanelEdge.g, Style::PanelEdge.b, 0.45f}, 0.025f));
    // A darker band around the foot line, from 0.11 below it to 0.03 above, so the figures appear
    // to stand on something.
    shapes.Shapes.push_back(
        engine::Shape::RoundedRect({0, feet - 0.04f}, {ColumnGap * 8 - 0.2f, 0.14f}, 0.07f,
                                   Color{Style::PlumShade.r, Style::PlumShade.g, Style::PlumShade.b, 0.9f}));
    shapes.SortingOrder = -100;
    return object;
}

// Makes a button with its text and stores that text in label, so a showcase can rewrite it as the
// choice changes; until then the button shows its name. The caller adds the click listener to the
// button returned.
engine::Button& CycleButton(engine::Scene& scene, engine::Transform& canvas, const std::string& name, Vector2 at,
                            engine::Handle<engine::Text>& label) {
    auto& object = Element(scene, name, canvas);
    auto& rect = *object.GetComponent<engine::RectTransform>();
    // Anchor and pivot are both the canvas's top right corner, so at is an offset from there, and
    // negative values lead left and down into the screen.
    rect.AnchorMin = rect.AnchorMax = {1, 1};
    rect.Pivot = {1, 1};
    rect.SizeDelta = {ButtonWidth, 46};
    object.GetTransform().LocalPosition = {at.x, at.y, 0};
    Fill(object, Style::Plum);
    auto& text = Label(scene, object.GetTransform(), name, 22, engine::TextAlignment::Center, Style::Cream);
    text.Bold = true;
    label = text;
    return object.AddComponent<engine::Button>();
}

// Every item of the item database as its tile, in a scrolling grid over the stage, hidden until the
// Items button shows it.
engine::GameObject& ItemsPanel(engine::Transform& canvas) {
    // Reads GameParams::Instance, which must be set by now. The grid is filled once, here, so
    // showing the panel later costs no rebuilding.
    auto& panel = Style::Panel(canvas, "ItemIcons", {0.5f, 0.5f}, {0, 0});
    panel.GetComponent<engine::RectTransform>()->Stretch(24, 24, 64, 24);
    auto& grid = ItemList::Scrolling(panel.GetTransform(), "Scroll", 40, 40, 40, 40);
    std::vector<ItemPtr> items;
    for (const auto& params : *GameParams::Instance->Items) items.push_back(std::make_shared<Item>(params->Id, 1));
    // The empty callback makes a tile that does nothing when chosen; the panel is there to be
    // looked at.
    ItemList::Show(grid, items, nullptr, [](const ItemPtr&) {});
    panel.SetActive(false);
    return panel;
}

}  // namespace

void BuildCharacters(engine::Scene& scene) {
    // Comes before all else because the code further down reads GameParams::Instance without a
    // null test. The sync component is added first, as Engine takes it.
    auto& startUp = scene.CreateObject("Engine");
    auto& sync = startUp.AddComponent<GameParamsSync>();
    startUp.AddComponent<Engine>(sync);

    auto& camera = scene.CreateObject("Main Camera").AddComponent<engine::Camera>();
    camera.BackgroundColor = Style::Ink;
    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& canvas = canvasObject.GetTransform();

    auto& showcase = scene.CreateObject("Showcase").AddComponent<CharacterShowcase>();
    auto& stageObject = scene.CreateObject("Stage");
    auto& stage = stageObject.GetTransform();
    showcase.Stage = stageObject;
    // Comes to 17 units, a little more than the 16.7 of a ground strip, so the strips keep a small
    // margin on a narrow screen.
    showcase.Width = ColumnGap * 8 + 0.6f;
    const auto& heroes = GameParams::Instance->StartHeroes;
    for (float row : ViewRows) showcase.Backdrops.push_back({Ground(scene, stage, row, 1.45f), true});
    showcase.Backdrops.push_back({Ground(scene, stage, GoblinRow, 1.9f), true});
    // The strips for a single view are taller, 2.4 against 1.45, because the figures on them are
    // drawn larger.
    for (float row : {OneHeroRow, OneGoblinRow, OneMonsterRow})
        showcase.Backdrops.push_back({Ground(scene, stage, row, 2.4f), false});
    for (std::size_t i = 0; i < heroes.size(); ++i) {
        // Centres the row on zero for any number of heroes: with eight, the first stands at -3.5 *
        // 2.05 = -7.175 and the last at 7.175.
        const float x = (float(i) - float(heroes.size() - 1) / 2) * ColumnGap;
        // Each hero is built four times, once per view, and view doubles as the index into the
        // showcase's list of views. In a single view the other three copies get scale 0, which
        // hides them.
        for (int view = 0; view < 4; ++view) {
            auto& character = Place(scene, stage, heroes[i]->Nickname, *heroes[i]);
            // With one view on show, the first row stands for all four.
            const float one = view == 0 ? OneScale : 0;
            showcase.Members.push_back({character, view, {{x, ViewRows[view]}, RowScale}, {{x, OneHeroRow}, one}});
        }
        auto& name = Element(scene, "Name " + heroes[i]->Nickname, canvas);
        // Canvas units are 100 to a world unit, so 398 here is the 3.98 of the caption below. The
        // two must agree; the showcase then moves the name along as the stage shrinks.
        Centred(name, {x * 100, 398}, {200, 30});
        Label(scene, name.GetTransform(), heroes[i]->Nickname, 20, engine::TextAlignment::Center, Style::TitleGold)
            .Bold = true;
        showcase.Captions.push_back({name, {x, 3.98f}});
    }
    // The same goblins every run.
    engine::Random::InitState(7);
    for (int i = 0; i < 5; ++i) {
        const auto goblin = CreatureManager::CreateHumanoid(GoblinKinds[i], 0, 1, true);
        auto& character = Place(scene, stage, GoblinKinds[i], *goblin);
        // Uses the heroes' centre of 3.5, not the goblins' own, so the five stand under the first
        // five hero columns, from -7.175 to 1.025, and leave the right side to the monsters.
        const float x = (float(i) - 3.5f) * ColumnGap;
        // Enemies face the hero, on the left.
        showcase.Members.push_back({character, 1, {{x, GoblinRow}, GoblinScale}, {{x, OneGoblinRow}, OneScale}});
    }
    // With all views on show the monsters stand small beside the goblins, in two rows; with one, in a
    // row of their own.
    for (int i = 0; i < 13; ++i) {
        auto& monster = scene.CreateObject(MonsterKinds[i], &stage).AddComponent<engine::Monster>();
        monster.SetKind(MonsterKinds[i]);
        // Seven in the upper row and six in the lower. Monster 0 stands at x 2.45, monster 6 at
        // 7.37, and monster 7 starts the lower row at 2.45 again.
        const Vector2 all{2.45f + float(i % 7) * 0.82f, GoblinRow + (i < 7 ? 0.85f : 0.0f)};
        // Monster 6 is the middle one of thirteen and stands at 0; the ends are at -7.56 and 7.56.
        const Vector2 one{(float(i) - 6) * 1.26f, OneMonsterRow};
        showcase.Beasts.push_back({monster, {all, 0.4f}, {one, 0.66f}});
    }

    auto& title = Element(scene, "Title", canvas);
    TopRow(title, 6, 40, 24, 24);
    Label(scene, title.GetTransform(), "Characters", 30, engine::TextAlignment::Left, Style::TitleGold).Bold = true;
    // The places as a battle shows them: its camera's height over the scene's ten units.
    auto& placesObject = scene.CreateObject("Places");
    const float scale = 5 / BattleSceneBuilder::CameraHalfHeight;
    placesObject.GetTransform().LocalScale = {scale, scale, 1};
    auto& places = placesObject.AddComponent<PlaceShowcase>();
    for (const auto& name : BattleBackgrounds::Names())
        if (auto* place = BattleBackgrounds::Build(scene, name, &placesObject.GetTransform()))
            places.Places.emplace_back(*place->GetComponent<ParallaxBackground>());
    // The listener holds a handle, not a reference, so a click after the showcase is gone does
    // nothing. The two buttons below work alike.
    CycleButton(scene, canvas, "Place", {-24 - 3 * ButtonStep, -6}, places.Label)
        .OnClick.AddListener([target = engine::Handle<PlaceShowcase>(places)] {
            if (auto* shown = target.Get()) shown->NextPlace();
        });
    CycleButton(scene, canvas, "Animation", {-24 - ButtonStep, -6}, showcase.AnimationLabel)
        .OnClick.AddListener([target = engine::Handle<CharacterShowcase>(showcase)] {
            if (auto* shown = target.Get()) shown->NextAnimation();
        });
    CycleButton(scene, canvas, "View", {-24, -6}, showcase.ViewLabel)
        .OnClick.AddListener([target = engine::Handle<CharacterShowcase>(showcase)] {
            if (auto* shown = target.Get()) shown->NextView();
        });
    // A local is enough: the text of this button never changes, so nobody needs its handle later.
    engine::Handle<engine::Text> itemsLabel;
    // The panel is built once, while the listener's capture is being made; a click merely flips
    // whether it is active.
    CycleButton(scene, canvas, "Items", {-24 - 2 * ButtonStep, -6}, itemsLabel)
        .OnClick.AddListener([panel = engine::Handle<engine::GameObject>(ItemsPanel(canvas))] {
            if (auto* shown = panel.Get()) shown->SetActive(!shown->ActiveSelf());
        });
}

}  // namespace thornvale
