#include "engine/kits/Character.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

// Seconds of a new clip over which it takes over from the pose of the last one.
constexpr float FadeTime = 0.12f;

std::vector<Handle<Character>>& Enabled() {
    static std::vector<Handle<Character>> enabled;
    return enabled;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color ToColor(Color32 c) { return Color::FromBytes(c.r, c.g, c.b, c.a); }

BoneDelta Blend(const BoneDelta& from, const BoneDelta& to, float t) {
    return {Vector2::Lerp(from.Position, to.Position, t), from.Rotation + (to.Rotation - from.Rotation) * t,
            Vector2::Lerp(from.Scale, to.Scale, t)};
}

void AddSprite(DrawList& list, const Sprite& sprite, const Affine2& toScreen, Color tint) {
    if (sprite.Area.width <= 0 || sprite.Area.height <= 0 || tint.a <= 0) return;
    const Vector2 size = sprite.WorldSize();
    const float left = -sprite.Pivot.x * size.x, bottom = -sprite.Pivot.y * size.y;
    const Vector2 corners[4] = {toScreen.Apply({left, bottom + size.y}), toScreen.Apply({left + size.x, bottom + size.y}),
                                toScreen.Apply({left + size.x, bottom}), toScreen.Apply({left, bottom})};
    Vector2 uvs[4] = {};
    std::uint32_t texture = 0;
    if (sprite.Source && sprite.Source->Width > 0 && sprite.Source->Height > 0) {
        texture = sprite.Source->Id;
        const float u0 = sprite.Area.x / sprite.Source->Width, u1 = (sprite.Area.x + sprite.Area.width) / sprite.Source->Width;
        const float v0 = sprite.Area.y / sprite.Source->Height, v1 = (sprite.Area.y + sprite.Area.height) / sprite.Source->Height;
        uvs[0] = {u0, v0};
        uvs[1] = {u1, v0};
        uvs[2] = {u1, v1};
        uvs[3] = {u0, v1};
    }
    list.AddQuad(texture, corners, uvs, tint);
}

Affine2 Then(const Affine2& outer, const Affine2& inner) {
    return {outer.Apply(inner.Origin), outer.AxisX * inner.AxisX.x + outer.AxisY * inner.AxisX.y,
            outer.AxisX * inner.AxisY.x + outer.AxisY * inner.AxisY.y};
}

}  // namespace

void Character::RegisterStage(SceneManager& manager) {
    manager.AddFrameStage("characters", [&manager] {
        std::erase_if(Enabled(), [](const Handle<Character>& handle) { return !handle; });
        for (const auto& handle : std::vector(Enabled())) {
            Character* character = handle.Get();
            if (!character || !character->IsActiveAndEnabled()) continue;
            if (&character->GetGameObject().GetScene() != manager.ActiveScene()) continue;
            character->UpdatePose();
        }
    });
}

void Character::Awake() {
    Animator* animator = GetGameObject().GetComponent<Animator>();
    if (!animator) animator = &GetGameObject().AddComponent<Animator>();
    _animator = animator;
    SetKit(HumanoidKit::Instance());
}

void Character::SetKit(std::shared_ptr<const HumanoidKit> kit) {
    Kit = std::move(kit);
    for (const auto& handle : _anchors)
        if (GameObject* anchor = handle.Get()) GetGameObject().GetScene().Destroy(*anchor);
    _anchors.clear();
    _bones.clear();
    _clip.clear();
    _fading = false;
    if (Kit) {
        if (Animator* animator = _animator.Get()) animator->SetController(Kit->Animations->Controller);
        for (const auto& anchor : Kit->Rig.Anchors)
            _anchors.emplace_back(&GetGameObject().GetScene().CreateObject(anchor.Name, &GetTransform()));
    }
    Dress(_appearance, _equipment);
}

void Character::OnEnable() { Enabled().emplace_back(this); }

void Character::OnDisable() { std::erase(Enabled(), Handle<Character>(this)); }

void Character::SetView(CharacterView view) {
    _view = view;
    UpdatePose();
}

void Character::Dress(const CharacterAppearance& appearance, const std::vector<CharacterEquipment>& equipment) {
    _appearance = appearance;
    _equipment = equipment;
    Resolve();
    UpdatePose();
}

void Character::Resolve() {
    _parts.clear();
    if (!Kit || !Kit->Collection) return;
    const Brightkeep& collection = *Kit->Collection;
    auto add = [this](const std::string& name, const BrightkeepEntry* entry, Color tint = {}) {
        _parts.push_back({name, entry, entry ? Multiply(tint, entry->Tint) : tint});
    };
    // An empty name is a part left off (a bald head).
    auto body = [&](const char* group, const std::string& name) {
        add(group, name.empty() ? nullptr : collection.FindOrDefault(group, name));
    };
    const BrightkeepEntry* helmet = nullptr;
    for (const auto& item : _equipment) {
        const char* group = CharacterEquipment::GroupOf(item.Slot);
        const BrightkeepEntry* entry = collection.FindLook(group, item.Path, item.Fallbacks);
        if (!entry) continue;
        switch (item.Slot) {
            case EquipmentSlot::Armor: add("Armor", entry); break;
            case EquipmentSlot::Helmet: helmet = entry; add("Helmet", entry); break;
            case EquipmentSlot::Melee1H:
            case EquipmentSlot::Melee2H: add("Weapon", entry); break;
            case EquipmentSlot::Shield: add("Shield", entry); break;
            case EquipmentSlot::Bow: add("Bow", entry); break;
        }
    }
    body("Body", _appearance.Body);
    body("Underwear", _appearance.Underwear);
    if (!helmet || helmet->HasTag("ShowEars")) body("Ears", _appearance.Ears);
    body("Eyes", _appearance.Eyes);
    body("Eyebrows", _appearance.Eyebrows);
    body("Mouth", _appearance.Mouth);
    // Under a helmet only a helmet for full hair keeps the hair; the others show the short default.
    body("Hair", helmet && !helmet->HasTag("FullHair") && !_appearance.Hair.empty() ? "Default" : _appearance.Hair);
    add("Shadow", collection.Find("Shadow", "Humanoid"));
}

const Character::Part* Character::FindPart(const std::string& name) const {
    auto found = std::ranges::find(_parts, name, &Part::Name);
    return found == _parts.end() ? nullptr : &*found;
}

const BrightkeepEntry* Character::PartEntry(const std::string& part) const {
    const Part* found = FindPart(part);
    return found ? found->Entry : nullptr;
}

Color Character::ChannelColor(ColorChannel channel, const Part& part) const {
    switch (channel) {
        case ColorChannel::None: return {};
        case ColorChannel::Body: return ToColor(_appearance.BodyColor);
        case ColorChannel::Hair: return ToColor(_appearance.HairColor);
        case ColorChannel::Eyes: return ToColor(_appearance.EyesColor);
        case ColorChannel::Underwear: return ToColor(_appearance.UnderwearColor);
        case ColorChannel::Item: return part.Tint;
    }
    return {};
}

void Character::Play(const std::string& state) {
    Animator* animator = _animator.Get();
    if (!animator) return;
    animator->Play(state);
    SyncAction(animator->GetCurrentClipName(0));
}

void Character::SyncAction(const std::string& clip) {
    Animator* animator = _animator.Get();
    if (!Kit || !animator || !animator->Controller()) return;
    const auto& parameters = animator->Controller()->Parameters;
    if (std::ranges::find(parameters, std::string("Action"), &AnimatorController::Parameter::Name) == parameters.end()) return;
    const bool action = Kit->Animations->IsAction(clip);
    if (animator->GetBool("Action") != action) animator->SetBool("Action", action);
}

GameObject* Character::Anchor(const std::string& name) const {
    for (const auto& handle : _anchors)
        if (GameObject* anchor = handle.Get(); anchor && anchor->Name == name) return anchor;
    return nullptr;
}

void Character::UpdatePose() {
    if (!Kit) return;
    const CharacterRig& rig = Kit->Rig;
    _deltas.assign(rig.BoneNames.size(), BoneDelta{});
    Animator* animator = _animator.Get();
    const std::string clipName = animator ? animator->GetCurrentClipName(0) : std::string();
    float into = 0;
    if (const CharacterClip* clip = Kit->Animations->Find(clipName)) {
        into = animator->GetNormalizedTime(0) * clip->Clip->Length;
        clip->Sample(into, _deltas);
        SyncAction(clipName);
    }
    if (clipName != _clip) {
        // The first clip starts as it is; later ones take over from the pose last shown.
        _fading = !_clip.empty() && _fadeFrom.size() == _deltas.size();
        _clip = clipName;
    }
    if (_fading && into < FadeTime) {
        for (std::size_t i = 0; i < _deltas.size(); ++i) _deltas[i] = Blend(_fadeFrom[i], _deltas[i], into / FadeTime);
    } else {
        _fading = false;
    }
    _fadeFrom = _deltas;
    rig.Pose(_view, _deltas, _bones);
    for (std::size_t i = 0; i < _anchors.size() && i < rig.Anchors.size(); ++i)
        if (GameObject* anchor = _anchors[i].Get()) {
            const Vector2 at = _bones[rig.Anchors[i].Bone].Apply(rig.Anchors[i].Offset);
            anchor->GetTransform().LocalPosition = {at.x, at.y, 0};
        }
}

void Character::Record(DrawList& list, const Camera& camera) const { RecordWith(list, LocalToScreen(camera)); }

void Character::RecordWith(DrawList& list, const Affine2& toScreen) const {
    if (!Kit || _bones.empty()) return;
    const RigView& view = Kit->Rig.ViewOf(_view);
    for (const RigSlot& slot : view.Slots) {
        if (!slot.OnlyIn.empty() && std::ranges::find(slot.OnlyIn, _clip) == slot.OnlyIn.end()) continue;
        const Part* part = FindPart(slot.Part);
        if (!part || !part->Entry) continue;
        const LayeredSprite* sprite = part->Entry->Sprite(slot.Piece);
        if (!sprite) continue;
        const Affine2 map = Then(toScreen, _bones[slot.Bone]);
        const Color shade{slot.Shade, slot.Shade, slot.Shade, 1};
        if (sprite->Base) AddSprite(list, *sprite->Base, map, Multiply(ChannelColor(slot.Channel, *part), shade));
        if (sprite->Ink) AddSprite(list, *sprite->Ink, map, shade);
    }
}

}  // namespace engine
