#include "game/interface/elements/ItemTile.h"

#include "engine/core/Localization.h"
#include "engine/ui/Button.h"
#include "game/interface/Style.h"
#include "game/interface/elements/RoundedBox.h"

namespace thornvale {
namespace {

constexpr int NameSize = 19;

engine::Color TypeColor(ItemType type) {
    switch (type) {
        case ItemType::Weapon: return engine::Color::FromBytes(168, 74, 62);
        case ItemType::Armor: return engine::Color::FromBytes(70, 104, 160);
        case ItemType::Helmet: return engine::Color::FromBytes(84, 128, 176);
        case ItemType::Shield: return engine::Color::FromBytes(96, 90, 160);
        case ItemType::Supply: return engine::Color::FromBytes(70, 140, 84);
        case ItemType::Currency: return engine::Color::FromBytes(196, 150, 52);
        case ItemType::Jewelry: return engine::Color::FromBytes(150, 70, 150);
        default: break;
    }
    return engine::Color::FromBytes(112, 100, 88);
}

// The first letter of a UTF-8 text.
std::string Initial(const std::string& text) {
    if (text.empty()) return "?";
    std::size_t length = 1;
    const auto lead = static_cast<unsigned char>(text[0]);
    if (lead >= 0xF0) length = 4;
    else if (lead >= 0xE0) length = 3;
    else if (lead >= 0xC0) length = 2;
    return text.substr(0, length);
}

}  // namespace

std::string ItemTile::Name(const Item& item) {
    return item.Params()->GetLocalizedName(engine::Localization::GetLanguage());
}

engine::GameObject& ItemTile::Build(engine::Transform& parent, const Item& item, bool selected,
                                    std::function<void()> onTap) {
    auto params = item.Params();
    auto& object = Style::Element(parent, item.Id, {0.5f, 0.5f}, {Size, Size});
    auto& face = object.AddComponent<RoundedBox>();
    face.Color = TypeColor(params->Type);
    face.CornerRadius = Style::CornerRadius;
    face.Outline = selected ? Style::TitleGold : Style::Ink;
    face.OutlineWidth = selected ? 7 : 3;
    auto& button = object.AddComponent<engine::Button>();
    button.TargetGraphic = face;
    button.OnClick.AddListener(std::move(onTap));
    const std::string name = Name(item);
    auto& initial = Style::Label(object.GetTransform(), "Initial", "", Style::BodySize + 4, {0.5f, 0.66f}, {Size, 60});
    initial.SetText(Initial(name));
    initial.Bold = true;
    auto& caption = Style::Label(object.GetTransform(), "Name", "", NameSize, {0.5f, 0}, {Size - 12, 50});
    caption.GetTransform().LocalPosition = {0, 30, 0};
    caption.SetText(name);
    caption.MaxLines = 2;
    auto& grade =
        Style::Label(object.GetTransform(), "Grade", "", Style::SmallSize, {0, 1}, {40, 36}, Style::TitleGold);
    grade.GetTransform().LocalPosition = {24, -20, 0};
    grade.SetText(params->Grade());
    grade.Bold = true;
    if (item.Count > 1) {
        auto& count = Style::Label(object.GetTransform(), "Count", "", Style::SmallSize, {1, 1}, {70, 36});
        count.GetTransform().LocalPosition = {-38, -20, 0};
        count.Alignment = engine::TextAlignment::Right;
        count.SetText(std::to_string(item.Count));
        count.Bold = true;
    }
    return object;
}

}  // namespace thornvale
