/*
 * Assembles the guide's screen and hands its parts to the HeroGuide on the root. Two equally long
 * lists, of text keys and pictures, are filled from the page names; a column then holds the
 * heading, a row of picture and text, and the pager. The image, text and page number are made
 * empty, because ShowPage fills them when a page is shown. The arrows turn pages on the guide
 * itself, while the close button goes through the Navigator.
 */
#include "game/interface/HeroGuideBuilder.h"

#include <string>

#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/Bind.h"
#include "game/interface/Icons.h"
#include "game/interface/Navigator.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr Vector2 GuidePanelSize{1240, 880};
constexpr float PictureSide = 440;
// Between the painted picture and its frame.
constexpr float PictureInset = 12;
// Three pads are taken off: one at each side of the panel and one between picture and text.
constexpr float TextWidth = GuidePanelSize.x - PictureSide - 3 * Style::PanelPad;
constexpr Vector2 ArrowSize{Style::ButtonHeight, Style::ButtonHeight};

// The glyph is no text key, so the button is made with an empty one and its label set afterwards.
// The label is found as the last child of the button's graphic, so this depends on the way
// Style::Button builds it.
engine::Button& GuideArrow(engine::Transform& row, const char* name, const char* glyph) {
    auto& button = Style::Button(row, name, "", Style::ButtonKind::Secondary, {0.5f, 0.5f}, ArrowSize);
    auto* label = button.TargetGraphic->GetTransform().Children().back()->GetGameObject().GetComponent<engine::Text>();
    label->SetText(glyph);
    label->FontSize = Style::HeadingSize;
    return button;
}

}  // namespace

HeroGuide& HeroGuideBuilder::Build(const ScreenFrame& frame) {
    auto& root = Style::Fill(frame.Screens, "HeroGuide");
    auto& guide = root.AddComponent<HeroGuide>();
    guide.Fade = frame.Blackout;
    auto& panel = Style::Fill(root.GetTransform(), "Panel");
    // Just the panel starts hidden; the guide component sits on the root, outside it.
    panel.SetActive(false);
    guide.Panel = panel;
    const engine::Handle<HeroGuide> self(guide);
    // A page's text key names its picture too.
    for (const char* page : Icons::GuidePages) {
        // A page named "Attack" gives the key "Guide.Attack". Both lists must grow together, since
        // ShowPage uses one index for both.
        guide.Texts.push_back("Guide." + std::string(page));
        guide.ExampleImages.push_back(Icons::GuidePicture(page));
    }

    auto& box = Style::Panel(panel.GetTransform(), "Page", {0.5f, 0.5f}, GuidePanelSize).GetTransform();
    auto& column = Style::Content(box, engine::Padding::All(Style::PanelPad), Style::Gap).GetTransform();
    Style::Label(column, "Heading", "HeroGuide.Title", Style::HeadingSize, {0.5f, 0.5f}, {GuidePanelSize.x - 300, 90},
                 Style::TitleGold)
        .Bold = true;

    auto& body = Style::Row(column, "Body", {GuidePanelSize.x - 2 * Style::PanelPad, PictureSide}, Style::PanelPad)
                     .GetTransform();
    auto& picture = Style::Element(body, "Picture", {0.5f, 0.5f}, {PictureSide, PictureSide});
    auto& inset = picture.AddComponent<RoundedBox>();
    inset.Color = Style::PanelInset;
    inset.CornerRadius = Style::CornerRadius;
    inset.Outline = Style::PlumEdge;
    inset.OutlineWidth = 2;
    inset.RaycastTarget = false;
    // 440 - 2 * 12 leaves a picture of 416 inside the frame.
    guide.Image = Icons::Picture(picture.GetTransform(), "Image", nullptr, {0.5f, 0.5f},
                                 {PictureSide - 2 * PictureInset, PictureSide - 2 * PictureInset});
    auto& text = Style::Label(body, "Text", "", Style::BodySize - 4, {0.5f, 0.5f}, {TextWidth, PictureSide});
    text.Alignment = engine::TextAlignment::Left;
    guide.Text = text;

    auto& pager = Style::Row(column, "Pager", {600, ArrowSize.y}, Style::Gap * 2).GetTransform();
    Bind(GuideArrow(pager, "PrevButton", "<"), self, &HeroGuide::PrevPage);
    guide.Page = Style::Label(pager, "PageNumber", "", Style::BodySize, {0.5f, 0.5f}, {200, ArrowSize.y}, Style::Muted);
    Bind(GuideArrow(pager, "NextButton", ">"), self, &HeroGuide::NextPage);
    Style::CloseButton(box).OnClick.AddListener([] {
        if (Navigator::Instance) Navigator::Instance->Back();
    });
    return guide;
}

}  // namespace thornvale
