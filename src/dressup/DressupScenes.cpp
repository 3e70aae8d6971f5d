/*
 * Builds the editor scene object by object in code and registers both scenes of the mode.
 * BuildPinafold lays down the shared parts first, then the character stage, the editor, the
 * toolbar and the editor panel, and last the remaining screens. The builders pass references to
 * each other while building; what must last is kept as handles in the editor, the stage or the
 * listeners. The order matters: the panel's listeners need the stage and the editor, and
 * BuildScreens looks up the toolbar's and the panel's buttons by name under the canvas.
 */
#include "dressup/DressupScenes.h"

#include "dressup/Catalogue.h"
#include "dressup/CharacterView.h"
#include "dressup/Constructor.h"
#include "dressup/DressupDialog.h"
#include "dressup/DressupProfile.h"
#include "dressup/DressupSounds.h"
#include "dressup/DressupStyle.h"
#include "dressup/Editor.h"
#include "dressup/ItemCell.h"
#include "dressup/ShapePainter.h"
#include "dressup/Themes.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderDevice.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/StackLayout.h"
#include "game/common/TweenPanel.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale::dressup {
namespace {

using engine::Vector2;

constexpr float ToolbarHeight = 120;
constexpr float PanelHeight = 370;
constexpr float TabWidth = 112;
constexpr float TabHeight = 64;
constexpr Vector2 ToolButton{172, DressupStyle::ButtonHeight};
// Toolbar and direction captions: long Russian words fit a button on a 4:3 screen.
constexpr int ToolTextSize = 24;
// Above the main canvas, which BuildCommon makes with order 0, so the message box covers the
// screens.
constexpr int DialogOrder = 100;

// A strip across the parent's full width, hung from its top edge: the anchors span the width, so a
// SizeDelta.x of 0 adds nothing to it, and the pivot at the top makes the height grow downwards.
engine::GameObject& TopStrip(engine::Transform& parent, const std::string& name, float height) {
    auto& object = Style::Fill(parent, name);
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.AnchorMin = {0, 1};
    rect.AnchorMax = {1, 1};
    rect.Pivot = {0.5f, 1};
    rect.SizeDelta = {0, height};
    return object;
}

engine::GameObject& BottomStrip(engine::Transform& parent, const std::string& name, float height) {
    auto& object = Style::Fill(parent, name);
    auto& rect = *object.GetComponent<engine::RectTransform>();
    rect.AnchorMin = {0, 0};
    rect.AnchorMax = {1, 0};
    rect.Pivot = {0.5f, 0};
    rect.SizeDelta = {0, height};
    return object;
}

// Connects a button to an editor action and returns the button. The editor is looked up at the
// time of the press, so the listener holds no reference to it and a press without an editor does
// nothing.
template <class F>
engine::Button& Bound(engine::Button& button, F action) {
    button.OnClick.AddListener([action] {
        if (Editor::Instance) action(*Editor::Instance);
    });
    return button;
}

// The coin that "<sprite=0>" stands for in prices; none without a device to hold its texture.
std::shared_ptr<const engine::Sprite> CoinSprite() {
    if (!engine::RenderDevice::Current) return nullptr;
    constexpr int Size = 40;
    engine::Bitmap pixels(Size, Size);
    // The scale is 100 pixels to a unit: 40 / 2 / 100 = 0.2 units, so the outer circle just
    // touches the bitmap's edges around its centre (20, 20), and the inner one of 0.156 units
    // leaves a rim of 4.4 pixels.
    const float radius = Size / 2.0f / 100;
    ShapePainter::Paint(pixels,
                        {engine::Shape::Circle({0, 0}, radius, engine::Color::FromBytes(180, 120, 20)),
                         engine::Shape::Circle({0, 0}, radius * 0.78f, engine::Color::FromBytes(255, 200, 60))},
                        {Size / 2.0f, Size / 2.0f}, 100);
    auto sprite = std::make_shared<engine::Sprite>();
    sprite->Name = "Coin";
    sprite->Source = engine::RenderDevice::Current->CreateTexture(pixels);
    sprite->Area = {0, 0, Size, Size};
    return sprite;
}

// Builds the message box on its own canvas. The child must be named "Panel", the name by which
// DressupScreen finds what to show and hide; the dimming image and the box belong to it and so
// come and go with it.
void BuildDialog(engine::Scene& scene) {
    auto& canvas = Style::Canvas(scene, "Dialog Canvas", DialogOrder);
    auto& root = Style::Fill(canvas.GetTransform(), "Dialog");
    auto& dialog = root.AddComponent<DressupDialog>();
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    Style::PopIn(panel);
    auto& dim = panel.AddComponent<engine::Image>();
    dim.Color = {0, 0, 0, 0.5f};
    auto& box = DressupStyle::Panel(panel.GetTransform(), "Box", {0.5f, 0.5f}, {860, 520});
    dialog.Title =
        DressupStyle::Label(box.GetTransform(), "Title", "", DressupStyle::HeadingSize, {0.5f, 0.86f}, {780, 80});
    dialog.Title->Bold = true;
    dialog.MessageText =
        DressupStyle::Label(box.GetTransform(), "Message", "", DressupStyle::BodySize, {0.5f, 0.55f}, {780, 220});
    dialog.MessageText->InlineSprites = {CoinSprite()};
    // The listeners keep a handle, so a press after the dialog is gone finds null and does
    // nothing.
    const engine::Handle<DressupDialog> self(dialog);
    auto& cancel = DressupStyle::Button(box.GetTransform(), "CancelButton", "Common.Cancel", {0.3f, 0.15f}, {280, 96});
    auto& confirm =
        DressupStyle::Button(box.GetTransform(), "ConfirmButton", "Common.Ok", {0.7f, 0.15f}, {280, 96}, true);
    cancel.OnClick.AddListener([self] {
        if (auto* d = self.Get()) d->Answer(false);
    });
    confirm.OnClick.AddListener([self] {
        if (auto* d = self.Get()) d->Answer(true);
    });
    dialog.CancelButton = cancel;
    dialog.ConfirmButton = confirm;
}

// Builds the character as four views under one group. The index order left, right, up, down is the
// one in which the stage keeps its views.
CharacterStage& BuildStage(engine::Scene& scene) {
    auto& root = scene.CreateObject("Character");
    auto& stage = root.AddComponent<CharacterStage>();
    auto& group = scene.CreateObject("Group", &root.GetTransform());
    stage.Group = group;
    const char* names[4] = {"Left", "Right", "Up", "Down"};
    for (int i = 0; i < 4; ++i)
        stage.Views[static_cast<std::size_t>(i)] =
            scene.CreateObject(names[i], &group.GetTransform()).AddComponent<CharacterView>();
    stage.SetDirection(0);
    root.GetTransform().LocalPosition = {0, CharacterStage::LoweredHeight, 0};
    return stage;
}

// Builds the top bar and gives the editor its handles to the toolbar, the coin text and that
// text's spring. Only the coin-earning and new-character buttons get their action here; the other
// four are connected by name in BuildScreens.
void BuildToolbar(engine::Transform& canvas, Editor& editor) {
    auto& root = Style::Fill(canvas, "Toolbar");
    auto& toolbar = root.AddComponent<NamedScreen>();
    toolbar.Name = "Toolbar";
    editor.Toolbar = toolbar;
    auto& panel = TopStrip(root.GetTransform(), "Panel", ToolbarHeight);
    DressupStyle::Slide(panel, TweenDirection::Up);

    auto& coins = DressupStyle::Panel(panel.GetTransform(), "Coins", {0, 0.5f}, {220, 96});
    coins.GetTransform().LocalPosition = {130, 0, 0};
    auto& coin = Style::Element(coins.GetTransform(), "Coin", {0.2f, 0.5f}, {56, 56});
    DressupStyle::Box(coin, ThemeRole::Accent, false).CornerRadius = 28;
    editor.CoinsText =
        DressupStyle::Label(coins.GetTransform(), "CoinsText", "", DressupStyle::HeadingSize, {0.62f, 0.5f}, {130, 80});
    editor.CoinsText->Bold = true;
    auto& bounce = editor.CoinsText->GetGameObject().AddComponent<PositionSpring>();
    bounce.To = {0, 16, 0};
    bounce.Speed = 20;
    bounce.Dumping = 2;
    // Starts disabled, so the number stays still until the spring is switched on.
    bounce.SetEnabled(false);
    editor.CoinsSpring = bounce;
    auto& ad = DressupStyle::Button(panel.GetTransform(), "AdButton", "Dressup.Ad", {0, 0.5f}, {140, 96}, true);
    ad.GetTransform().LocalPosition = {330, 0, 0};
    Bound(ad, [](Editor& e) { e.EarnCoins(); });

    // Five buttons and four gaps: 5 * 172 + 4 * 10 = 900 wide.
    auto& row = Style::Row(panel.GetTransform(), "Buttons", {5 * ToolButton.x + 4 * 10, ToolButton.y}, 10);
    auto& rowRect = *row.GetGameObject().GetComponent<engine::RectTransform>();
    // Anchor and pivot both lie on the right edge, so the row keeps 16 from the right side at
    // whatever screen width.
    rowRect.AnchorMin = rowRect.AnchorMax = {1, 0.5f};
    rowRect.Pivot = {1, 0.5f};
    row.GetTransform().LocalPosition = {-16, 0, 0};
    Bound(DressupStyle::Button(row.GetTransform(), "NewButton", "Dressup.New", {0.5f, 0.5f}, ToolButton, false,
                               ToolTextSize),
          [](Editor& e) { e.NewCharacter(); });
    // FindButton looks these names up later, so a rename has to be made there too. A new name also
    // needs its own case below, or it gets the settings caption.
    for (const char* name : {"SaveButton", "LoadButton", "PhotoButton", "SettingsButton"}) {
        const std::string key = std::string(name) == "SaveButton"    ? "Dressup.Save"
                                : std::string(name) == "LoadButton"  ? "Dressup.Load"
                                : std::string(name) == "PhotoButton" ? "Dressup.Photo"
                                                                     : "Common.Settings";
        DressupStyle::Button(row.GetTransform(), name, key, {0.5f, 0.5f}, ToolButton, false, ToolTextSize);
    }
}

// Builds the lower panel: tabs, caption, colour button, item row and direction buttons. Returns
// the screen because the other screens need it as the place to go back to.
NamedScreen& BuildEditorPanel(engine::Transform& canvas, Editor& editor, CharacterStage& stage) {
    auto& root = Style::Fill(canvas, "EditorPanel");
    auto& screen = root.AddComponent<NamedScreen>();
    screen.Name = "EditorPanel";
    editor.EditorPanel = screen;
    auto& panelRoot = Style::Fill(root.GetTransform(), "Panel");
    const engine::Handle<TweenPanel> slide(DressupStyle::Slide(panelRoot, TweenDirection::Down));
    const engine::Handle<CharacterStage> stageHandle(stage);
    const engine::Handle<Editor> editorHandle(editor);
    // The character rises above the panel as it slides in, and sinks as it goes.
    auto move = [stageHandle, editorHandle, slide](bool open) {
        // The toolbar follows this panel in and out. Its Open and Close ignore a call that changes
        // nothing, so it may already be in the wanted state.
        if (auto* e = editorHandle.Get(); e && e->Toolbar.Get()) {
            if (open) e->Toolbar->Open();
            else e->Toolbar->Close();
        }
        // Passes on the slide's own duration and curve, so that character and panel move in step.
        if (auto* s = stageHandle.Get(); s && slide.Get()) s->Raise(open, slide->DefaultTimeout, slide->AnimationCurve);
    };
    screen.Opening = [move] { move(true); };
    screen.Closing = [move] { move(false); };
    auto& panel = BottomStrip(panelRoot.GetTransform(), "Board", PanelHeight);
    auto& face = Style::Fill(panel.GetTransform(), "Face");
    DressupStyle::Box(face, ThemeRole::Panel).CornerRadius = 0;

    // The tabs across the top of the panel.
    auto& tabs = Style::Row(panel.GetTransform(), "Tabs", {11 * TabWidth + 10 * 6, TabHeight}, 6);
    // The row's width is 11 * 112 + 10 * 6 = 1292, counted by hand for eleven tabs; it does not
    // follow Catalogue::Tabs, so a change to that list means a change here too.
    auto& tabsRect = *tabs.GetGameObject().GetComponent<engine::RectTransform>();
    tabsRect.AnchorMin = tabsRect.AnchorMax = {0.5f, 1};
    tabs.GetTransform().LocalPosition = {0, -TabHeight * 0.5f - 10, 0};
    auto& group = tabs.GetGameObject().AddComponent<engine::ToggleGroup>();
    for (const char* tab : Catalogue::Tabs) {
        // The captions of the weapon and eyebrow tabs are too long for a tab: they take short labels.
        const std::string name = tab;
        // So "Eyebrows" takes "Dressup.TabShort.Eyebrows" and "Hair" takes "Dressup.Tab.Hair".
        const bool shortLabel = name.starts_with("Melee") || name == "Eyebrows";
        const std::string label = (shortLabel ? "Dressup.TabShort." : "Dressup.Tab.") + name;
        auto& toggle =
            DressupStyle::Choice(tabs.GetTransform(), tab, label, {0.5f, 0.5f}, {TabWidth, TabHeight}, group);
        // Only marks the toggle: no event goes out, so the item row is not filled from here.
        toggle.SetIsOnWithoutNotify(name == "Hair");
        // The listener also hears the toggle going off, and ignores that.
        toggle.OnValueChanged.AddListener([name](bool on) {
            if (on && Editor::Instance) Editor::Instance->SelectTab(name);
        });
    }

    editor.Caption =
        DressupStyle::Label(panel.GetTransform(), "Caption", "", DressupStyle::HeadingSize, {0.5f, 1}, {700, 70});
    editor.Caption->GetTransform().LocalPosition = {0, -112, 0};
    editor.Caption->Bold = true;
    auto& colour = DressupStyle::Button(panel.GetTransform(), "ColorButton", "Dressup.Color", {1, 1}, {200, 72}, true);
    colour.GetTransform().LocalPosition = {-130, -112, 0};
    editor.ColorButton = colour.GetGameObject();

    // The scrolling row of item cells.
    auto& viewport = Style::Fill(panel.GetTransform(), "Items");
    viewport.GetComponent<engine::RectTransform>()->Stretch(24, 24, 152, 14);
    auto& hit = viewport.AddComponent<engine::Image>();
    hit.Color = {0, 0, 0, 0.06f};
    auto& list = viewport.AddComponent<engine::ScrollList>();
    list.Horizontal = true;
    list.Vertical = false;
    auto& content = Style::Fill(viewport.GetTransform(), "Content");
    auto& contentRect = *content.GetComponent<engine::RectTransform>();
    // The content spans the viewport's height and hangs from its left edge, so it widens to the
    // right. One cell's width is the starting size.
    contentRect.AnchorMin = {0, 0};
    contentRect.AnchorMax = {0, 1};
    contentRect.Pivot = {0, 0.5f};
    contentRect.SizeDelta = {ItemCell::Width, 0};
    auto& layout = content.AddComponent<engine::StackLayout>();
    layout.Direction = engine::StackDirection::Horizontal;
    layout.Spacing = 14;
    layout.Padding = engine::Padding::All(8);
    layout.FitContent = true;
    layout.Alignment = engine::StackAlignment::Start;
    list.Content = contentRect;
    editor.ItemContent = content;

    // The view directions, down the left edge above the panel.
    auto& directions = Style::Column(panelRoot.GetTransform(), "Directions", {150, 5 * 76 + 4 * 10}, 10);
    // The column is 5 * 76 + 4 * 10 = 420 high; its position is -120 - 230 = -350 from the top
    // edge, which leaves room for the toolbar.
    auto& directionsRect = *directions.GetGameObject().GetComponent<engine::RectTransform>();
    directionsRect.AnchorMin = directionsRect.AnchorMax = {0, 1};
    directions.GetTransform().LocalPosition = {100, -ToolbarHeight - 230, 0};
    // Direction 0 stands for all views and 1 to 4 for the single ones, so a direction is one above
    // the index the stage gives the same view.
    const char* keys[5] = {"Dressup.All", "Dressup.Left", "Dressup.Right", "Dressup.Up", "Dressup.Down"};
    for (int i = 0; i < 5; ++i)
        Bound(DressupStyle::Button(directions.GetTransform(), "Direction" + std::to_string(i), keys[i], {0.5f, 0.5f},
                                   {150, 76}, false, ToolTextSize),
              [i](Editor& e) { e.SetDirection(i); });
    return screen;
}

}  // namespace

// Reads the profile for the background colour, so the preferences store must be ready before a
// scene is built. Returns the main canvas's transform, under which the scene puts its own screens.
engine::Transform& DressupScenes::BuildCommon(engine::Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera");
    camera.AddComponent<engine::Camera>().BackgroundColor =
        DressupStyle::CameraBackground(DressupProfile::Instance().Theme);
    camera.GetTransform().LocalPosition = {0, 0, -10};
    scene.CreateObject("Themes").AddComponent<Themes>();
    auto& sounds = scene.CreateObject("Sounds");
    auto& player = sounds.AddComponent<DressupSounds>();
    player.Music = sounds.AddComponent<engine::AudioSource>();
    player.Effects = scene.CreateObject("Effects", &sounds.GetTransform()).AddComponent<engine::AudioSource>();
    BuildDialog(scene);
    return Style::Canvas(scene, "Canvas", 0).GetTransform();
}

void DressupScenes::BuildPinafold(engine::Scene& scene) {
    auto& canvas = BuildCommon(scene);
    auto& stage = BuildStage(scene);
    auto& editor = scene.CreateObject("Editor").AddComponent<Editor>();
    editor.Stage = stage;
    BuildToolbar(canvas, editor);
    auto& panel = BuildEditorPanel(canvas, editor, stage);
    BuildScreens(scene, canvas, stage, panel);
}

void DressupScenes::Register(engine::SceneManager& manager) {
    manager.Register("Pinafold", &BuildPinafold);
    manager.Register("Constructor", &BuildConstructor);
}

}  // namespace thornvale::dressup
