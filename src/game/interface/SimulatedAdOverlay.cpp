#include "game/interface/SimulatedAdOverlay.h"

#include <cmath>
#include <string>

#include "engine/services/SimulatedAds.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/Bind.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

// Above the message box's canvas.
constexpr int SortOrder = 1000;

// Draws a circle as a rounded box whose corner radius is half its side: size 150 gives radius 75.
void Disc(engine::Transform& parent, const char* name, engine::Vector2 at, float size, engine::Color color) {
    auto& object = Style::Element(parent, name, {0.5f, 0.5f}, {size, size});
    object.GetTransform().LocalPosition = {at.x, at.y, 0};
    auto& disc = object.AddComponent<RoundedBox>();
    disc.Color = color;
    disc.CornerRadius = size * 0.5f;
    disc.RaycastTarget = false;
}

}  // namespace

SimulatedAdOverlay& SimulatedAdOverlay::Build(engine::Scene& scene) {
    auto& canvas = Style::Canvas(scene, "SimulatedAd", SortOrder);
    auto& root = Style::Fill(canvas.GetTransform(), "Ad");
    auto& overlay = root.AddComponent<SimulatedAdOverlay>();
    // Takes every tap, so nothing under the ad can be pressed.
    root.AddComponent<engine::Image>().Color = engine::Color::FromBytes(12, 10, 24);
    auto& screen = root.GetTransform();

    // The "advertised product": a jar of honey on a sunny card.
    auto& card = Style::Element(screen, "Card", {0.5f, 0.55f}, {900, 520});
    auto& cardBox = card.AddComponent<RoundedBox>();
    cardBox.Color = engine::Color::FromBytes(255, 214, 120);
    cardBox.CornerRadius = 40;
    cardBox.RaycastTarget = false;
    auto& art = card.GetTransform();
    Disc(art, "Sun", {-300, 150}, 150, engine::Color::FromBytes(255, 244, 200));
    auto& jar = Style::Element(art, "Jar", {0.5f, 0.5f}, {220, 260});
    jar.GetTransform().LocalPosition = {0, -40, 0};
    auto& jarBox = jar.AddComponent<RoundedBox>();
    jarBox.Color = engine::Color::FromBytes(214, 128, 34);
    jarBox.CornerRadius = 60;
    jarBox.Outline = engine::Color::FromBytes(120, 64, 20);
    jarBox.OutlineWidth = 6;
    jarBox.RaycastTarget = false;
    auto& lid = Style::Element(art, "Lid", {0.5f, 0.5f}, {240, 50});
    // The jar's top edge is at -40 + 130 = 90 and the lid spans 80 to 130, so they overlap by 10
    // and no gap shows.
    lid.GetTransform().LocalPosition = {0, 105, 0};
    auto& lidBox = lid.AddComponent<RoundedBox>();
    lidBox.Color = Style::Ember;
    lidBox.CornerRadius = 14;
    lidBox.RaycastTarget = false;
    auto& brand = Style::Label(art, "Brand", "", Style::HeadingSize, {0.5f, 0.5f}, {860, 90}, Style::Ink);
    brand.GetTransform().LocalPosition = {0, -210, 0};
    brand.SetText("Thornvale Honey");
    brand.Bold = true;
    brand.ShadowColor = {1, 1, 1, 0.4f};

    auto& tag = Style::Label(screen, "Tag", "", Style::SmallSize, {0, 1}, {220, 60}, Style::Muted);
    tag.GetTransform().LocalPosition = {140, -50, 0};
    tag.SetText("Advertisement");
    auto& countdown = Style::Label(screen, "Countdown", "", Style::BodySize, {0.5f, 0.12f}, {900, 70});
    overlay.Countdown = countdown;

    auto& close = Style::Button(screen, "CloseAdButton", "", Style::ButtonKind::Secondary, {1, 1}, {260, 96});
    // Half the button's size plus one Gap on each axis, which leaves its edges exactly one Gap
    // from the screen's corner.
    close.GetTransform().LocalPosition = {-130 - Style::Gap, -48 - Style::Gap, 0};
    // Relies on Style::Button keeping its text as the last child of the button's graphic.
    auto& caption =
        *close.TargetGraphic->GetTransform().Children().back()->GetGameObject().GetComponent<engine::Text>();
    overlay.CloseCaption = caption;
    Bind(close, engine::Handle<SimulatedAdOverlay>(overlay), &SimulatedAdOverlay::Close);
    // Fills both texts at once instead of leaving them blank until the first update. The service
    // must already be showing its ad here, otherwise this call destroys the canvas just built.
    overlay.Update();
    return overlay;
}

void SimulatedAdOverlay::Close() {
    if (auto* ads = engine::SimulatedAds::Installed()) ads->Close();
}

void SimulatedAdOverlay::Update() {
    auto* ads = engine::SimulatedAds::Installed();
    if (!ads || !ads->Showing()) {
        // The canvas is the overlay's parent.
        GetGameObject().GetScene().Destroy(GetTransform().Parent()->GetGameObject());
        return;
    }
    const float left = ads->SecondsLeft();
    // Rounded up, so 4.2 s reads "5 s" and 0.3 s still reads "1 s"; zero is never shown as a
    // number.
    if (auto* text = Countdown.Get())
        text->SetText(left > 0 ? "Reward in " + std::to_string(static_cast<int>(std::ceil(left))) + " s"
                               : std::string("Reward earned!"));
    if (auto* text = CloseCaption.Get()) text->SetText(left > 0 ? "Skip" : "Close");
}

}  // namespace thornvale
