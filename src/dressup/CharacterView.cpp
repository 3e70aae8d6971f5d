/*
 * Puts a dress-up character on the kit's figure, a child object made in Awake. Show turns the
 * character into a kit look and dresses the figure; Play sets the motion and remembers it, so Show
 * can start it on a figure that was not there when Play was called.
 */
#include "dressup/CharacterView.h"

#include "dressup/Catalogue.h"
#include "dressup/KitLook.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace thornvale::dressup {
namespace {

engine::CharacterView KitView(ViewDirection direction) {
    switch (direction) {
        case ViewDirection::Left: return engine::CharacterView::Left;
        case ViewDirection::Right: return engine::CharacterView::Right;
        case ViewDirection::Up: return engine::CharacterView::Back;
        case ViewDirection::Down: return engine::CharacterView::Front;
    }
    return engine::CharacterView::Front;
}

}  // namespace

void CharacterView::Awake() {
    // The kit's figure stands on its feet at its origin, 1.5 units tall: a child puts it in the view.
    auto& object = GetGameObject().GetScene().CreateObject("Figure", &GetTransform());
    // The 1.5 units scaled by 1.75 make 2.625, so the figure reaches from -0.75 to 1.875 in the
    // view.
    object.GetTransform().LocalPosition = {0, Feet, 0};
    object.GetTransform().LocalScale = {Scale, Scale, 1};
    _figure = object.AddComponent<engine::Character>();
}

void CharacterView::Show(const DressupCharacter& character, ViewDirection direction) {
    auto* figure = _figure.Get();
    // The character is not kept here: a Show before the figure or its kit exists has no effect and
    // has to be repeated.
    if (!figure || !figure->Kit) return;
    const auto look = KitLook::Of(character, Catalogue::Current(), *figure->Kit->Collection);
    figure->Dress(look.Appearance, look.Equipment);
    figure->SetView(KitView(direction));
    if (!figure->IsPlaying(_animation)) figure->Play(_animation);
}

void CharacterView::Play(const std::string& animation) {
    _animation = animation;
    if (auto* figure = _figure.Get(); figure && !figure->IsPlaying(animation)) figure->Play(animation);
}

}  // namespace thornvale::dressup
