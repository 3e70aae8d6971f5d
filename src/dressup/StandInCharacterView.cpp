/*
 * Turns a character's worn items and colours into a flat list of coloured shapes. Show builds the
 * list with ShapesOf, keeps it and hands it to the ShapeRenderer that Awake adds; Paint later
 * draws the kept list into a bitmap, so a picture shows the character and direction of the last
 * Show, and nothing before the first one. The list runs from back to front: a part added later
 * covers the earlier ones, so the order of the blocks in ShapesOf matters.
 */
#include "dressup/StandInCharacterView.h"

#include <cstdlib>

#include "dressup/Catalogue.h"
#include "dressup/ShapePainter.h"
#include "engine/core/GameObject.h"
#include "engine/render/ShapeRenderer.h"

namespace thornvale::dressup {
namespace {

using engine::Color;
using engine::Shape;
using engine::Vector2;

// Takes exactly '#' and six digits: "#FF8000" gives the bytes 255, 128, 0. Text of another length,
// such as one with an alpha pair, gives the fallback.
Color FromHex(const std::string& text, Color fallback) {
    if (text.size() != 7 || text[0] != '#') return fallback;
    const auto value = std::strtoul(text.c_str() + 1, nullptr, 16);
    return Color::FromBytes((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

Color Darker(Color color) { return {color.r * 0.6f, color.g * 0.6f, color.b * 0.6f, color.a}; }

// The worn item of a tab and its place in its tab's list (which shape a body part takes).
struct Worn {
    // Null when the tab has nothing worn or its stored id is not in the catalogue. Index is then
    // 0, so a body part takes the same shape as with the first item of its list.
    const DressupItem* Item = nullptr;
    int Index = 0;
};

Worn WornOf(const DressupCharacter& character, const char* tab) {
    auto it = character.Items.find(tab);
    if (it == character.Items.end()) return {};
    const auto items = Catalogue::Current().ItemsOf(tab);
    for (std::size_t i = 0; i < items.size(); ++i)
        if (items[i]->Id == it->second) return {items[i], static_cast<int>(i)};
    return {};
}

// The character's own colour for the tab wins over the item's catalogue colour. If that stored
// colour cannot be parsed, the result is the fallback, not the item's colour.
Color ColourOf(const DressupCharacter& character, const char* tab, const Worn& worn, Color fallback) {
    auto it = character.Colors.find(tab);
    if (it != character.Colors.end()) return FromHex(it->second, fallback);
    return worn.Item ? FromHex(worn.Item->Color, fallback) : fallback;
}

}  // namespace

void StandInCharacterView::Awake() { GetGameObject().AddComponent<engine::ShapeRenderer>(); }

void StandInCharacterView::Show(const DressupCharacter& character, ViewDirection direction) {
    _shapes = ShapesOf(character, direction);
    // Without a renderer, as before Awake has run, the shapes are still kept for Paint.
    if (auto* renderer = GetGameObject().GetComponent<engine::ShapeRenderer>()) renderer->Shapes = _shapes;
}

void StandInCharacterView::Paint(engine::Bitmap& picture, Vector2 origin, float pixelsPerUnit) const {
    ShapePainter::Paint(picture, _shapes, origin, pixelsPerUnit);
}

// Down is the front view, Up the back view, and the other directions are side views. Side views
// multiply the x of face and held items by facing, so one set of numbers serves both sides.
std::vector<Shape> StandInCharacterView::ShapesOf(const DressupCharacter& character, ViewDirection direction) {
    std::vector<Shape> shapes;
    const bool front = direction == ViewDirection::Down;
    const bool back = direction == ViewDirection::Up;
    const bool side = !front && !back;
    // Which way a side view faces: -1 left, 1 right.
    const float facing = direction == ViewDirection::Left ? -1.0f : 1.0f;

    const auto ears = WornOf(character, "Ears");
    // The skin of head and hands is the colour of the "Ears" tab, so recolouring the ears
    // recolours them too.
    const Color skin = ColourOf(character, "Ears", ears, Color::FromBytes(232, 184, 144));
    const auto armour = WornOf(character, "Armor");
    const Color cloth =
        armour.Item ? FromHex(armour.Item->Color, Color::FromBytes(90, 110, 140)) : Color::FromBytes(90, 110, 140);
    // Armour also dyes the legs, at 0.6 of its colour: the default 90, 110, 140 becomes 54, 66,
    // 84. Without armour they have a colour of their own.
    const Color legs = armour.Item ? Darker(cloth) : Color::FromBytes(70, 60, 60);

    // Legs and body.
    const float legGap = side ? 0.0f : 0.18f;
    // Centred at -0.9 and 0.8 high, the legs reach from -1.3 to -0.5. In a side view both have x =
    // 0 and coincide.
    for (float x : {-legGap, legGap}) shapes.push_back(Shape::RoundedRect({x, -0.9f}, {0.26f, 0.8f}, 0.08f, legs));
    shapes.push_back(Shape::RoundedRect({0, -0.15f}, {side ? 0.55f : 0.8f, 0.9f}, 0.15f, cloth));
    const float armX = side ? 0.0f : 0.5f;
    for (float x : {-armX, armX}) shapes.push_back(Shape::RoundedRect({x, -0.2f}, {0.2f, 0.75f}, 0.08f, Darker(cloth)));
    for (float x : {-armX, armX}) shapes.push_back(Shape::Circle({x, -0.62f}, 0.11f, skin));

    // Ears behind the head: round, pointed or long.
    const float earLength = 0.16f + 0.1f * static_cast<float>(ears.Index);
    // Each place in the ear list adds 0.1 to the length: 0.16, 0.26, 0.36. The head is added after
    // the ears and covers their inner part.
    if (!side) {
        for (float x : {-0.42f, 0.42f}) shapes.push_back(Shape::Ellipse({x, 0.62f}, {0.16f, earLength}, skin));
    } else {
        shapes.push_back(Shape::Ellipse({-0.05f * facing, 0.62f}, {0.16f, earLength}, skin));
    }
    shapes.push_back(Shape::Circle({0, 0.62f}, 0.42f, skin));

    // Hair: a cap of the head, longer for the braid and the mop; none when bald.
    const auto hair = WornOf(character, "Hair");
    const Color hairColour = ColourOf(character, "Hair", hair, Color::FromBytes(90, 58, 34));
    if (hair.Item && hair.Item->Name != "Bald") {
        // Repeats every three places in the hair list: 0.1, 0.18, 0.26. Only the back view uses
        // it; the front and side views share one fixed outline.
        const float length = 0.1f + 0.08f * static_cast<float>(hair.Index % 3);
        if (back) {
            // The centre drops by half of what the height gains, so the top stays at 1.04 while
            // the lower edge falls to 0.2 - length: 0.02 for a length of 0.18.
            shapes.push_back(Shape::Ellipse({0, 0.62f - length * 0.5f}, {0.9f, 0.84f + length}, hairColour));
        } else {
            shapes.push_back(Shape::Polygon({{-0.44f, 0.6f},
                                             {-0.36f, 0.96f},
                                             {0, 1.1f},
                                             {0.36f, 0.96f},
                                             {0.44f, 0.6f},
                                             {0.2f, 0.86f},
                                             {-0.2f, 0.86f}},
                                            hairColour));
        }
    }

    // The face, on the front and the facing side.
    if (!back) {
        const auto eyes = WornOf(character, "Eyes");
        const Color eyeColour = ColourOf(character, "Eyes", eyes, Color::FromBytes(58, 106, 160));
        // 0.06, 0.09 or 0.12 high; the last fills the full height of the white behind it.
        const float eyeHeight = 0.06f + 0.03f * static_cast<float>(eyes.Index % 3);
        std::vector<float> eyeXs = side ? std::vector<float>{0.2f * facing} : std::vector<float>{-0.15f, 0.15f};
        const auto brows = WornOf(character, "Eyebrows");
        const Color browColour = ColourOf(character, "Eyebrows", brows, Color::FromBytes(58, 42, 26));
        // Lowers the brow's left end and raises its right end: index 2 gives 0.04, so the ends lie
        // at 0.73 and 0.81. The tilt keeps growing with the index, while the thickness repeats
        // every three.
        const float browTilt = 0.02f * static_cast<float>(brows.Index);
        for (float x : eyeXs) {
            shapes.push_back(Shape::Ellipse({x, 0.66f}, {0.12f, 0.12f}, Color{1, 1, 1, 1}));
            shapes.push_back(Shape::Ellipse({x, 0.66f}, {0.07f, eyeHeight}, eyeColour));
            shapes.push_back(Shape::Path({{x - 0.08f, 0.77f - browTilt}, {x + 0.08f, 0.77f + browTilt}}, browColour,
                                         0.035f + 0.01f * static_cast<float>(brows.Index % 3)));
        }
        const auto mouth = WornOf(character, "Mouth");
        const Color lips =
            mouth.Item ? FromHex(mouth.Item->Color, Color::FromBytes(160, 48, 48)) : Color{0.6f, 0.2f, 0.2f, 1};
        const float mouthX = side ? 0.18f * facing : 0.0f;
        // Places in the mouth list choose the shape: index 3 is the open mouth, index 1 the wide
        // one, and the rest, including no mouth item, are narrow and closed.
        const float open = mouth.Index == 3 ? 0.09f : 0.035f;
        const float width = mouth.Index == 1 ? 0.24f : 0.16f;
        shapes.push_back(Shape::Ellipse({mouthX, 0.42f}, {side ? width * 0.6f : width, open}, lips));
    }

    // The helmet over the head.
    if (const auto helmet = WornOf(character, "Helmet"); helmet.Item) {
        const Color metal = FromHex(helmet.Item->Color, Color{0.6f, 0.6f, 0.6f, 1});
        shapes.push_back(
            Shape::Polygon({{-0.48f, 0.7f}, {-0.4f, 1.02f}, {0, 1.16f}, {0.4f, 1.02f}, {0.48f, 0.7f}}, metal));
        shapes.push_back(Shape::RoundedRect({0, 0.72f}, {1.0f, 0.1f}, 0.04f, Darker(metal)));
    }

    // What the hands hold: a weapon in the leading hand, a shield or a bow in the other.
    const float hand = side ? 0.15f * facing : 0.5f;
    for (const char* tab : {"Melee1H", "Melee2H"}) {
        if (const auto weapon = WornOf(character, tab); weapon.Item) {
            const Color blade = FromHex(weapon.Item->Color, Color{0.8f, 0.8f, 0.85f, 1});
            const float length = std::string(tab) == "Melee2H" ? 1.5f : 0.95f;
            // The centre moves up with the length so that the lower end stays at -0.55: the long
            // blade reaches 0.95, the short one 0.4.
            shapes.push_back(Shape::RoundedRect({hand, -0.55f + length * 0.5f}, {0.1f, length}, 0.04f, blade));
            shapes.push_back(Shape::RoundedRect({hand, -0.5f}, {0.3f, 0.07f}, 0.03f, Darker(blade)));
        }
    }
    // In the back view the shield is left out altogether.
    if (const auto shield = WornOf(character, "Shield"); shield.Item && !back) {
        const Color face = FromHex(shield.Item->Color, Color{0.5f, 0.35f, 0.2f, 1});
        const float x = side ? 0.32f * facing : -0.55f;
        shapes.push_back(
            Shape::Ellipse({x, -0.25f}, {side ? 0.25f : 0.55f, 0.7f}, face).WithOutline(Darker(face), 0.05f));
    }
    if (const auto bow = WornOf(character, "Bow"); bow.Item) {
        const Color wood = FromHex(bow.Item->Color, Color{0.55f, 0.4f, 0.2f, 1});
        const float x = side ? 0.3f * facing : -0.6f;
        const float bend = side ? 0.25f * facing : -0.25f;
        // The limb and the string are paths, which ShapePainter strokes but does not fill. They
        // share their end points, so the string meets the limb at both tips.
        shapes.push_back(Shape::Path({{x, 0.45f}, {x + bend, 0.1f}, {x + bend, -0.5f}, {x, -0.85f}}, wood, 0.07f));
        shapes.push_back(Shape::Path({{x, 0.45f}, {x, -0.85f}}, Color{0.95f, 0.95f, 0.9f, 1}, 0.02f));
    }
    return shapes;
}

}  // namespace thornvale::dressup
