#include "app/game/gallery/GalleryScene.h"

#include <cmath>
#include <memory>
#include <numbers>
#include <string>
#include <vector>

#include "app/game/gallery/ControlsSummary.h"
#include "app/game/gallery/FollowElement.h"
#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/HealthCycle.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcess.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/Shapes.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "game/common/FpsMonitor.h"
#include "game/common/FpsMonitorSwitch.h"
#include "game/common/TweenPanel.h"
#include "game/common/tweens/Rotation.h"
#include "game/common/tweens/ScaleSpring.h"
#include "game/common/tweens/Tween.h"
#include "game/interface/elements/ActionButton.h"
#include "game/interface/elements/PressButton.h"
#include "game/interface/elements/SimpleProgress.h"
#include "game/interface/elements/Status.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::Shape;
using engine::TextAlignment;
using engine::Transform;
using engine::Vector2;
using namespace gallery;
namespace colors = gallery::palette;

constexpr float Pi = std::numbers::pi_v<float>;
// Where the content of a section starts below its top edge, under the heading.
constexpr float ContentTop = 62;
// The world content of a section sits this far (world units) below the section's centre, clear of
// the heading.
constexpr float WorldDrop = 0.3f;

const engine::AnimationCurve EaseInOut({{0, 0, 0, 0}, {1, 1, 0, 0}});

// ---- Pictures, drawn once from vector shapes.

std::vector<Vector2> Star(int points, float outer, float inner, Vector2 centre = {}) {
    std::vector<Vector2> star;
    for (int i = 0; i < points * 2; ++i) {
        const float angle = Pi * (0.5f + float(i) / float(points));
        const float radius = i % 2 == 0 ? outer : inner;
        star.push_back({centre.x + radius * std::cos(angle), centre.y + radius * std::sin(angle)});
    }
    return star;
}

std::vector<Vector2> Ellipse(Vector2 centre, Vector2 radii) {
    std::vector<Vector2> points;
    engine::Shapes::AppendEllipse(points, centre, radii, engine::Shapes::SegmentsFor(std::max(radii.x, radii.y)));
    return points;
}

std::shared_ptr<const engine::Sprite> Coin() {
    return Picture("Coin", 48, 48, [](engine::DrawList& list) {
        engine::Shapes::Fill(list, Ellipse({24, 24}, {22, 22}), Color::FromBytes(200, 140, 30));
        engine::Shapes::Fill(list, Ellipse({24, 24}, {17, 17}), Color::FromBytes(250, 200, 70));
        engine::Shapes::Fill(list, Star(5, 10, 4.5f, {24, 24}), Color::FromBytes(255, 240, 170));
    });
}

std::shared_ptr<const engine::Sprite> Gem() {
    return Picture("Gem", 48, 48, [](engine::DrawList& list) {
        const std::vector<Vector2> outline{{12, 8}, {36, 8}, {46, 20}, {24, 44}, {2, 20}};
        engine::Shapes::Fill(list, outline, Color::FromBytes(60, 170, 240));
        const std::vector<Vector2> facet{{12, 8}, {36, 8}, {30, 20}, {18, 20}};
        engine::Shapes::Fill(list, facet, Color::FromBytes(170, 225, 255));
        engine::Shapes::Stroke(list, outline, true, 2, Color::FromBytes(20, 80, 140));
    });
}

// A fireball on a dark tile: the skill icon, coloured enough that its grey locked look shows.
std::shared_ptr<const engine::Sprite> SkillIcon() {
    return Picture("Skill", 128, 128, [](engine::DrawList& list) {
        std::vector<Vector2> tile;
        engine::Shapes::AppendRoundedRect(tile, {64, 64}, {124, 124}, 18, 6);
        engine::Shapes::Fill(list, tile, Color::FromBytes(60, 30, 40));
        const std::vector<Vector2> flame{{64, 14},  {84, 44}, {100, 40}, {98, 78},
                                         {64, 112}, {30, 78}, {28, 40},  {44, 44}};
        engine::Shapes::Fill(list, flame, Color::FromBytes(240, 90, 40));
        engine::Shapes::Fill(list, Ellipse({64, 80}, {24, 24}), Color::FromBytes(255, 170, 60));
        engine::Shapes::Fill(list, Ellipse({64, 86}, {12, 12}), Color::FromBytes(255, 240, 170));
        engine::Shapes::Stroke(list, tile, true, 3, Color::FromBytes(250, 200, 90));
    });
}

// A round bird looking right: what mirroring turns is plain to see.
std::shared_ptr<const engine::Sprite> Bird() {
    return Picture("Bird", 96, 72, [](engine::DrawList& list) {
        const std::vector<Vector2> tail{{6, 22}, {26, 34}, {8, 50}};
        engine::Shapes::Fill(list, tail, Color::FromBytes(60, 130, 200));
        engine::Shapes::Fill(list, Ellipse({44, 38}, {26, 24}), Color::FromBytes(90, 170, 235));
        engine::Shapes::Fill(list, Ellipse({40, 44}, {14, 9}), Color::FromBytes(60, 130, 200));
        const std::vector<Vector2> beak{{68, 30}, {90, 38}, {68, 44}};
        engine::Shapes::Fill(list, beak, Color::FromBytes(250, 190, 60));
        engine::Shapes::Fill(list, Ellipse({58, 30}, {6, 6}), Color{1, 1, 1, 1});
        engine::Shapes::Fill(list, Ellipse({60, 30}, {3, 3}), Color::FromBytes(20, 24, 34));
    });
}

std::shared_ptr<const engine::Sprite> Checkerboard() {
    return Picture("Checkerboard", 64, 64, [](engine::DrawList& list) {
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 4; ++x) {
                const float left = float(x) * 16, top = float(y) * 16;
                const std::vector<Vector2> cell{{left, top}, {left + 16, top}, {left + 16, top + 16}, {left, top + 16}};
                engine::Shapes::Fill(list, cell, (x + y) % 2 == 0 ? Color{1, 1, 1, 1} : Color{0.55f, 0.55f, 0.6f, 1});
            }
    });
}

// ---- Layout.

// A titled section of the screen: column 0..3, row 0 (top) or 1, spanning one or both rows, with
// its backdrop drawn in the world under it.
GameObject& Section(Scene& scene, Transform& canvas, const std::string& title, int column, int row, int rows = 1) {
    auto& section = Element(scene, title, canvas);
    auto& rect = *section.GetComponent<engine::RectTransform>();
    const float bottom = row == 1 || rows == 2 ? 0.01f : 0.465f;
    const float top = row == 0 ? 0.91f : 0.455f;
    rect.AnchorMin = {float(column) / 4, bottom};
    rect.AnchorMax = {float(column + 1) / 4, top};
    rect.SizeDelta = {-16, 0};

    auto& heading = Element(scene, "Heading", section.GetTransform());
    TopRow(heading, 12, 40);
    Label(scene, heading.GetTransform(), title, 28, TextAlignment::Left, colors::Heading).Bold = true;

    auto& backdrop = scene.CreateObject("Backdrop " + title);
    auto& shapes = backdrop.AddComponent<engine::ShapeRenderer>();
    shapes.Shapes.push_back(
        Shape::RoundedRect({}, {1, 1}, 0.14f, colors::Panel).WithOutline(colors::PanelEdge, 0.025f));
    shapes.SortingOrder = -100;
    auto& follow = backdrop.AddComponent<FollowElement>();
    follow.Element = rect;
    follow.Fit = true;
    return section;
}

// A root object of the world that keeps to the section's centre, WorldDrop below it.
GameObject& WorldStage(Scene& scene, GameObject& section, const std::string& name) {
    auto& stage = scene.CreateObject(name);
    auto& follow = stage.AddComponent<FollowElement>();
    follow.Element = *section.GetComponent<engine::RectTransform>();
    follow.Offset = {0, -WorldDrop};
    return stage;
}

// A caption under a world exhibit at `at` (world units from the stage's centre).
void Caption(Scene& scene, GameObject& section, const std::string& text, Vector2 at) {
    auto& caption = Element(scene, "Caption", section.GetTransform());
    Centred(caption, {at.x * 100, (at.y - WorldDrop) * 100}, {160, 30});
    Label(scene, caption.GetTransform(), text, 19, TextAlignment::Center, colors::Muted);
}

GameObject& Child(Scene& scene, GameObject& parent, const std::string& name, Vector2 position) {
    auto& object = scene.CreateObject(name, &parent.GetTransform());
    object.GetTransform().LocalPosition = {position.x, position.y, 0};
    return object;
}

engine::Button& MakeButton(Scene& scene, GameObject& object, const std::string& text, Color color) {
    Fill(object, color);
    auto& button = object.AddComponent<engine::Button>();
    Label(scene, object.GetTransform(), text, 26, TextAlignment::Center, Color{1, 1, 1, 1}).Bold = true;
    return button;
}

// A box with a checkmark and a label on its right; the whole row takes the tap.
engine::Toggle& MakeToggle(Scene& scene, GameObject& object, const std::string& text) {
    Fill(object, {1, 1, 1, 0});
    auto& box = Element(scene, "Box", object.GetTransform());
    auto& boxRect = *box.GetComponent<engine::RectTransform>();
    boxRect.SetAnchored({0, 0.5f}, {32, 32});
    boxRect.Pivot = {0, 0.5f};
    auto& boxImage = Fill(box, colors::PanelEdge);
    auto& mark = Element(scene, "Checkmark", box.GetTransform());
    mark.GetComponent<engine::RectTransform>()->Stretch(7, 7, 7, 7);
    auto& markImage = Fill(mark, colors::Heading);
    markImage.RaycastTarget = false;
    auto& caption = Element(scene, "Caption", object.GetTransform());
    caption.GetComponent<engine::RectTransform>()->Stretch(40, 0, 0, 0);
    Label(scene, caption.GetTransform(), text, 20);

    auto& toggle = object.AddComponent<engine::Toggle>();
    toggle.TargetGraphic = boxImage;
    toggle.Checkmark = markImage;
    return toggle;
}

// ---- Sections.

void BuildTitleBar(Scene& scene, Transform& canvas, engine::PostProcess& postProcess) {
    auto& bar = Element(scene, "Title bar", canvas);
    TopRow(bar, 14, 64, 24, 24);
    auto& titleArea = Element(scene, "Title", bar.GetTransform());
    Column(titleArea, 0, 0.46f);
    auto& title = Label(scene, titleArea.GetTransform(),
                        "Thornvale <color=#F0C45A>gallery</color> · <color=#8FD3FF>галерея</color>", 38);
    title.Bold = true;
    title.ShadowOffset = {2, -2};

    auto& post = Element(scene, "Post-processing", bar.GetTransform());
    Column(post, 0.46f, 0.72f);
    auto& toggle = MakeToggle(scene, post, "Post-processing");
    toggle.SetIsOnWithoutNotify(true);
    toggle.OnValueChanged.AddListener([pass = engine::Handle<engine::PostProcess>(postProcess)](bool on) {
        if (auto* effect = pass.Get()) effect->SetEnabled(on);
    });

    auto& rate = Element(scene, "Frame rate", bar.GetTransform());
    Column(rate, 0.72f, 1);
    Label(scene, rate.GetTransform(), "F · frame rate", 22, TextAlignment::Left, colors::Muted);
    auto& monitorObject = scene.CreateObject("Fps", &rate.GetTransform());
    auto& monitorText = Label(scene, monitorObject.GetTransform(), "", 26, TextAlignment::Right);
    monitorText.Bold = true;
    auto& monitor = monitorObject.AddComponent<FpsMonitor>();
    monitor.Text = monitorText;
    // The monitor hides its own object when it starts; the switch sits on the part that stays shown.
    rate.AddComponent<FpsMonitorSwitch>().Monitor = monitorObject;
}

void BuildControls(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Controls", 0, 0);
    auto& summaryRow = Element(scene, "Summary", section.GetTransform());
    TopRow(summaryRow, ContentTop + 286, 56);
    auto& summary = summaryRow.AddComponent<ControlsSummary>();
    summary.Text = Label(scene, summaryRow.GetTransform(), "", 21, TextAlignment::TopLeft, colors::Muted);
    const engine::Handle<ControlsSummary> report(summary);

    auto& buttons = Element(scene, "Buttons", section.GetTransform());
    TopRow(buttons, ContentTop, engine::Selectable::ThumbSize);
    auto& tap = Element(scene, "Tap me", buttons.GetTransform());
    Column(tap, 0, 0.5f);
    MakeButton(scene, tap, "Tap me", colors::Accent).OnClick.AddListener([report] {
        if (auto* line = report.Get()) {
            ++line->Taps;
            line->Refresh();
        }
    });
    auto& disabled = Element(scene, "Disabled", buttons.GetTransform());
    Column(disabled, 0.5f, 1);
    MakeButton(scene, disabled, "Disabled", colors::Accent).SetInteractable(false);

    auto& weapons = Element(scene, "Weapons", section.GetTransform());
    TopRow(weapons, ContentTop + 108, 64);
    auto& group = weapons.AddComponent<engine::ToggleGroup>();
    const char* names[] = {"Sword", "Bow", "Staff"};
    // The short name gets the narrow column.
    const float edges[] = {0, 0.36f, 0.64f, 1};
    for (int i = 0; i < 3; ++i) {
        auto& cell = Element(scene, names[i], weapons.GetTransform());
        Column(cell, edges[i], edges[i + 1]);
        auto& toggle = MakeToggle(scene, cell, names[i]);
        toggle.SetIsOnWithoutNotify(i == 0);
        toggle.SetGroup(&group);
        toggle.OnValueChanged.AddListener([report, name = std::string(names[i])](bool on) {
            auto* line = report.Get();
            if (!on || !line) return;
            line->Weapon = name;
            line->Refresh();
        });
    }

    auto& volume = Element(scene, "Volume", section.GetTransform());
    TopRow(volume, ContentTop + 196, 64);
    auto& caption = Element(scene, "Caption", volume.GetTransform());
    Column(caption, 0, 0.3f);
    Label(scene, caption.GetTransform(), "Volume", 22);
    auto& sliderObject = Element(scene, "Slider", volume.GetTransform());
    Column(sliderObject, 0.3f, 0.84f, 28);
    Fill(sliderObject, {1, 1, 1, 0});
    auto& track = Element(scene, "Track", sliderObject.GetTransform());
    auto& trackRect = *track.GetComponent<engine::RectTransform>();
    trackRect.AnchorMin = {0, 0.5f};
    trackRect.AnchorMax = {1, 0.5f};
    trackRect.SizeDelta = {0, 12};
    Fill(track, colors::PanelEdge).RaycastTarget = false;
    auto& fill = Element(scene, "Fill", track.GetTransform());
    fill.GetComponent<engine::RectTransform>()->SizeDelta = {0, 0};
    Fill(fill, colors::Heading).RaycastTarget = false;
    auto& handle = Element(scene, "Handle", sliderObject.GetTransform());
    handle.GetComponent<engine::RectTransform>()->SizeDelta = {26, -20};
    auto& handleImage = Fill(handle, colors::Ink);
    handleImage.RaycastTarget = false;
    auto& valueCell = Element(scene, "Value", volume.GetTransform());
    Column(valueCell, 0.84f, 1);
    auto& value = Label(scene, valueCell.GetTransform(), "5", 26, TextAlignment::Right);
    value.Bold = true;

    auto& slider = sliderObject.AddComponent<engine::Slider>();
    slider.MaxValue = 10;
    slider.WholeNumbers = true;
    slider.FillRect = *fill.GetComponent<engine::RectTransform>();
    slider.HandleRect = *handle.GetComponent<engine::RectTransform>();
    slider.TargetGraphic = handleImage;
    slider.SetValueWithoutNotify(5);
    slider.OnValueChanged.AddListener([report, label = engine::Handle<engine::Text>(value)](float level) {
        const int whole = int(std::lround(level));
        if (auto* text = label.Get()) text->SetText(std::to_string(whole));
        if (auto* line = report.Get()) {
            line->Volume = whole;
            line->Refresh();
        }
    });
}

void BuildLists(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Lists and groups", 0, 1);
    auto& body = Element(scene, "Body", section.GetTransform());
    TopRow(body, ContentTop, 445 - ContentTop - Pad);

    auto& viewport = Element(scene, "Scroll list", body.GetTransform());
    Column(viewport, 0, 0.52f, 16);
    Fill(viewport, colors::Inset);
    auto& list = viewport.AddComponent<engine::ScrollList>();
    auto& content = Element(scene, "Content", viewport.GetTransform());
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    constexpr int Rows = 40;
    constexpr float RowHeight = 44;
    contentRect.AnchorMin = {0, 1};
    contentRect.AnchorMax = {1, 1};
    contentRect.Pivot = {0.5f, 1};
    contentRect.SizeDelta = {0, Rows * RowHeight};
    list.Content = contentRect;
    for (int i = 0; i < Rows; ++i) {
        auto& row = Element(scene, "Row " + std::to_string(i + 1), content.GetTransform());
        TopRow(row, float(i) * RowHeight, RowHeight, 0, 0);
        Fill(row, i % 2 == 0 ? colors::Panel : colors::Inset).RaycastTarget = false;
        auto& inset = Element(scene, "Inset", row.GetTransform());
        inset.GetComponent<engine::RectTransform>()->Stretch(14, 10, 0, 0);
        Label(scene, inset.GetTransform(),
              "Row " + std::to_string(i + 1) + (i % 5 == 4 ? " <color=#F0C45A>★</color>" : ""), 22);
    }

    auto& side = Element(scene, "Side", body.GetTransform());
    Column(side, 0.52f, 1, 16);
    auto& grid = Element(scene, "Grid", side.GetTransform());
    auto& gridRect = *grid.GetComponent<engine::RectTransform>();
    gridRect.SetAnchored({0.5f, 1}, {3 * 40 + 2 * 6, 3 * 40 + 2 * 6});
    gridRect.Pivot = {0.5f, 1};
    auto& layout = grid.AddComponent<engine::GridLayout>();
    layout.CellSize = {40, 40};
    layout.Spacing = {6, 6};
    layout.Constraint = engine::GridConstraint::FixedColumnCount;
    layout.ConstraintCount = 3;
    for (int i = 0; i < 9; ++i) {
        auto& cell = Element(scene, "Cell", grid.GetTransform());
        const float hue = float(i) / 9;
        Fill(cell, Color{0.45f + 0.45f * std::cos(2 * Pi * hue), 0.45f + 0.45f * std::cos(2 * Pi * (hue - 1.0f / 3)),
                         0.45f + 0.45f * std::cos(2 * Pi * (hue - 2.0f / 3)), 1})
            .RaycastTarget = false;
    }
    auto& gridCaption = Element(scene, "Grid caption", side.GetTransform());
    TopRow(gridCaption, 134, 30, 0, 0);
    Label(scene, gridCaption.GetTransform(), "grid 3 × 3", 19, TextAlignment::Center, colors::Muted);

    auto& fading = Element(scene, "Fading group", side.GetTransform());
    TopRow(fading, 184, 120, 0, 0);
    auto& group = fading.AddComponent<engine::CanvasGroup>();
    Fill(fading, colors::Accent).RaycastTarget = false;
    auto& fadingLabel =
        Label(scene, fading.GetTransform(), "Canvas\ngroup", 24, TextAlignment::Center, Color{1, 1, 1, 1});
    fadingLabel.Bold = true;
    PingPong([target = engine::Handle<engine::CanvasGroup>(group)](bool forward) -> TweenComponent* {
        auto* fader = target.Get();
        if (!fader) return nullptr;
        auto& tween = Tween::Alpha(*fader, forward ? 1.0f : 0.15f, forward ? 0.15f : 1.0f, 1.2f);
        tween.AnimationCurve = EaseInOut;
        return &tween;
    });
    auto& fadingCaption = Element(scene, "Fading caption", side.GetTransform());
    TopRow(fadingCaption, 310, 30, 0, 0);
    Label(scene, fadingCaption.GetTransform(), "alpha 1 ↔ 0.15", 17, TextAlignment::Center, colors::Muted);
}

void BuildText(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Text", 1, 0, 2);
    auto row = [&](float top, float height) -> GameObject& {
        auto& object = Element(scene, "Row", section.GetTransform());
        TopRow(object, top, height);
        return object;
    };
    auto column = [&](GameObject& parent, float from, float to) -> Transform& {
        auto& object = Element(scene, "Cell", parent.GetTransform());
        Column(object, from, to);
        return object.GetTransform();
    };
    auto boxed = [&](GameObject& parent) -> Transform& {
        Fill(parent, colors::Inset).RaycastTarget = false;
        auto& inner = Element(scene, "Inner", parent.GetTransform());
        inner.GetComponent<engine::RectTransform>()->Stretch(12, 12, 8, 8);
        return inner.GetTransform();
    };

    auto& sizes = row(ContentTop, 50);
    Label(scene, column(sizes, 0, 0.27f), "18 px", 18, TextAlignment::BottomLeft);
    Label(scene, column(sizes, 0.27f, 0.6f), "26 px", 26, TextAlignment::BottomLeft);
    Label(scene, column(sizes, 0.6f, 1), "38 px", 38, TextAlignment::BottomLeft);

    auto& weights = row(ContentTop + 60, 40);
    Label(scene, column(weights, 0, 0.5f), "Regular", 26);
    Label(scene, column(weights, 0.5f, 1), "Bold", 26).Bold = true;

    const struct {
        const char* Text;
        TextAlignment Alignment;
    } alignments[] = {
        {"Left", TextAlignment::Left}, {"Centre", TextAlignment::Center}, {"Right", TextAlignment::Right}};
    for (int i = 0; i < 3; ++i) {
        auto& strip = row(ContentTop + 110 + 44 * float(i), 38);
        Label(scene, boxed(strip), alignments[i].Text, 22, alignments[i].Alignment);
    }

    auto& wrapping = row(ContentTop + 248, 118);
    Label(scene, boxed(wrapping), "Long lines wrap inside their box, word by word, whatever the width of the window.",
          21, TextAlignment::TopLeft);

    auto& effects = row(ContentTop + 378, 56);
    auto& outlined = Label(scene, column(effects, 0, 0.5f), "Outline", 34, TextAlignment::Left);
    outlined.Bold = true;
    outlined.OutlineWidth = 3;
    outlined.OutlineColor = Color::FromBytes(40, 90, 170);
    auto& shadowed = Label(scene, column(effects, 0.5f, 1), "Shadow", 34, TextAlignment::Left);
    shadowed.Bold = true;
    shadowed.ShadowOffset = {3, -3};
    shadowed.ShadowColor = {0, 0, 0, 0.85f};

    Label(scene, row(ContentTop + 446, 40).GetTransform(),
          "<color=red>red</color>, <color=lime>lime</color> and <color=#4FC3F7>#4FC3F7</color>", 24);
    Label(scene, row(ContentTop + 492, 64).GetTransform(),
          "<color=yellow>outer <color=#FF6E91>inner <color=cyan>deepest</color> inner</color> outer</color>", 22,
          TextAlignment::TopLeft);
    auto& sprites =
        Label(scene, row(ContentTop + 562, 44).GetTransform(), "Gold <sprite=0> 120 · Gems <sprite=1> 7", 24);
    sprites.InlineSprites = {Coin(), Gem()};
    Label(scene, row(ContentTop + 618, 90).GetTransform(),
          "Кириллица: съешь же ещё этих мягких французских булок, да выпей чаю.", 22, TextAlignment::TopLeft);
    Label(scene, row(ContentTop + 730, 60).GetTransform(), "Each label is rasterised once and cached.", 18,
          TextAlignment::TopLeft, colors::Muted);
}

void BuildShapes(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Shapes", 2, 0);
    auto& stage = WorldStage(scene, section, "Shapes");
    const Color outline = Color::FromBytes(20, 24, 34);

    auto& top = Child(scene, stage, "Filled", {}).AddComponent<engine::ShapeRenderer>();
    top.Shapes.push_back(Shape::Circle({-1.05f, 0.8f}, 0.4f, colors::Warm).WithOutline({1, 1, 1, 1}, 0.04f));
    top.Shapes.push_back(Shape::Ellipse({0, 0.8f}, {1.0f, 0.6f}, colors::Accent));
    top.Shapes.push_back(
        Shape::RoundedRect({1.05f, 0.8f}, {0.9f, 0.66f}, 0.18f, colors::Heading).WithOutline(outline, 0.04f));

    auto& star = Child(scene, stage, "Star", {-1.05f, -0.75f});
    star.AddComponent<engine::ShapeRenderer>().Shapes.push_back(
        Shape::Polygon(Star(5, 0.46f, 0.2f), Color::FromBytes(250, 226, 110))
            .WithOutline(Color::FromBytes(160, 100, 20), 0.035f));
    star.AddComponent<thornvale::Rotation>().Speed = 45;

    auto& lines = Child(scene, stage, "Lines", {}).AddComponent<engine::ShapeRenderer>();
    std::vector<Vector2> wave{{-0.45f, -0.95f}};
    engine::Shapes::AppendCubic(wave, {-0.15f, -0.1f}, {0.15f, -1.4f}, {0.45f, -0.55f}, 24);
    lines.Shapes.push_back(Shape::Path(wave, colors::Ink, 0.06f));
    lines.Shapes.push_back(Shape::Circle({1.05f, -0.75f}, 0.4f, {}).WithoutFill().WithOutline(colors::Accent, 0.05f));
    lines.Shapes.push_back(Shape::Polygon({{1.05f, -0.5f}, {1.3f, -0.95f}, {0.8f, -0.95f}}, {})
                               .WithoutFill()
                               .WithOutline(colors::Heading, 0.035f));

    const struct {
        const char* Text;
        Vector2 At;
    } captions[] = {{"circle", {-1.05f, 0.2f}},   {"ellipse", {0, 0.2f}}, {"rounded rect", {1.05f, 0.2f}},
                    {"polygon", {-1.05f, -1.4f}}, {"path", {0, -1.4f}},   {"outlines", {1.05f, -1.4f}}};
    for (const auto& caption : captions) Caption(scene, section, caption.Text, caption.At);
}

void BuildSprites(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Sprites and FX", 3, 0);
    auto& stage = WorldStage(scene, section, "Sprites");

    const auto bird = Bird();
    const struct {
        const char* Caption;
        float X;
        float ScaleX;
        Color Tint;
    } birds[] = {{"normal", -1.05f, 1, {1, 1, 1, 1}},
                 {"mirrored", 0, -1, {1, 1, 1, 1}},
                 {"tinted", 1.05f, 1, Color{1, 0.5f, 0.55f, 0.85f}}};
    for (const auto& look : birds) {
        auto& object = Child(scene, stage, look.Caption, {look.X, 0.75f});
        object.GetTransform().LocalScale = {look.ScaleX, 1, 1};
        auto& renderer = object.AddComponent<engine::SpriteRenderer>();
        renderer.Image = bird;
        renderer.Color = look.Tint;
        Caption(scene, section, look.Caption, {look.X, 0.2f});
    }

    const auto checker = Checkerboard();
    const struct {
        Vector2 At;
        int Order;
        Color Tint;
    } cards[] = {
        {{-1.4f, -0.6f}, 2, colors::Warm}, {{-1.05f, -0.75f}, 0, colors::Accent}, {{-0.7f, -0.9f}, 1, colors::Heading}};
    for (const auto& card : cards) {
        auto& renderer = Child(scene, stage, "Card", card.At).AddComponent<engine::SpriteRenderer>();
        renderer.Image = checker;
        renderer.Color = card.Tint;
        renderer.SortingOrder = card.Order;
    }
    Caption(scene, section, "sorting 2 · 0 · 1", {-1.05f, -1.45f});

    auto& fountain = Child(scene, stage, "Particles", {0.95f, -1.15f}).AddComponent<engine::ParticleSystem>();
    fountain.Rate = 40;
    fountain.Lifetime = 1.1f;
    fountain.Speed = 1.5f;
    fountain.SpreadDegrees = 50;
    fountain.Gravity = {0, -1.2f};
    fountain.StartSize = 0.16f;
    fountain.EndSize = 0.04f;
    fountain.StartColor = Color::FromBytes(255, 200, 90);
    fountain.EndColor = Color{1, 0.3f, 0.15f, 0};
    fountain.MaxParticles = 80;
    Caption(scene, section, "particles", {0.95f, -1.45f});
}

// The "Panel" button is returned: the panel it slides is made last, to lie over everything.
engine::Button& BuildTweens(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Tweens", 2, 1);
    // A caption on the left, and the thing that moves in a track on the right.
    auto demo = [&](int index, const char* caption) -> GameObject& {
        auto& row = Element(scene, caption, section.GetTransform());
        TopRow(row, ContentTop + 52 * float(index), 44);
        auto& text = Element(scene, "Caption", row.GetTransform());
        Column(text, 0, 0.36f);
        Label(scene, text.GetTransform(), caption, 22);
        auto& track = Element(scene, "Track", row.GetTransform());
        Column(track, 0.36f, 1);
        Fill(track, colors::Inset).RaycastTarget = false;
        return track;
    };
    auto square = [&](GameObject& track, Vector2 at, float size, Color color) -> engine::Image& {
        auto& object = Element(scene, "Square", track.GetTransform());
        Centred(object, at, {size, size});
        auto& image = Fill(object, color);
        image.RaycastTarget = false;
        return image;
    };
    auto loop = [](auto start) {
        PingPong([start](bool forward) -> TweenComponent* {
            TweenComponent* tween = start(forward);
            if (tween) tween->AnimationCurve = EaseInOut;
            return tween;
        });
    };

    auto& moving = square(demo(0, "Position"), {-70, 0}, 30, colors::Ink);
    loop([target = engine::Handle<engine::Image>(moving)](bool forward) -> TweenComponent* {
        auto* image = target.Get();
        if (!image) return nullptr;
        return &Tween::Position(image->GetTransform(), {forward ? 70.0f : -70.0f, 0, 0}, 1.2f);
    });
    auto& growing = square(demo(1, "Scale"), {}, 26, colors::Stamina);
    loop([target = engine::Handle<engine::Image>(growing)](bool forward) -> TweenComponent* {
        auto* image = target.Get();
        if (!image) return nullptr;
        return &Tween::Scale(image->GetTransform(), forward ? 0.6f : 1.4f, forward ? 1.4f : 0.6f, 0.8f);
    });
    auto& tinted = square(demo(2, "Colour"), {}, 30, colors::Accent);
    loop([target = engine::Handle<engine::Image>(tinted)](bool forward) -> TweenComponent* {
        auto* image = target.Get();
        if (!image) return nullptr;
        return &Tween::Color(*image, forward ? colors::Warm : colors::Accent, 1.0f);
    });
    auto& fading = square(demo(3, "Alpha"), {}, 30, colors::Heading);
    loop([target = engine::Handle<engine::Image>(fading)](bool forward) -> TweenComponent* {
        auto* image = target.Get();
        if (!image) return nullptr;
        return &Tween::Alpha(*image, forward ? 0.1f : 1.0f, 0.9f);
    });
    auto& fills = demo(4, "Fill");
    auto& dial = square(fills, {-60, 0}, 32, colors::Warm);
    dial.Fill = engine::FillMethod::Radial360;
    auto& bar = square(fills, {30, 0}, 16, colors::Stamina);
    bar.GetGameObject().GetComponent<engine::RectTransform>()->SizeDelta = {100, 16};
    bar.Fill = engine::FillMethod::Horizontal;
    for (auto* image : {&dial, &bar})
        loop([target = engine::Handle<engine::Image>(*image)](bool forward) -> TweenComponent* {
            auto* filled = target.Get();
            if (!filled) return nullptr;
            return &Tween::FillAmount(*filled, forward ? 0.0f : 1.0f, forward ? 1.0f : 0.0f, 1.5f);
        });

    auto& buttons = Element(scene, "Buttons", section.GetTransform());
    TopRow(buttons, ContentTop + 52 * 5 + 6, 80);
    auto& spring = Element(scene, "Spring", buttons.GetTransform());
    Column(spring, 0, 0.5f);
    MakeButton(scene, spring, "Spring", colors::Accent)
        .OnClick.AddListener([target = engine::Handle<GameObject>(spring)] {
            if (auto* object = target.Get()) ScaleSpring::Begin(*object, 1, 1.2f, 24, 1.5f);
        });
    auto& slide = Element(scene, "Panel", buttons.GetTransform());
    Column(slide, 0.5f, 1);
    return MakeButton(scene, slide, "Panel", colors::Accent);
}

void BuildHud(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Battle HUD", 3, 1);

    auto& block = Element(scene, "Status", section.GetTransform());
    TopRow(block, ContentTop, 120);
    auto& status = block.AddComponent<Status>();
    auto& badge = Element(scene, "Level", block.GetTransform());
    auto& badgeRect = *badge.GetComponent<engine::RectTransform>();
    badgeRect.SetAnchored({0, 1}, {72, 72});
    badgeRect.Pivot = {0, 1};
    Fill(badge, colors::Accent).RaycastTarget = false;
    auto& level = Label(scene, badge.GetTransform(), "12", 32, TextAlignment::Center, Color{1, 1, 1, 1});
    level.Bold = true;
    status.Level = level;
    auto& name = Element(scene, "Name", block.GetTransform());
    TopRow(name, 0, 34, 86, 0);
    Label(scene, name.GetTransform(), "Hero · <color=#8FA0BF>Герой</color>", 24).Bold = true;

    auto bar = [&](const char* barName, float top, float height, Color color) -> SimpleProgress& {
        auto& back = Element(scene, barName, block.GetTransform());
        TopRow(back, top, height, 86, 0);
        Fill(back, colors::Inset).RaycastTarget = false;
        auto& fill = Element(scene, "Fill", back.GetTransform());
        auto& fillRect = *fill.GetComponent<engine::RectTransform>();
        fillRect.AnchorMin = {0, 0};
        fillRect.AnchorMax = {0, 1};
        fillRect.Pivot = {0, 0.5f};
        fillRect.SizeDelta = {0, 0};
        Fill(fill, color).RaycastTarget = false;
        auto& progress = back.AddComponent<SimpleProgress>();
        progress.Progress = *back.GetComponent<engine::RectTransform>();
        progress.Fill = fillRect;
        progress.SetDuration = 0.5f;
        progress.SetAnimationCurve = EaseInOut;
        return progress;
    };
    auto& health = bar("Health bar", 42, 30, colors::Health);
    status.Hp = health;
    auto& healthText = Label(scene, health.GetTransform(), "100 / 100", 20, TextAlignment::Center, Color{1, 1, 1, 1});
    healthText.Bold = true;
    healthText.OutlineWidth = 2;
    status.Health = healthText;
    status.Stamina = bar("Stamina bar", 80, 14, colors::Stamina);
    auto& cycle = block.AddComponent<HealthCycle>();
    cycle.Status = status;

    auto& skillRow = Element(scene, "Skill", section.GetTransform());
    TopRow(skillRow, ContentTop + 140, 120);
    auto& skillCell = Element(scene, "Button cell", skillRow.GetTransform());
    Column(skillCell, 0, 0.38f);
    auto& skill = Element(scene, "Skill button", skillCell.GetTransform());
    auto& skillRect = Centred(skill, {}, {116, 116});
    skillRect.AnchorMin = skillRect.AnchorMax = {0, 0.5f};
    skillRect.Pivot = {0, 0.5f};
    Fill(skill, colors::Inset);
    auto& press = skill.AddComponent<PressButton>();
    auto& icon = Element(scene, "Icon", skill.GetTransform());
    icon.GetComponent<engine::RectTransform>()->Stretch(6, 6, 6, 6);
    auto& iconImage = Fill(icon, colors::Warm);
    iconImage.Sprite = SkillIcon();
    iconImage.RaycastTarget = false;
    auto& dial = Element(scene, "Cooldown", skill.GetTransform());
    dial.GetComponent<engine::RectTransform>()->Stretch(6, 6, 6, 6);
    auto& dialImage = Fill(dial, {0, 0, 0, 0.6f});
    dialImage.Fill = engine::FillMethod::Radial360;
    dialImage.FillAmount = 0;
    dialImage.RaycastTarget = false;

    auto& info = Element(scene, "Info", skillRow.GetTransform());
    Column(info, 0.38f, 1);
    auto& infoText = Element(scene, "Text", info.GetTransform());
    TopRow(infoText, 16, 34, 0, 0);
    Label(scene, infoText.GetTransform(), "Cooldown 3 s", 22, TextAlignment::TopLeft).Bold = true;
    auto& charge = Element(scene, "Charge", info.GetTransform());
    TopRow(charge, 62, 24, 0, 0);
    Fill(charge, colors::Inset).RaycastTarget = false;
    auto& chargeFill = Element(scene, "Fill", charge.GetTransform());
    auto& chargeRect = *chargeFill.GetComponent<engine::RectTransform>();
    chargeRect.AnchorMin = {0, 0};
    chargeRect.AnchorMax = {0, 1};
    chargeRect.Pivot = {0, 0.5f};
    chargeRect.SizeDelta = {0, 0};
    Fill(chargeFill, colors::Heading).RaycastTarget = false;
    auto& progress = charge.AddComponent<SimpleProgress>();
    progress.Progress = *charge.GetComponent<engine::RectTransform>();
    progress.Fill = chargeRect;
    progress.SetAnimationCurve = EaseInOut;

    auto& button = skill.AddComponent<ActionButton>();
    button.Icon = iconImage;
    button.Progress = dialImage;
    button.PressButton = press;
    auto charged = std::make_shared<int>(4);
    button.Initialize(
        [bar = engine::Handle<SimpleProgress>(progress), charged] {
            *charged = *charged % 4 + 1;
            if (auto* chargeBar = bar.Get()) chargeBar->Set(float(*charged) / 4);
            return true;
        },
        3);

    auto& note = Element(scene, "Note", section.GetTransform());
    TopRow(note, ContentTop + 278, 90);
    Label(scene, note.GetTransform(),
          "Tap the skill: it greys and cools down, and each use fills a quarter of the bar.", 19, TextAlignment::TopLeft, colors::Muted);
}

// A card that slides in from the right on the real-time clock, fading in as it comes.
TweenPanel& BuildSlidingPanel(Scene& scene, Transform& canvas) {
    auto& panel = Element(scene, "Sliding panel", canvas);
    Centred(panel, {0, -60}, {600, 250});
    Fill(panel, colors::Heading);
    panel.AddComponent<engine::CanvasGroup>();
    auto& inner = Element(scene, "Inner", panel.GetTransform());
    inner.GetComponent<engine::RectTransform>()->Stretch(4, 4, 4, 4);
    Fill(inner, colors::Panel).RaycastTarget = false;
    auto& heading = Element(scene, "Heading", inner.GetTransform());
    TopRow(heading, 18, 40, 24, 24);
    Label(scene, heading.GetTransform(), "A sliding panel", 30, TextAlignment::Left, colors::Heading).Bold = true;
    auto& text = Element(scene, "Text", inner.GetTransform());
    TopRow(text, 66, 80, 24, 24);
    Label(scene, text.GetTransform(), "It slides in and out on the real-time clock and fades with its canvas group.",
          22, TextAlignment::TopLeft);
    auto& close = Element(scene, "Close", inner.GetTransform());
    auto& closeRect = *close.GetComponent<engine::RectTransform>();
    closeRect.SetAnchored({1, 0}, {180, engine::Selectable::ThumbSize});
    closeRect.Pivot = {1, 0};
    close.GetTransform().LocalPosition = {-20, 16, 0};

    auto& tween = panel.AddComponent<TweenPanel>();
    tween.TweenDirection = TweenDirection::Right;
    tween.DefaultTimeout = 0.45f;
    tween.AnimationCurve = EaseInOut;
    tween.Transparency = true;
    MakeButton(scene, close, "Close", colors::Accent).OnClick.AddListener([target = engine::Handle<TweenPanel>(tween)] {
        if (auto* sliding = target.Get()) sliding->Hide();
    });
    // Hidden until the button asks for it.
    panel.SetActive(false);
    return tween;
}

}  // namespace

void BuildGallery(Scene& scene) {
    auto& cameraObject = scene.CreateObject("Main Camera");
    cameraObject.AddComponent<engine::Camera>().BackgroundColor = colors::Background;
    auto& postProcess = cameraObject.AddComponent<engine::PostProcess>();

    auto& canvasObject = scene.CreateObject("Canvas");
    canvasObject.AddComponent<engine::Canvas>();
    auto& canvas = canvasObject.GetTransform();

    BuildTitleBar(scene, canvas, postProcess);
    BuildControls(scene, canvas);
    BuildLists(scene, canvas);
    BuildText(scene, canvas);
    BuildShapes(scene, canvas);
    BuildSprites(scene, canvas);
    auto& panelButton = BuildTweens(scene, canvas);
    BuildHud(scene, canvas);
    auto& panel = BuildSlidingPanel(scene, canvas);
    panelButton.OnClick.AddListener([target = engine::Handle<TweenPanel>(panel)] {
        auto* sliding = target.Get();
        if (!sliding) return;
        if (sliding->State == TweenPanelState::Opened || sliding->State == TweenPanelState::Opening)
            sliding->Hide();
        else
            sliding->Show();
    });
}

}  // namespace thornvale
