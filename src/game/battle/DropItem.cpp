/*
 * Takes a dropped item from the throw to the pick-up. Initialize gives it its item, picture and
 * place, Start chooses the landing line and throws the body, and Update first waits for the fall
 * to cross that line and then for the pointer. Land and Take each move the drop one stage on
 * through _grounded and _taken, and Take ends with the object's delayed destruction. Initialize
 * belongs before Start, which plays the drop sound only if the item is set.
 */
#include "game/battle/DropItem.h"

#include "engine/anim/Animator.h"
#include "engine/core/Input.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Scene.h"
#include "engine/physics/CapsuleCollider2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/render/Camera.h"
#include "game/SfxManager.h"
#include "game/battle/BattleHooks.h"
#include "game/common/tweens/ScaleSpring.h"
#include "game/common/tweens/Tween.h"

namespace thornvale {
namespace {

constexpr int GroundFrom = -80;
constexpr int GroundTo = -21;
constexpr int DrawnAbove = 1000;
constexpr float DropRemoveDelay = 1;
constexpr float FlyHeight = 160;
constexpr int FadeTag = 999;

}  // namespace

// The item must not be null: it is dereferenced for its picture and for the warning.
void DropItem::Initialize(ItemPtr item, engine::Vector3 position) {
    Item = std::move(item);
    Picture picture;
    if (FindPicture)
        if (auto params = Item->Params()) picture = FindPicture(*params);
    if (!picture.Base) engine::Log::Warning("No drop picture for " + Item->Id + "; a placeholder is shown.");
    if (auto* image = Image.Get(); image && picture.Base) {
        image->Image = std::move(picture.Base);
        image->Color = picture.Tint;
        if (auto* ink = Ink.Get()) ink->Image = std::move(picture.Ink);
    }
    // Asks the renderer and not picture.Base, which has been moved from by now. The placeholder
    // also shows when there is no Image renderer at all.
    if (auto* placeholder = Placeholder.Get()) placeholder->SetEnabled(!(Image.Get() && Image->Image));
    GetTransform().SetPosition({position.x, position.y, 0});
}

void DropItem::Start() {
    if (auto* image = Image.Get())
        image->GetTransform().LocalRotation = static_cast<float>(engine::Random::Range(RotationFrom, RotationTo + 1));
    _groundLine = engine::Random::Range(GroundFrom, GroundTo + 1);
    // Drops lower on the road draw in front.
    if (auto* image = Image.Get()) image->SortingOrder = std::abs(_groundLine) + DrawnAbove;
    // The outline goes one step above its own picture: a ground line of -50 gives 1050 for the
    // picture and 1051 for the ink.
    if (auto* ink = Ink.Get()) ink->SortingOrder = std::abs(_groundLine) + DrawnAbove + 1;
    // Off during the flight; Land switches it on, and PointerOver tests against it.
    if (auto* collider = GetGameObject().GetComponent<engine::CapsuleCollider2D>()) collider->SetEnabled(false);
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody2D>()) {
        float u = engine::Random::Range(-1.0f, 1.0f);
        float v = engine::Random::Range(1.0f, 1.5f);
        // With the default Force of (1, 4) the throw is between -1 and 1 sideways and between 4
        // and 6 upwards.
        body->AddForce({Force.x * u, Force.y * v});
    }
    if (auto* sfx = SfxManager::Instance; sfx && Item) sfx->OnItemDrop(*Item);
}

void DropItem::Update() {
    if (!_grounded) {
        if (GetTransform().LocalPosition.y < static_cast<float>(_groundLine)) Land();
        // Returning here means that a drop can be taken by the pointer in the update after its
        // landing at the earliest.
        return;
    }
    if (!_taken && PointerOver()) Take();
}

void DropItem::Land() {
    // A frame's step can carry the drop past the line, so it is set back onto it exactly.
    GetTransform().LocalPosition.y = static_cast<float>(_groundLine);
    if (auto* body = GetGameObject().GetComponent<engine::Rigidbody2D>()) {
        // Without stopping the body, gravity would pull the drop on below its line.
        body->Velocity = {};
        body->Simulated = false;
    }
    if (auto* collider = GetGameObject().GetComponent<engine::CapsuleCollider2D>()) collider->SetEnabled(true);
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) {
        animator->SetEnabled(true);
        animator->Play("Drop");
    }
    // It bounces as it lands.
    ScaleSpring::Begin(GetGameObject(), 1, 1.3f, 22, 5);
    _grounded = true;
}

void DropItem::FlyOff() {
    auto& transform = GetTransform();
    Tween::Position(transform, transform.LocalPosition + engine::Vector3(0, FlyHeight, 0), DropRemoveDelay);
    // The handles are copied into the callback and checked on each step, as a renderer may be gone
    // before the fade ends.
    Tween::Common(
        *this,
        [image = Image, ink = Ink, glow = Glow, token = Placeholder](float alpha) {
            if (auto* sprite = image.Get()) sprite->Color.a = alpha;
            if (auto* outline = ink.Get()) outline->Color.a = alpha;
            if (auto* shapes = token.Get()) shapes->Color.a = alpha;
            // The glow stays at four fifths of the others: 0.8 at the start, 0.4 halfway.
            if (auto* light = glow.Get()) light->Color.a = alpha * 0.8f;
        },
        FadeTag, 1, 0, DropRemoveDelay);
}

bool DropItem::PointerOver() const {
    if (!engine::Input::PrimaryHeld()) return false;
    auto* collider = GetGameObject().GetComponent<engine::CapsuleCollider2D>();
    auto* camera = engine::Camera::Main();
    if (!collider || !camera) return false;
    auto world = camera->ScreenToWorld(engine::Input::PointerPosition());
    return collider->OverlapPoint({world.x, world.y});
}

void DropItem::Take() {
    // Take is public, so it guards itself: a drop still in the air or already taken changes
    // nothing.
    if (_taken || !_grounded) return;
    // Set before the battle is told, so a nested call cannot add the item twice.
    _taken = true;
    if (auto* battle = BattleHooks::Instance) battle->AddItem(Item);
    if (auto* collider = GetGameObject().GetComponent<engine::CapsuleCollider2D>()) collider->SetEnabled(false);
    if (auto* animator = GetGameObject().GetComponent<engine::Animator>()) animator->Play("Pick");
    if (auto* sfx = SfxManager::Instance; sfx && Item) sfx->OnItemTake(*Item);
    FlyOff();
    // The wait equals the length of the rise and fade, so the object goes when it has become
    // invisible. The handle covers an object destroyed earlier by something else.
    engine::ExecuteIn(
        *this,
        [drop = engine::Handle<engine::GameObject>(GetGameObject())] {
            if (auto* object = drop.Get()) object->GetScene().Destroy(*object);
        },
        DropRemoveDelay);
}

}  // namespace thornvale
