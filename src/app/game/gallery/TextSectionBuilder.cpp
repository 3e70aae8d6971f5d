/*
 * Fills a section with rows of labels, each row showing one feature of text. Three local helpers
 * do the layout: one places a row at a given top, one cuts a cell out of a row, and one fills a
 * row and returns a padded area inside it. Row tops are fixed offsets from ContentTop, so a row
 * that grows taller needs the later ones moved by hand.
 */
#include "app/game/gallery/TextSectionBuilder.h"

#include "app/game/gallery/GalleryLayout.h"
#include "app/game/gallery/GalleryPictures.h"
#include "app/game/gallery/GallerySection.h"

namespace thornvale::gallery {

using engine::Color;
using engine::GameObject;
using engine::Scene;
using engine::TextAlignment;
using engine::Transform;
namespace colors = palette;

void TextSectionBuilder::Build(Scene& scene, Transform& canvas) {
    auto& section = Section(scene, canvas, "Text", 1, 0, 2);
    // The return type is spelled out because a lambda would otherwise deduce a plain GameObject
    // and return a copy.
    auto row = [&](float top, float height) -> GameObject& {
        auto& object = Element(scene, "Row", section.GetTransform());
        TopRow(object, top, height);
        return object;
    };
    // The bounds are fractions of the parent's width, so cells that meet share a number, as 0.27
    // does in the sizes row.
    auto column = [&](GameObject& parent, float from, float to) -> Transform& {
        auto& object = Element(scene, "Cell", parent.GetTransform());
        Column(object, from, to);
        return object.GetTransform();
    };
    // The label goes into an inset child, which keeps the text clear of the edges of the filled
    // box.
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
        // Strips 38 high every 44 leave gaps of 6: the tops are 110, 154 and 198, and the last
        // strip ends at 236, before the wrapping row at 248.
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
    // The tags nest three deep with words after each closing tag, which shows the enclosing colour
    // coming back.
    Label(scene, row(ContentTop + 492, 64).GetTransform(),
          "<color=yellow>outer <color=#FF6E91>inner <color=cyan>deepest</color> inner</color> outer</color>", 22,
          TextAlignment::TopLeft);
    auto& sprites =
        Label(scene, row(ContentTop + 562, 44).GetTransform(), "Gold <sprite=0> 120 · Gems <sprite=1> 7", 24);
    // The number in a sprite tag is an index into this list: 0 is the coin and 1 the gem, so the
    // order must match the text above.
    sprites.InlineSprites = {Coin(), Gem()};
    // The sentence is a well-known pangram that uses every letter of the Russian alphabet.
    Label(scene, row(ContentTop + 618, 90).GetTransform(),
          "Кириллица: съешь же ещё этих мягких французских булок, да выпей чаю.", 22, TextAlignment::TopLeft);
    Label(scene, row(ContentTop + 730, 60).GetTransform(), "Each label is rasterised once and cached.", 18,
          TextAlignment::TopLeft, colors::Muted);
}

}  // namespace thornvale::gallery
