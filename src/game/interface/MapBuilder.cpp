/*
 * Builds the map screen from the balance's locations: a sideways scrolling forest with a marker
 * for each, and fixed buttons laid over it. Build creates the Map component first and fills its
 * handles as the parts appear; Map::Start and Map::OnOpen work from those handles later. Each
 * marker combines invisible images, which MapLocation holds, with drawn shapes that its ShowIcon
 * callback recolours. Callbacks reach the map and the markers through handles, and the other
 * screens through their Instance at the moment of the click.
 */
#include "game/interface/MapBuilder.h"

#include <map>
#include <stdexcept>
#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/ToggleGroup.h"
#include "game/GameParams.h"
#include "game/SoundAssets.h"
#include "game/interface/Bind.h"
#include "game/interface/HeroGuide.h"
#include "game/interface/Icons.h"
#include "game/interface/Inventory.h"
#include "game/interface/Navigator.h"
#include "game/interface/Notification.h"
#include "game/interface/Quests.h"
#include "game/interface/Style.h"
#include "game/interface/Trader.h"
#include "game/interface/elements/MapArt.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

using engine::Color;
using engine::Vector2;

constexpr float MapWidth = 3300;
constexpr Vector2 MarkerSize{180, 230};
constexpr float MapIconSize = 104;
constexpr float RowButtonWidth = 176;
constexpr int RowTextSize = 26;
constexpr float RowIconSize = 60;
constexpr float GlyphSize = 70;
constexpr float MapPlayWidth = 300;

// Where each location stands: reference pixels from the map's left edge, and 0..1 of its height. A
// location the layout does not know (a downloaded balance may add one) stands at the far end.
const std::map<std::string, Vector2>& Layout() {
    // Created on the first call and shared afterwards. The keys must match the balance's location
    // ids exactly.
    static const std::map<std::string, Vector2> layout{
        {"Forest.Main.1", {260, 0.5f}},    {"Forest.Main.2", {600, 0.6f}},      {"Forest.Main.3", {940, 0.46f}},
        {"Forest.Main.4", {1280, 0.6f}},   {"Forest.Main.5", {1620, 0.44f}},    {"Forest.Main.6", {1960, 0.58f}},
        {"Forest.Main.7", {2300, 0.44f}},  {"Forest.Main.8", {2640, 0.56f}},    {"Forest.Insects.10", {440, 0.8f}},
        {"Forest.Insects.1", {800, 0.3f}}, {"Forest.Insects.2", {1100, 0.26f}}, {"Forest.Rats.1", {1790, 0.8f}},
        {"Forest.Rats.2", {2120, 0.82f}},  {"Forest.Shadow.1", {2880, 0.8f}},   {"Forest.Shadow.2", {3100, 0.5f}},
    };
    return layout;
}

RoundedBox& Box(engine::Transform& parent, const std::string& name, Vector2 anchor, Vector2 size, Color color,
                float radius) {
    auto& box = Style::Element(parent, name, anchor, size).AddComponent<RoundedBox>();
    box.Color = color;
    box.CornerRadius = radius;
    // Boxes are decoration only; taps go to the marker's own hit image.
    box.RaycastTarget = false;
    return box;
}

// The marker's icon: a medallion with crossed swords (ready), a tick (completed) or a skull (locked),
// and a padlock while a locked marker is selected.
struct IconLook {
    // References serve only while the marker is being built; the callback that outlives the build
    // takes handles instead.
    RoundedBox& Face;
    engine::Image& Glyph;
};

IconLook BuildIcon(engine::Transform& parent) {
    auto& face = Box(parent, "Face", {0.5f, 0.5f}, {MapIconSize, MapIconSize}, Style::Gold, MapIconSize);
    face.Outline = Style::Ink;
    face.OutlineWidth = 5;
    // Starts without a picture, because ShowIcon chooses the sprite from the marker's state.
    auto& glyph = Icons::Picture(face.GetTransform(), "Glyph", nullptr, {0.5f, 0.5f}, {GlyphSize, GlyphSize});
    return {face, glyph};
}

MapLocation& BuildMarker(engine::Transform& map, const std::string& id, Vector2 at, engine::ToggleGroup& group) {
    // The height share goes into the anchor and the pixels into the position: Forest.Main.2 stands
    // 600 from the left edge at 0.6 of the height, whatever the screen's height is.
    auto& root = Style::Element(map, id, {0, at.y}, MarkerSize);
    root.GetTransform().LocalPosition = {at.x, 0, 0};
    auto& marker = root.AddComponent<MapLocation>();
    // Map::Start copies this id into the selection callback, so it has to be set while building.
    marker.LocationId = id;
    marker.AudioSource = root.AddComponent<engine::AudioSource>();
    marker.SelectSound = SoundAssets::Clip(SoundAssets::Select);
    // Fully transparent, yet it makes the whole 180 by 230 area of the marker respond to taps.
    auto& hit = root.AddComponent<engine::Image>();
    hit.Color = {0, 0, 0, 0};
    auto& toggle = root.AddComponent<engine::Toggle>();
    // All markers share one group, so selecting one switches the previous one off.
    toggle.SetGroup(&group);
    toggle.TargetGraphic = hit;
    marker.Toggle = toggle;
    // Fires for switching off as well as on; OnSelect receives the new state and tells them apart.
    toggle.OnValueChanged.AddListener([self = engine::Handle<MapLocation>(marker)](bool on) {
        if (auto* m = self.Get()) m->OnSelect(on);
    });

    // Both cones share size, place and sprite; MapLocation receives them as separate images. The
    // lambda captures by reference, so it must not be kept beyond this call.
    auto projector = [&](const char* name) -> engine::Image& {
        auto& cone = Style::Element(root.GetTransform(), name, {0.5f, 0.5f}, {124, 190});
        cone.GetTransform().LocalPosition = {0, 10, 0};
        auto& image = cone.AddComponent<engine::Image>();
        image.Sprite = Icons::Button("LightCone");
        image.RaycastTarget = false;
        return image;
    };
    marker.Projector = projector("Projector");
    marker.ProjectorCover = projector("ProjectorCover");
    auto& baseStone = Box(root.GetTransform(), "BaseStone", {0.5f, 0}, {160, 56}, Color::FromBytes(92, 84, 104), 28);
    baseStone.GetTransform().LocalPosition = {0, 34, 0};
    baseStone.Outline = Style::Ink;
    baseStone.OutlineWidth = 4;
    // The RoundedBox draws the stone. The marker's Base is this second graphic on the same object,
    // which starts with alpha 0.
    auto& baseImage = baseStone.GetGameObject().AddComponent<engine::Image>();
    baseImage.Color = {1, 1, 1, 0};
    baseImage.RaycastTarget = false;
    marker.Base = baseImage;

    // The bobbing has an object of its own between the marker and the icon, so the offset given to
    // the icon below is kept apart from the movement of 6 up and 6 down.
    auto& hover = Style::Element(root.GetTransform(), "Hover", {0.5f, 0.5f}, {MapIconSize, MapIconSize});
    auto& spring = hover.AddComponent<PositionSpring>();
    spring.From = {0, -6, 0};
    spring.To = {0, 6, 0};
    spring.Speed = 2.5f;
    marker.Spring = spring;
    auto& iconObject = Style::Element(hover.GetTransform(), "Icon", {0.5f, 0.5f}, {MapIconSize, MapIconSize});
    iconObject.GetTransform().LocalPosition = {0, static_cast<float>(MapLocation::Top) + 60, 0};
    // Another invisible image for the marker to hold; what the player sees is the medallion built
    // beneath it.
    auto& icon = iconObject.AddComponent<engine::Image>();
    icon.Color = {0, 0, 0, 0};
    icon.RaycastTarget = false;
    marker.Icon = icon;
    auto look = BuildIcon(iconObject.GetTransform());
    // Runs long after this function has returned, so it captures handles to the face and the glyph
    // and gives up when one of them is gone.
    marker.ShowIcon = [self = engine::Handle<MapLocation>(marker), face = engine::Handle<RoundedBox>(look.Face),
                       glyph = engine::Handle<engine::Image>(look.Glyph)](const std::string& shown) {
        auto* m = self.Get();
        if (!m || !face || !glyph) return;
        // Only "5" counts as open and gives the gold face. "Lock" gives the grey face with the
        // padlock, and other values give the grey face with the skull.
        const bool locked = shown != "5";
        face.Get()->Color = locked ? Color::FromBytes(120, 112, 136) : Style::Gold;
        // For an open marker State picks the tick or the swords, so State has to be current before
        // ShowIcon is called.
        glyph.Get()->Sprite = Icons::Button(shown == "Lock"                       ? "Lock"
                                            : locked                              ? "Skull"
                                            : m->State == MapNodeState::Completed ? "Completed"
                                                                                  : "Ready");
        // The tick is cream: on the gold face it needs the ink.
        glyph.Get()->Color = !locked && m->State == MapNodeState::Completed ? Style::Ink : Color{1, 1, 1, 1};
    };
    return marker;
}

// The label on a Style button's face.
engine::Text& Caption(engine::Button& button) {
    // Looks only at direct children of the face and returns the first text found.
    for (auto* child : button.TargetGraphic->GetTransform().Children())
        if (auto* text = child->GetGameObject().GetComponent<engine::Text>()) return *text;
    // A missing caption is a mistake in the building code, so it stops the build instead of being
    // skipped.
    throw std::logic_error("A button without a caption: " + button.GetGameObject().Name);
}

// A button of the bottom row: its picture over its caption.
engine::Button& RowButton(engine::Transform& row, const std::string& name, const std::string& icon,
                          const std::string& key) {
    auto& button = Style::Button(row, name, key, Style::ButtonKind::Secondary, {0.5f, 0.5f},
                                 {RowButtonWidth, Style::ButtonHeight});
    // Style::Button lays out a caption for a plain button; here it is made smaller and moved down
    // to leave room for the picture.
    auto& caption = Caption(button);
    caption.FontSize = RowTextSize;
    auto& captionRect = *caption.GetGameObject().GetComponent<engine::RectTransform>();
    // 160 by 34: the button's 176 less 8 on either side, and the font size plus 8.
    captionRect.SizeDelta = {RowButtonWidth - 16, RowTextSize + 8};
    caption.GetTransform().LocalPosition = {0, -30, 0};
    Icons::Picture(button.TargetGraphic->GetTransform(), "Icon", Icons::Button(icon), {0.5f, 0.5f},
                   {RowIconSize, RowIconSize})
        .GetTransform()
        .LocalPosition = {0, 16, 0};
    return button;
}

// The red dot on a button while its notice is pending.
void Badge(engine::Button& button, const std::string& id) {
    auto& dot = Style::Element(button.GetTransform(), "Badge", {1, 1}, {30, 30});
    dot.GetTransform().LocalPosition = {-14, -14, 0};
    // Turned by 45 degrees, the 30 pixel square stands on its corner and spans about 42.
    dot.GetTransform().LocalRotation = 45;
    auto& image = dot.AddComponent<engine::Image>();
    image.Color = Color::FromBytes(226, 58, 58);
    // The badge overlaps the button's corner and must not swallow taps meant for the button.
    image.RaycastTarget = false;
    auto& notification = dot.AddComponent<Notification>();
    // Has to equal the id given to Notification::Add: LevelReward raises "Trader" and "Quest", the
    // latter in the singular.
    notification.Id = id;
    notification.Image = image;
}

}  // namespace

// Expects GameParams to be loaded, since the markers are created once, from the locations present
// at this moment. Returns the map with its panel still hidden.
Map& MapBuilder::Build(const ScreenFrame& frame, BaseInterface& returnTo) {
    auto& root = Style::Fill(frame.Screens, "Map");
    auto& map = root.AddComponent<Map>();
    map.Fade = frame.Blackout;
    map.ReturnTo = returnTo;
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    // Only the panel is switched off; the Map component sits on the root above it and stays
    // active.
    panel.SetActive(false);
    map.Panel = panel;
    auto& screen = panel.GetTransform();

    auto& viewport = Style::Fill(screen, "Scroll");
    // Serves as the green backdrop and also gives the scroll list a surface to drag between the
    // markers.
    auto& hit = viewport.AddComponent<engine::Image>();
    hit.Color = Color::FromBytes(28, 52, 40);
    auto& list = viewport.AddComponent<engine::ScrollList>();
    list.Horizontal = true;
    list.Vertical = false;
    auto& content = Style::Element(viewport.GetTransform(), "Forest", {0, 0.5f}, {MapWidth, 0});
    // Anchored from bottom to top at the left edge, so the height follows the viewport while the
    // width stays 3300.
    Style::Place(content, {0, 0}, {0, 1}, {0, 0.5f}, {MapWidth, 0}, {0, 0});
    list.Content = *content.GetComponent<engine::RectTransform>();
    // Map::ScrollTo compares the widths of these two to centre the selected marker.
    map.ScrollView = *viewport.GetComponent<engine::RectTransform>();
    map.ScrollContent = *content.GetComponent<engine::RectTransform>();
    auto& art = content.AddComponent<MapArt>();
    art.RaycastTarget = false;

    auto& group = content.AddComponent<engine::ToggleGroup>();
    float spare = MapWidth + 200;
    for (const auto& location : GameParams::Instance->Locations.value_or(std::vector<LocationPtr>{})) {
        auto known = Layout().find(location->Id);
        const Vector2 at = known != Layout().end() ? known->second : Vector2{spare += 220, 0.5f};
        auto& marker = BuildMarker(content.GetTransform(), location->Id, at, group);
        map.Locations.emplace_back(marker);
        // The trail receives its points in the balance's order, so reordering the main locations
        // there changes the path. Every other location becomes a clearing.
        if (location->Id.starts_with("Forest.Main.")) art.Trail.push_back(at);
        else art.Clearings.push_back(at);
    }

    auto& back = Style::Button(screen, "BackButton", "Common.Back", Style::ButtonKind::Secondary, {0, 1},
                               {260, Style::ButtonHeight});
    // The position is that of the button's centre: half the width of 260 plus a gap from the left,
    // and half the height plus a gap from the top.
    back.GetTransform().LocalPosition = {130 + Style::Gap, -Style::ButtonHeight * 0.5f - Style::Gap, 0};
    back.OnClick.AddListener([] { Navigator::Instance->Back(); });
    Icons::Lead(back, "Back");

    // Five buttons have four spaces of three quarters of a gap, which is the three whole gaps used
    // in the placement below. A sixth button would need both widths changed.
    auto& row = Style::Row(screen, "Buttons", {5 * RowButtonWidth + 4 * Style::Gap * 0.75f, Style::ButtonHeight},
                           Style::Gap * 0.75f);
    Style::Place(row.GetGameObject(), {0, 0}, {0, 0}, {0, 0},
                 {5 * RowButtonWidth + 3 * Style::Gap, Style::ButtonHeight}, {Style::Gap, Style::Gap});
    auto& trader = RowButton(row.GetTransform(), "TraderButton", "Trader", "Map.Trader");
    Badge(trader, "Trader");
    // Instance is looked up on the click, so the trader's screen may be built after the map. The
    // same holds for the other buttons of this row.
    trader.OnClick.AddListener([] { Trader::Instance->Open(); });
    auto& quests = RowButton(row.GetTransform(), "QuestsButton", "Quests", "Map.Quests");
    Badge(quests, "Quest");
    quests.OnClick.AddListener([] { Quests::Instance->Open(); });
    map.QuestsButton = quests.GetGameObject();
    // This button and the next open the same screen; the flag chooses between the items and the
    // skill tree.
    RowButton(row.GetTransform(), "InventoryButton", "Inventory", "Map.Inventory").OnClick.AddListener([] {
        Inventory::Instance->Open(false);
    });
    RowButton(row.GetTransform(), "SkillTreeButton", "Skills", "Map.Skills").OnClick.AddListener([] {
        Inventory::Instance->Open(true);
    });
    RowButton(row.GetTransform(), "GuideButton", "Guide", "Map.Guide").OnClick.AddListener([] {
        HeroGuide::Instance->Open();
    });

    auto& play = Style::Button(screen, "PlayButton", "Common.Play", Style::ButtonKind::Primary, {1, 0},
                               {MapPlayWidth, Style::ButtonHeight});
    // Measured from the bottom right corner, hence the negative x: the button ends one gap away
    // from both edges.
    play.GetTransform().LocalPosition = {-MapPlayWidth * 0.5f - Style::Gap, Style::ButtonHeight * 0.5f + Style::Gap, 0};
    map.PlayButton = play;
    Bind(play, engine::Handle<Map>(map), &Map::Play);

    // Room for five buttons and the four gaps between them: the four controls of the table and
    // Test. Another control needs this height raised.
    constexpr float TestsHeight = 5 * Style::ButtonHeight + 4 * Style::Gap;
    auto& tests = Style::Column(screen, "TestButtons", {300, TestsHeight}, Style::Gap);
    Style::Place(tests.GetGameObject(), {1, 1}, {1, 1}, {1, 1}, {300, TestsHeight}, {-Style::Gap, -Style::Gap});
    // Map::Start shows or hides the whole column according to DeveloperControls, so the buttons
    // are built in either case.
    map.TestButtons = tests.GetGameObject();
    const engine::Handle<Map> self(map);
    // Lists the actions that take no argument, so one loop can bind them; Test needs a hero index
    // and is added separately.
    const struct {
        const char* Name;
        void (Map::*Action)();
    } controls[] = {
        {"Reset", &Map::Reset}, {"AddGold", &Map::AddGold}, {"AddExp", &Map::AddExp}, {"UnlockMap", &Map::UnlockMap}};
    for (const auto& control : controls) {
        auto& button = Style::Button(tests.GetTransform(), control.Name, "", Style::ButtonKind::Danger, {0.5f, 0.5f},
                                     {300, Style::ButtonHeight});
        auto& caption = Caption(button);
        // The caption is the control's name itself, set directly instead of being looked up by a
        // key.
        caption.SetText(control.Name);
        caption.FontSize = RowTextSize;
        Bind(button, self, control.Action);
    }
    auto& test = Style::Button(tests.GetTransform(), "Test", "", Style::ButtonKind::Danger, {0.5f, 0.5f},
                               {300, Style::ButtonHeight});
    Caption(test).SetText("Test");
    Caption(test).FontSize = RowTextSize;
    test.OnClick.AddListener([self] {
        // Plays the selected location with the balance test's hero of index 0.
        if (auto* m = self.Get()) m->Test(0);
    });
    return map;
}

}  // namespace thornvale
