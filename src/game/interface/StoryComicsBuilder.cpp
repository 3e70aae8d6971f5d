/*
 * Builds the comic's element tree and hands its parts to a StoryComics component, which does all
 * the animating. The root carries the component and holds three layers created from back to front:
 * the smoke, the "Comic" group with pages, caption and buttons, and the logo. Smoke and logo stay
 * outside that group because the ending fades the group as a whole while the logo is still to
 * come. Pages and caption keys are generated from the same panel count, so the page index inside
 * each key finds its entry in Pages.
 */
#include "game/interface/StoryComicsBuilder.h"

#include <filesystem>

#include "engine/audio/AudioClipCache.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "game/interface/Bind.h"
#include "game/interface/ComicPanels.h"
#include "game/interface/Icons.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

using engine::Vector2;

constexpr Vector2 ComicsPanelSize = ComicPanels::Size;
// Drawn smaller than painted, so that on a 4:3 screen the grid leaves the close button its corner.
constexpr float PageScale = 0.88f;
constexpr float GridGap = 24;
// The grid's centre sits above the screen's, leaving the caption its strip below.
constexpr float GridRaise = 62;
constexpr Vector2 CaptionSize{920, 150};
constexpr float CaptionY = -385;

// Adds a purely decorative box: with RaycastTarget off it takes no taps from the buttons.
RoundedBox& Box(engine::GameObject& object, engine::Color fill, float radius) {
    auto& box = object.AddComponent<RoundedBox>();
    box.Color = fill;
    box.CornerRadius = radius;
    box.RaycastTarget = false;
    return box;
}

// Builds one panel of the grid and returns the group that fades it. Indices run row by row: 0 and
// 1 on top, 2 and 3 below. A fifth panel would need a new row rule, since every index from 2 up
// lands in the lower row.
engine::CanvasGroup& Page(engine::Transform& comic, int index) {
    // Half the scaled panel width, with its 8 units of margin on each side, plus half the gap.
    // Neighbouring panels therefore end 12 units either side of the centre, 24 apart.
    const float x = (index % 2 == 0 ? -1.0f : 1.0f) * ((ComicsPanelSize.x + 16) * PageScale + GridGap) * 0.5f;
    const float y = GridRaise + (index < 2 ? 1.0f : -1.0f) * ((ComicsPanelSize.y + 16) * PageScale + GridGap) * 0.5f;
    // The panel's place on the page, faintly drawn until the panel comes.
    auto& slot = Style::Element(comic, "Slot" + std::to_string(index), {0.5f, 0.5f}, ComicsPanelSize + Vector2{16, 16});
    slot.GetTransform().LocalPosition = {x, y, 0};
    slot.GetTransform().LocalScale = {PageScale, PageScale, 1};
    auto& slotBox = Box(slot, {1, 1, 1, 0.03f}, 10);
    slotBox.Outline = engine::Color{Style::PlumEdge.r, Style::PlumEdge.g, Style::PlumEdge.b, 0.25f};
    slotBox.OutlineWidth = 2;
    // The paper margin and the ink frame of a comic panel.
    auto& page = Style::Element(comic, "Page" + std::to_string(index), {0.5f, 0.5f}, ComicsPanelSize + Vector2{16, 16});
    page.GetTransform().LocalPosition = {x, y, 0};
    page.GetTransform().LocalScale = {PageScale, PageScale, 1};
    // The group belongs to the page and not to the slot, so the slot's faint outline stays visible
    // while the page is at alpha 0.
    auto& group = page.AddComponent<engine::CanvasGroup>();
    auto& paper = Box(page, Style::Cream, 10);
    paper.Outline = Style::Ink;
    paper.OutlineWidth = 3;
    // Smaller than the paper by 16 in both directions, which leaves the 8-unit margin around the
    // drawing.
    auto& art = Style::Element(page.GetTransform(), "Art", {0.5f, 0.5f}, ComicsPanelSize);
    ComicPanels::Draw(art.AddComponent<VectorArt>(), index);
    // A box with a transparent fill, used for its outline alone; as a child of the art it follows
    // the drawing's edge.
    auto& frame = Box(Style::Fill(art.GetTransform(), "Frame"), {0, 0, 0, 0}, 4);
    frame.Outline = Style::Ink;
    frame.OutlineWidth = 5;
    return group;
}

// Makes a square button level with the caption box. The glyph is set directly on the button's
// text, which is expected to be the last child of its graphic.
engine::Button& ComicsArrow(engine::Transform& parent, const char* name, const char* glyph, float x) {
    auto& button = Style::Button(parent, name, "", Style::ButtonKind::Secondary, {0.5f, 0.5f},
                                 {Style::ButtonHeight, Style::ButtonHeight});
    button.GetTransform().LocalPosition = {x, CaptionY, 0};
    auto* label = button.TargetGraphic->GetTransform().Children().back()->GetGameObject().GetComponent<engine::Text>();
    label->SetText(glyph);
    label->FontSize = Style::HeadingSize;
    return button;
}

void Music(StoryComics& comic) {
    auto& source = comic.GetGameObject().AddComponent<engine::AudioSource>();
    source.Loop = true;
    // Handed over before the file check, so StoryComics has a source to play and fade even when it
    // has no clip.
    comic.AudioSource = source;
    // The comic plays silent on a build without its music.
    if (!std::filesystem::exists(engine::Resources::Root() / StoryComics::MusicPath)) {
        engine::Log::Warning(std::string("The comic's music is missing: ") + StoryComics::MusicPath);
        return;
    }
    source.Clip = engine::AudioClipCache::Get(StoryComics::MusicPath);
}

}  // namespace

StoryComics& StoryComicsBuilder::Build(engine::Scene& scene) {
    auto& canvas = Style::Canvas(scene, "ComicCanvas", 0);
    auto& root = Style::Fill(canvas.GetTransform(), "StoryComics");
    root.AddComponent<engine::Image>().Color = Style::Ink;
    auto& comic = root.AddComponent<StoryComics>();
    // The buttons are bound to this handle rather than to a plain reference.
    const engine::Handle<StoryComics> self(comic);
    comic.Smoke = Style::Fill(root.GetTransform(), "Smoke").AddComponent<ComicSmoke>();

    auto& all = Style::Fill(root.GetTransform(), "Comic");
    comic.CanvasGroup = all.AddComponent<engine::CanvasGroup>();
    auto& art = all.GetTransform();
    // Pushed in index order, because StoryComics uses the number in a caption key directly as an
    // index into Pages.
    for (int page = 0; page < ComicPanels::Count; ++page) comic.Pages.push_back(Page(art, page));

    auto& caption = Style::Element(art, "Caption", {0.5f, 0.5f}, CaptionSize);
    caption.GetTransform().LocalPosition = {0, CaptionY, 0};
    comic.CommentGroup = caption.AddComponent<engine::CanvasGroup>();
    auto& captionBox = Box(caption, Style::PanelFill, 26);
    captionBox.Outline = Style::PanelEdge;
    captionBox.OutlineWidth = 3;
    // Leaves 30 units free at the sides and 10 above and below, so the text gets 860 by 130.
    auto& text = Style::Label(caption.GetTransform(), "Comment", "", Style::BodySize, {0.5f, 0.5f},
                              CaptionSize - Vector2{60, 20});
    comic.Comment = text;

    // Has a group of its own so the buttons can appear later than the caption, yet sits inside the
    // comic's group and fades out with it.
    auto& buttons = Style::Fill(art, "PageButtons");
    comic.PageButtons = buttons.AddComponent<engine::CanvasGroup>();
    // Half the caption (460), a Gap and half an arrow, so each arrow's inner edge is one Gap from
    // the caption box.
    const float arrowX = CaptionSize.x * 0.5f + Style::Gap + Style::ButtonHeight * 0.5f;
    Bind(ComicsArrow(buttons.GetTransform(), "PrevButton", "<", -arrowX), self, &StoryComics::ShowPrevPage);
    Bind(ComicsArrow(buttons.GetTransform(), "NextButton", ">", arrowX), self, &StoryComics::ShowNextPage);
    Bind(Style::CloseButton(buttons.GetTransform()), self, &StoryComics::Close);

    auto& logo = Style::Element(root.GetTransform(), "Logo", {0.5f, 0.5f}, {1200, 400});
    comic.Logo = logo.AddComponent<engine::CanvasGroup>();
    Icons::Picture(logo.GetTransform(), "Title", Icons::Logo(), {0.5f, 0.6f}, Style::LogoSize);
    Style::Label(logo.GetTransform(), "Tagline", "Menu.Tagline", Style::BodySize, {0.5f, 0.2f}, {1100, 60},
                 Style::Muted);

    // Two captions for each panel in playing order: "Comic.0.1", "Comic.0.2", "Comic.1.1" and so
    // on. The middle number is what PageOf reads, so changing this format means changing PageOf
    // too.
    for (int page = 0; page < ComicPanels::Count; ++page)
        for (const char* line : {".1", ".2"}) comic.Comments.push_back("Comic." + std::to_string(page) + line);
    // Starts quickly and settles.
    comic.AnimationCurve = engine::AnimationCurve({{0, 0, 0, 2}, {1, 1, 0, 0}});
    Music(comic);
    return comic;
}

}  // namespace thornvale
