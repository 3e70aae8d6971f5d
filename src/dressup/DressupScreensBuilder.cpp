// The editor's screens besides the toolbar and the editor panel: the colour picker, the photo's
// capture and preview, saving and loading, and the settings.

#include "dressup/CaptureScreen.h"
#include "dressup/DressupScenes.h"
#include "dressup/DressupSettings.h"
#include "dressup/DressupStyle.h"
#include "dressup/Editor.h"
#include "dressup/LoadScreen.h"
#include "dressup/NameField.h"
#include "dressup/PreviewScreen.h"
#include "dressup/SaveScreen.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/StackLayout.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale::dressup {
namespace {

using engine::Vector2;

constexpr Vector2 WideButton{260, DressupStyle::ButtonHeight};
// Each entry must be "#" and six hex digits: the picker paints it as a colour and passes the same
// text to the editor. The picker's loop and grid count sixteen of them.
const char* Swatches[] = {"#2A1A10", "#5A3A22", "#8A2A1A", "#C8A040", "#D8D0C0", "#F0E0A0", "#E8B890", "#B07850",
                          "#6A4030", "#3A6AA0", "#3A8A4A", "#8A3AA0", "#E05080", "#202020", "#FFFFFF", "#60C0E0"};

// The toolbar's and the editor panel's buttons that open these screens, by name under the canvas.
engine::Button* FindButton(engine::Transform& under, const std::string& name) {
    // Goes depth first, a child before its own children, and the first match wins. The name
    // "SaveButton" occurs both in the toolbar and in the preview, so the toolbar has to come first
    // under the canvas.
    for (auto* child : under.Children()) {
        if (child->GetGameObject().Name == name)
            if (auto* button = child->GetGameObject().GetComponent<engine::Button>()) return button;
        if (auto* found = FindButton(*child, name)) return found;
    }
    return nullptr;
}

// Makes the common frame of a screen: a root with the component T, a child that must be named
// "Panel" for DressupScreen to find it, and a centred box of the given size. Returns the screen;
// the box comes back through the last argument, for the caller to fill.
template <class T>
T& Screen(engine::Transform& canvas, const std::string& name, Vector2 size, engine::GameObject*& box) {
    auto& root = Style::Fill(canvas, name);
    auto& screen = root.AddComponent<T>();
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    // Every screen starts closed; the editor opens its first ones.
    Style::PopIn(panel);
    box = &DressupStyle::Panel(panel.GetTransform(), "Box", {0.5f, 0.5f}, size);
    return screen;
}

// Calls a member function without arguments on the target at each press, through a handle, so a
// press after the target is gone does nothing. T is deduced from both the target and the function,
// so they must name the same class: for a function of DressupScreen the caller casts its screen to
// DressupScreen first.
template <class T>
void Bind(engine::Button& button, T& screen, void (T::*action)()) {
    const engine::Handle<T> handle(screen);
    button.OnClick.AddListener([handle, action] {
        if (auto* target = handle.Get()) (target->*action)();
    });
}

// Builds the palette shown over the editor. A press on a swatch hands its text to the editor and
// then closes the picker.
void BuildColorPicker(engine::Transform& canvas) {
    engine::GameObject* box = nullptr;
    auto& picker = Screen<NamedScreen>(canvas, "ColorPicker", {760, 520}, box);
    picker.Name = "ColorPicker";
    // Being modal, it leaves the editor panel open beneath it, so closing is enough and ReturnTo
    // stays unset.
    picker.Modal = true;
    DressupStyle::Label(box->GetTransform(), "Title", "Dressup.Color", DressupStyle::HeadingSize, {0.5f, 0.88f},
                        {600, 80});
    // Eight columns and two rows of 80: 640 by 160.
    auto& grid = Style::Element(box->GetTransform(), "Swatches", {0.5f, 0.42f}, {8 * 80, 2 * 80});
    const engine::Handle<NamedScreen> handle(picker);
    for (int i = 0; i < 16; ++i) {
        auto& swatch = Style::Element(grid.GetTransform(), Swatches[i], {0, 1}, {68, 68});
        // Cell centres, counted from the grid's top left corner. Swatch 9 is in column 1, row 1:
        // 40 + 80 = 120 across and -40 - 80 = -120 down.
        swatch.GetTransform().LocalPosition = {40.0f + static_cast<float>(i % 8) * 80,
                                               -40.0f - static_cast<float>(i / 8) * 80, 0};
        auto& face = swatch.AddComponent<RoundedBox>();
        // Half of 68, so the swatch is round; cells of 80 leave 12 between neighbours.
        face.CornerRadius = 34;
        // Skips the "#" and cuts the number into bytes: "#2A1A10" gives 0x2A1A10, thus red 42,
        // green 26, blue 16.
        const auto value = std::strtoul(Swatches[i] + 1, nullptr, 16);
        face.Color = engine::Color::FromBytes((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
        face.Outline = engine::Color{0, 0, 0, 0.4f};
        face.OutlineWidth = 3;
        auto& button = swatch.AddComponent<engine::Button>();
        button.TargetGraphic = face;
        const std::string hex = Swatches[i];
        button.OnClick.AddListener([hex, handle] {
            if (Editor::Instance) Editor::Instance->PickColour(hex);
            if (auto* screen = handle.Get()) screen->Close();
        });
    }
    if (auto* open = FindButton(canvas, "ColorButton"))
        Bind(*open, static_cast<DressupScreen&>(picker), &DressupScreen::Open);
}

// Builds the photo's preview. Its Capture handle stays unset here; BuildCapture sets it once the
// preview exists.
PreviewScreen& BuildPreview(engine::Transform& canvas, NamedScreen& editorPanel) {
    engine::GameObject* box = nullptr;
    auto& preview = Screen<PreviewScreen>(canvas, "PreviewScreen", {1000, 900}, box);
    preview.EditorPanel = engine::Handle<DressupScreen>(editorPanel);
    auto& picture = Style::Element(box->GetTransform(), "Picture", {0.5f, 0.58f}, {900, 620});
    auto& image = picture.AddComponent<engine::Image>();
    image.RaycastTarget = false;
    preview.Picture = image;
    // The row is 3 * 260 + 2 * 24 = 828 wide, inside the box's 1000.
    auto& row = Style::Row(box->GetTransform(), "Buttons", {3 * WideButton.x + 2 * 24, WideButton.y}, 24);
    row.GetTransform().LocalPosition = {0, -370, 0};
    Bind(DressupStyle::Button(row.GetTransform(), "ReturnButton", "Dressup.Return", {0.5f, 0.5f}, WideButton), preview,
         &PreviewScreen::Return);
    Bind(DressupStyle::Button(row.GetTransform(), "ShareButton", "Dressup.Share", {0.5f, 0.5f}, WideButton), preview,
         &PreviewScreen::Share);
    Bind(DressupStyle::Button(row.GetTransform(), "SaveButton", "Dressup.Save", {0.5f, 0.5f}, WideButton, true),
         preview, &PreviewScreen::Save);
    return preview;
}

// Builds the photo screen in three parts: a background in the scene itself, behind the character;
// a frame with its controls on the canvas; and a flash. The preview is made here too, because the
// two screens point at each other.
void BuildCapture(engine::Scene& scene, engine::Transform& canvas, CharacterStage& stage, NamedScreen& editorPanel) {
    auto& background = scene.CreateObject("PhotoBackground");
    auto& shapes = background.AddComponent<engine::ShapeRenderer>();
    // Made after the character, it would cover it.
    shapes.SortingOrder = -10;
    shapes.Shapes = {engine::Shape::RoundedRect({0, 0}, {40, 12}, 0, {1, 1, 1, 1}),
                     engine::Shape::Ellipse({0, -3.2f}, {14, 3}, {1, 1, 1, 0.35f})};
    // Starts inactive, so it does not show behind the character while editing.
    background.SetActive(false);

    // Built without the Screen helper, as this panel has no box and fades instead of popping in.
    auto& root = Style::Fill(canvas, "CaptureScreen");
    auto& capture = root.AddComponent<CaptureScreen>();
    capture.Stage = stage;
    capture.Background = background;
    // The first entry has no colour; the other four each have one.
    capture.Backgrounds = {std::nullopt, engine::Color::FromBytes(250, 226, 170),
                           engine::Color::FromBytes(170, 220, 250), engine::Color::FromBytes(200, 240, 190),
                           engine::Color::FromBytes(250, 200, 220)};
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    // The frame and its controls fade in over the character, which stays in place.
    auto& fade = DressupStyle::Slide(panel, TweenDirection::None);
    fade.Transparency = true;
    fade.DefaultTimeout = 0.25f;
    auto& mask = Style::Element(panel.GetTransform(), "Mask", {0.5f, 0.5f}, {600, 600});
    auto& frame = mask.AddComponent<RoundedBox>();
    // Fully clear inside: only the outline shows, and with RaycastTarget off the frame takes no
    // presses.
    frame.Color = {0, 0, 0, 0};
    frame.CornerRadius = 8;
    frame.Outline = engine::Color{1, 1, 1, 0.9f};
    frame.OutlineWidth = 8;
    frame.RaycastTarget = false;
    capture.Mask = *mask.GetComponent<engine::RectTransform>();

    // Five buttons: 5 * 220 + 4 * 16 = 1164 wide, in a bar anchored to the middle of the bottom
    // edge.
    auto& bar = Style::Row(panel.GetTransform(), "Buttons", {5 * 220 + 4 * 16, WideButton.y}, 16);
    auto& barRect = *bar.GetGameObject().GetComponent<engine::RectTransform>();
    barRect.AnchorMin = barRect.AnchorMax = {0.5f, 0};
    bar.GetTransform().LocalPosition = {0, 70, 0};
    const Vector2 size{220, WideButton.y};
    Bind(DressupStyle::Button(bar.GetTransform(), "ReturnButton", "Dressup.Return", {0.5f, 0.5f}, size),
         static_cast<DressupScreen&>(capture), &DressupScreen::Back);
    auto& previous = DressupStyle::Button(bar.GetTransform(), "PrevBackground", "", {0.5f, 0.5f}, size);
    // The arrow is written straight into the caption. This relies on the button's first child
    // holding its Text, so a change to how DressupStyle::Button lays out its children must be
    // carried over here.
    previous.GetGameObject().GetTransform().GetChild(0).GetGameObject().GetComponent<engine::Text>()->SetText("◀");
    auto& next = DressupStyle::Button(bar.GetTransform(), "NextBackground", "", {0.5f, 0.5f}, size);
    next.GetGameObject().GetTransform().GetChild(0).GetGameObject().GetComponent<engine::Text>()->SetText("▶");
    const engine::Handle<CaptureScreen> handle(capture);
    // StepBackground takes an argument, which Bind cannot pass, hence the lambda.
    previous.OnClick.AddListener([handle] {
        if (auto* c = handle.Get()) c->StepBackground(-1);
    });
    next.OnClick.AddListener([handle] {
        if (auto* c = handle.Get()) c->StepBackground(1);
    });
    Bind(DressupStyle::Button(bar.GetTransform(), "FrameButton", "Dressup.Frame", {0.5f, 0.5f}, size), capture,
         &CaptureScreen::NextFrame);
    Bind(DressupStyle::Button(bar.GetTransform(), "TakeButton", "Dressup.Capture", {0.5f, 0.5f}, size, true), capture,
         &CaptureScreen::Take);

    // Lies under the root and not in the panel, so the panel's own fade does not touch it. It
    // starts clear and inactive and takes no presses.
    auto& flash = Style::Fill(root.GetTransform(), "Flash");
    auto& white = flash.AddComponent<engine::Image>();
    white.Color = {1, 1, 1, 0};
    white.RaycastTarget = false;
    flash.SetActive(false);
    capture.Flash = white;

    // Each screen's handle to the other can only be set once both exist.
    auto& preview = BuildPreview(canvas, editorPanel);
    preview.Capture = engine::Handle<DressupScreen>(capture);
    capture.Preview = preview;
    capture.ReturnTo = engine::Handle<DressupScreen>(editorPanel);
    if (auto* open = FindButton(canvas, "PhotoButton"))
        Bind(*open, static_cast<DressupScreen&>(capture), &DressupScreen::Open);
}

// Builds the naming screen. Cancelling goes Back, which closes it and opens the editor panel; what
// follows a confirmed name is up to SaveScreen::Save.
void BuildSave(engine::Transform& canvas, NamedScreen& editorPanel) {
    engine::GameObject* box = nullptr;
    auto& save = Screen<SaveScreen>(canvas, "SaveScreen", {820, 520}, box);
    save.ReturnTo = engine::Handle<DressupScreen>(editorPanel);
    DressupStyle::Label(box->GetTransform(), "Title", "Dressup.NamePrompt", DressupStyle::HeadingSize, {0.5f, 0.84f},
                        {700, 80});
    auto& field = Style::Element(box->GetTransform(), "NameField", {0.5f, 0.56f}, {640, 100});
    DressupStyle::Box(field, ThemeRole::Cell);
    auto& name = field.AddComponent<NameField>();
    name.Label =
        DressupStyle::Label(field.GetTransform(), "Name", "", DressupStyle::HeadingSize, {0.5f, 0.5f}, {600, 90});
    save.Field = name;
    // The field doubles as a button: a press on its box starts Edit. The box added above is the
    // graphic the button acts on, so it has to exist first.
    auto& tap = field.AddComponent<engine::Button>();
    tap.TargetGraphic = *field.GetComponent<RoundedBox>();
    Bind(tap, name, &NameField::Edit);
    Bind(DressupStyle::Button(box->GetTransform(), "CancelButton", "Common.Cancel", {0.3f, 0.17f}, WideButton),
         static_cast<DressupScreen&>(save), &DressupScreen::Back);
    Bind(DressupStyle::Button(box->GetTransform(), "ConfirmButton", "Dressup.Save", {0.7f, 0.17f}, WideButton, true),
         save, &SaveScreen::Save);
    if (auto* open = FindButton(canvas, "SaveButton"))
        Bind(*open, static_cast<DressupScreen&>(save), &DressupScreen::Open);
}

// Builds the list screen. The rows are not made here: the screen gets the list object, the toggle
// group and the note to work with.
void BuildLoad(engine::Transform& canvas, NamedScreen& editorPanel) {
    engine::GameObject* box = nullptr;
    auto& load = Screen<LoadScreen>(canvas, "LoadScreen", {820, 800}, box);
    load.ReturnTo = engine::Handle<DressupScreen>(editorPanel);
    DressupStyle::Label(box->GetTransform(), "Title", "Dressup.Load", DressupStyle::HeadingSize, {0.5f, 0.92f},
                        {700, 80});
    auto& list = Style::Column(box->GetTransform(), "List", {600, 500}, 10);
    list.Alignment = engine::StackAlignment::Start;
    list.GetTransform().LocalPosition = {0, 20, 0};
    load.List = list.GetGameObject();
    load.Group = list.GetGameObject().AddComponent<engine::ToggleGroup>();
    auto& empty = DressupStyle::Label(box->GetTransform(), "EmptyNote", "Dressup.NoHeroes", DressupStyle::BodySize,
                                      {0.5f, 0.55f}, {600, 80});
    load.EmptyNote = empty.GetGameObject();
    // 3 * 220 + 2 * 16 = 692 wide, inside the box's 820.
    auto& row = Style::Row(box->GetTransform(), "Buttons", {3 * 220 + 2 * 16, WideButton.y}, 16);
    row.GetTransform().LocalPosition = {0, -320, 0};
    const Vector2 size{220, WideButton.y};
    Bind(DressupStyle::Button(row.GetTransform(), "CancelButton", "Common.Cancel", {0.5f, 0.5f}, size),
         static_cast<DressupScreen&>(load), &DressupScreen::Back);
    Bind(DressupStyle::Button(row.GetTransform(), "DeleteButton", "Dressup.Delete", {0.5f, 0.5f}, size), load,
         &LoadScreen::Delete);
    Bind(DressupStyle::Button(row.GetTransform(), "ConfirmButton", "Dressup.Load", {0.5f, 0.5f}, size, true), load,
         &LoadScreen::Load);
    if (auto* open = FindButton(canvas, "LoadButton"))
        Bind(*open, static_cast<DressupScreen&>(load), &DressupScreen::Open);
}

// Builds the settings. The controls call SetMusic and SetTheme as they change, so the one button
// has nothing to apply and just goes Back.
void BuildSettings(engine::Transform& canvas, NamedScreen& editorPanel) {
    engine::GameObject* box = nullptr;
    auto& settings = Screen<DressupSettings>(canvas, "SettingsScreen", {820, 600}, box);
    settings.ReturnTo = engine::Handle<DressupScreen>(editorPanel);
    DressupStyle::Label(box->GetTransform(), "Title", "Common.Settings", DressupStyle::HeadingSize, {0.5f, 0.88f},
                        {700, 80});
    DressupStyle::Label(box->GetTransform(), "MusicLabel", "Dressup.Music", DressupStyle::BodySize, {0.5f, 0.72f},
                        {600, 60});
    auto& slider = Style::Slider(box->GetTransform(), "MusicSlider", {0.5f, 0.6f}, 600);
    settings.Music = slider;
    const engine::Handle<DressupSettings> handle(settings);
    slider.OnValueChanged.AddListener([handle](float value) {
        if (auto* s = handle.Get()) s->SetMusic(value);
    });
    DressupStyle::Label(box->GetTransform(), "ThemeLabel", "Dressup.Theme", DressupStyle::BodySize, {0.5f, 0.45f},
                        {600, 60});
    auto& group = box->AddComponent<engine::ToggleGroup>();
    auto& blue = DressupStyle::Choice(box->GetTransform(), "Blue", "Dressup.Blue", {0.32f, 0.33f}, {240, 80}, group);
    auto& pink = DressupStyle::Choice(box->GetTransform(), "Pink", "Dressup.Pink", {0.68f, 0.33f}, {240, 80}, group);
    settings.Blue = blue;
    settings.Pink = pink;
    // The event also comes when the choice goes off, so only the one going on sets its theme. The
    // numbers 0 and 1 match DressupProfile's BlueTheme and PinkTheme.
    blue.OnValueChanged.AddListener([handle](bool on) {
        if (auto* s = handle.Get(); s && on) s->SetTheme(0);
    });
    pink.OnValueChanged.AddListener([handle](bool on) {
        if (auto* s = handle.Get(); s && on) s->SetTheme(1);
    });
    Bind(DressupStyle::Button(box->GetTransform(), "CloseButton", "Common.Ok", {0.5f, 0.13f}, WideButton, true),
         static_cast<DressupScreen&>(settings), &DressupScreen::Back);
    if (auto* open = FindButton(canvas, "SettingsButton"))
        Bind(*open, static_cast<DressupScreen&>(settings), &DressupScreen::Open);
}

}  // namespace

// Needs the toolbar and the editor panel already under the canvas, since each of the five steps
// looks for its opening button there by name. A button that is not found is skipped without an
// error, and its screen is left without that opener.
void DressupScenes::BuildScreens(engine::Scene& scene, engine::Transform& canvas, CharacterStage& stage,
                                 NamedScreen& editorPanel) {
    BuildColorPicker(canvas);
    BuildCapture(scene, canvas, stage, editorPanel);
    BuildSave(canvas, editorPanel);
    BuildLoad(canvas, editorPanel);
    BuildSettings(canvas, editorPanel);
}

}  // namespace thornvale::dressup
