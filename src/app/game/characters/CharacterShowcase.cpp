/*
 * Holds the chosen animation and view as two indices and pushes them onto the characters,
 * monsters, backdrops and labels it was given. Apply does the whole push, at the start and after
 * each step of a choice. Update then watches for the animation to end and, after a short wait,
 * restarts it on all of them together, while Fit keeps the stage and its captions within the
 * camera's width. Objects are reached through handles that are tested at each use, so one that is
 * gone is skipped.
 */
#include "app/game/characters/CharacterShowcase.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/render/Camera.h"

namespace thornvale {
namespace {

// The order is relied on twice: Member::View is an index into this list, and _view - 1 is another.
// Reordering it changes which way the scene's members face.
constexpr engine::CharacterView Views[] = {engine::CharacterView::Right, engine::CharacterView::Left,
                                           engine::CharacterView::Front, engine::CharacterView::Back};
// Seconds in the stance between two plays of a one-off animation.
constexpr float Pause = 0.45f;

}  // namespace

// The names go to Character::Play as they stand and their order is the order of the button's
// steps. The first one plays when the scene opens.
const std::vector<std::string>& CharacterShowcase::Animations() {
    static const std::vector<std::string> animations{
        "Ready",       "Idle",    "Walk",         "Run",   "Slash1H",    "Stab",          "HeavySlash1H",
        "FastStab",    "Slash2H", "HeavySlash2H", "Shot",  "ChargeHold", "ChargeRelease", "BlockShield",
        "BlockWeapon", "Evade",   "Recoil",       "Death", "Dance"};
    return animations;
}

void CharacterShowcase::NextAnimation() {
    _animation = (_animation + 1) % int(Animations().size());
    Apply();
}

// Five is the "all views" choice plus the four entries of Views; the two must change together.
void CharacterShowcase::NextView() {
    _view = (_view + 1) % 5;
    Apply();
}

// Whatever no test catches falls through to "Attack", as "Slash1H", "Shot" and "ChargeRelease" do.
// A new animation that is not a blow therefore needs a test of its own.
std::string CharacterShowcase::MonsterAnimation() const {
    const std::string& chosen = Animation();
    if (chosen == "Walk" || chosen == "Run") return "Run";
    if (chosen == "Recoil" || chosen == "Evade") return "Recoil";
    if (chosen == "Death") return "Death";
    if (chosen == "Ready" || chosen == "Idle" || chosen == "Dance" || chosen.starts_with("Block") ||
        chosen == "ChargeHold")
        return "Ready";
    return "Attack";
}

std::string CharacterShowcase::ViewName() const {
    return _view == 0 ? "All" : engine::CharacterRig::ViewName(Views[_view - 1]);
}

void CharacterShowcase::Start() {
    Fit();
    Apply();
}

// The camera shows Aspect * OrthographicSize * 2 world units across. At aspect 1.5 and size 5 that
// is 15, so a Width of 17 gives a scale of 0.88; a wider screen is capped at 1. Captions sit on
// the canvas, outside the stage, so their places must be scaled here as well.
void CharacterShowcase::Fit() {
    const auto* camera = engine::Camera::Main();
    auto* stage = Stage.Get();
    if (!camera || !stage) return;
    const float scale = std::min(1.0f, camera->Aspect() * camera->OrthographicSize * 2 / Width);
    stage->GetTransform().LocalScale = {scale, scale, 1};
    // The canvas counts 100 reference pixels to a world unit.
    for (const auto& caption : Captions)
        if (auto* object = caption.Object.Get())
            object->GetTransform().LocalPosition = {caption.At.x * 100 * scale, caption.At.y * 100 * scale, 0};
}

void CharacterShowcase::Apply() {
    for (const auto& backdrop : Backdrops)
        if (auto* object = backdrop.Object.Get()) object->SetActive(backdrop.ForAll == (_view == 0));
    for (const auto& member : Members) {
        auto* character = member.Character.Get();
        if (!character) continue;
        const Placement& place = _view == 0 ? member.All : member.One;
        auto& transform = character->GetTransform();
        transform.LocalPosition = {place.At.x, place.At.y, 0};
        transform.LocalScale = {place.Scale, place.Scale, 1};
        // Also switches back on a character that the previous view had hidden.
        character->GetGameObject().SetActive(place.Scale > 0);
        // With all views on show, a member's View of 2 gives Front and -1 falls back to entry 0,
        // Right. With _view at 3 the result is 2, Front, whatever the member asks for.
        const int view = _view == 0 && member.View >= 0 ? member.View : _view == 0 ? 0 : _view - 1;
        character->SetView(Views[view]);
        character->Play(Animation());
    }
    for (const auto& beast : Beasts) {
        auto* monster = beast.Monster.Get();
        if (!monster) continue;
        const Placement& place = _view == 0 ? beast.All : beast.One;
        monster->GetTransform().LocalPosition = {place.At.x, place.At.y, 0};
        monster->GetTransform().LocalScale = {place.Scale, place.Scale, 1};
        monster->SetView(_view == 0 ? engine::CharacterView::Left : Views[_view - 1]);
        PlayMonster(*monster);
    }
    // A new choice starts its wait afresh instead of inheriting time from the last animation.
    _pause = 0;
    if (auto* label = AnimationLabel.Get()) label->SetText("Animation: " + Animation());
    if (auto* label = ViewLabel.Get()) label->SetText("View: " + ViewName());
}

void CharacterShowcase::Update() {
    Fit();
    // A one-off animation ends in the stance: after a breath it plays again.
    bool ended = false;
    // One finished character is enough to count the round as ended. It has finished if it no
    // longer plays the chosen animation, or if its clip does not loop and has run its full length.
    // An animation the kit cannot find leaves only the first test, and a negative layer is read as
    // 0.
    for (const auto& member : Members) {
        auto* character = member.Character.Get();
        if (!character || !character->GetAnimator() || !character->Kit) continue;
        const auto* clip = character->Kit->Animations->Find(Animation());
        const int layer = std::max(0, character->Kit->Animations->LayerOf(Animation()));
        ended = ended || !character->IsPlaying(Animation()) ||
                (clip && !clip->Clip->Loop && character->GetAnimator()->GetNormalizedTime(layer) >= 1);
    }
    // "Ready" and "Run" are left out because they go on by themselves; counting them would restart
    // the monsters over and over.
    for (const auto& beast : Beasts)
        if (auto* monster = beast.Monster.Get(); monster && monster->GetAnimator())
            ended = ended || (monster->GetAnimator()->GetCurrentStateName(0) == MonsterAnimation() &&
                              monster->GetAnimator()->GetNormalizedTime(0) >= 1 && MonsterAnimation() != "Ready" &&
                              MonsterAnimation() != "Run");
    if (!ended) return;
    _pause += engine::Time::DeltaTime();
    // Only frames with something ended add to the wait. At 0.1 s a frame, the fifth such frame
    // passes 0.45 and replays.
    if (_pause < Pause) return;
    _pause = 0;
    // Restarting everybody, even those still in motion, keeps the rows in step when their clips
    // differ in length.
    for (const auto& member : Members)
        if (auto* character = member.Character.Get()) character->Play(Animation());
    for (const auto& beast : Beasts)
        if (auto* monster = beast.Monster.Get()) PlayMonster(*monster);
}

// The state is set before the clip so that the clip has the last word: for "Attack" the monster is
// put in its ready state and then plays the attack over it. A monster without a kind gets the
// state only.
void CharacterShowcase::PlayMonster(engine::Monster& monster) const {
    const std::string clip = MonsterAnimation();
    // Ready and run are the kit's states; the others are its clips.
    monster.SetState(clip == "Run" ? engine::Monster::RunState : engine::Monster::ReadyState);
    if (auto* animator = monster.GetAnimator(); animator && monster.Kind()) animator->Play(clip);
}

}  // namespace thornvale
