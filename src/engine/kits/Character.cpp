/*
 * Dresses a rig with body parts and equipment and keeps it posed and drawn. Dress stores its two
 * inputs, Resolve turns them into a flat list of named parts, and UpdatePose has the player work
 * out the pose from the animator. Drawing joins the two late: each slot of the view asks for its
 * part by name, then for its piece. The parts hold plain pointers into the kit's collection, so
 * they last no longer than the kit and must be resolved again when it changes.
 */
#include "engine/kits/Character.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/kits/PoseStage.h"
#include "engine/render/Camera.h"

namespace engine {
namespace {

std::vector<Handle<Character>>& EnabledCharacters() {
    static std::vector<Handle<Character>> enabled;
    return enabled;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color ToColor(Color32 c) { return Color::FromBytes(c.r, c.g, c.b, c.a); }

}  // namespace

void Character::AdvanceAll(const Scene& scene) { PoseEnabled(EnabledCharacters(), scene); }

// The animator has to be found or added before SetKit, which hands the kit's controller to it.
void Character::Awake() {
    Animator* animator = GetGameObject().GetComponent<Animator>();
    if (!animator) animator = &GetGameObject().AddComponent<Animator>();
    _animator = animator;
    SetKit(HumanoidKit::Instance());
}

// A null kit is allowed: the old anchors go, none are made, and Resolve leaves the part list
// empty.
void Character::SetKit(std::shared_ptr<const HumanoidKit> kit) {
    Kit = std::move(kit);
    for (const auto& handle : _anchors)
        if (GameObject* anchor = handle.Get()) GetGameObject().GetScene().Destroy(*anchor);
    _anchors.clear();
    _player.Reset();
    if (Kit) {
        if (Animator* animator = _animator.Get()) animator->SetController(Kit->Animations->Controller);
        // PlaceAnchors gets the rig together with this list, so the handles keep the order of
        // Rig.Anchors.
        for (const auto& anchor : Kit->Rig.Anchors)
            _anchors.emplace_back(&GetGameObject().GetScene().CreateObject(anchor.Name, &GetTransform()));
    }
    // The arguments are the members themselves, so storing them changes nothing. The call is
    // needed because the parts still point into the former kit's collection; nothing may read them
    // between the change of Kit and here.
    Dress(_appearance, _equipment);
}

void Character::OnEnable() { EnabledCharacters().emplace_back(this); }

void Character::OnDisable() { std::erase(EnabledCharacters(), Handle<Character>(this)); }

void Character::SetView(CharacterView view) {
    _view = view;
    // Zero seconds re-poses at once without moving time on, so bones and anchors fit the new view
    // before the next frame stage.
    UpdatePose(0);
}

void Character::Dress(const CharacterAppearance& appearance, const std::vector<CharacterEquipment>& equipment) {
    _appearance = appearance;
    _equipment = equipment;
    Resolve();
    UpdatePose(0);
}

// Equipment comes before the body because the helmet decides about ears and hair. The order does
// not affect drawing, as slots look parts up by name. Empty hair stays empty under a helmet, so a
// bald head does not gain the short default.
void Character::Resolve() {
    _parts.clear();
    if (!Kit || !Kit->Collection) return;
    const Brightkeep& collection = *Kit->Collection;
    // A null entry still makes a part, one that draws nothing; with an entry, its own tint is
    // multiplied in here once, for channel Item to use later.
    auto add = [this](const std::string& name, const BrightkeepEntry* entry, engine::Color tint = {}) {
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
            case EquipmentSlot::Helmet:
                helmet = entry;
                add("Helmet", entry);
                break;
            // One-handed and two-handed weapons share the part name, so the rig's slots need not
            // tell them apart.
            case EquipmentSlot::Melee1H:
            case EquipmentSlot::Melee2H: add("Weapon", entry); break;
            case EquipmentSlot::Shield: add("Shield", entry); break;
            case EquipmentSlot::Bow: add("Bow", entry); break;
        }
    }
    body("Body", _appearance.Body);
    body("Underwear", _appearance.Underwear);
    // Ears hidden by a helmet are not added at all, so FindPart gives null and their slots stay
    // empty.
    if (!helmet || helmet->HasTag("ShowEars")) body("Ears", _appearance.Ears);
    body("Eyes", _appearance.Eyes);
    body("Eyebrows", _appearance.Eyebrows);
    body("Mouth", _appearance.Mouth);
    // Under a helmet only a helmet for full hair keeps the hair; the others show the short default.
    body("Hair", helmet && !helmet->HasTag("FullHair") && !_appearance.Hair.empty() ? "Default" : _appearance.Hair);
    add("Shadow", collection.Find("Shadow", "Humanoid"));
}

// The first part of that name wins. The pointer goes into _parts and is valid only until the next
// Resolve.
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
    // Reached only by a channel value the switch does not list.
    return {};
}

void Character::Play(const std::string& state) {
    Animator* animator = _animator.Get();
    if (!animator || !Kit) return;
    const int layer = Kit->Animations->LayerOf(state);
    // A state that no layer of the kit has is still passed to the animator, but neither the other
    // layers nor "Action" are touched.
    if (layer < 0) {
        animator->Play(state);
        return;
    }
    animator->Play(state, layer);
    // A state of the whole body ends what the layers above it play.
    const auto& layers = Kit->Animations->Controller->Layers;
    // With two layers, a state on layer 0 sends layer 1 back to its default state, while a state
    // on layer 1 leaves layer 0 running.
    for (int above = layer + 1; above < int(layers.size()); ++above) animator->Play(layers[above].DefaultState, above);
    // Brings "Action" up to date now instead of at the next UpdatePose.
    SyncAction();
}

bool Character::IsPlaying(const std::string& state) const {
    const Animator* animator = _animator.Get();
    for (int layer = 0; animator && layer < animator->LayerCount(); ++layer)
        if (animator->GetCurrentStateName(layer) == state) return true;
    return false;
}

void Character::SyncAction() {
    Animator* animator = _animator.Get();
    if (!Kit || !animator || !animator->Controller()) return;
    const auto& parameters = animator->Controller()->Parameters;
    if (std::ranges::find(parameters, std::string("Action"), &AnimatorController::Parameter::Name) == parameters.end())
        return;
    bool action = false;
    // One layer with an action clip is enough. The test goes by clip name, not state name, because
    // Actions lists clips.
    for (int layer = 0; layer < animator->LayerCount(); ++layer)
        action = action || Kit->Animations->IsAction(animator->GetCurrentClipName(layer));
    if (animator->GetBool("Action") != action) animator->SetBool("Action", action);
}

GameObject* Character::Anchor(const std::string& name) const {
    // Handles whose object is gone are passed over. The object's present name is compared, so a
    // renamed anchor is no longer found under its old one.
    for (const auto& handle : _anchors)
        if (GameObject* anchor = handle.Get(); anchor && anchor->Name == name) return anchor;
    return nullptr;
}

// The anchors come last because they follow the bones that the player's update has just worked
// out.
void Character::UpdatePose(float delta) {
    if (!Kit) return;
    _player.Update(Kit->Rig, *Kit->Animations, _animator.Get(), _view, delta);
    // A stopped animator plays nothing: whoever stopped it holds "Action" as it pleases.
    if (const Animator* animator = _animator.Get(); animator && animator->IsEnabled()) SyncAction();
    _player.PlaceAnchors(Kit->Rig, _anchors);
}

void Character::Record(DrawList& list, const Camera& camera) const { RecordWith(list, LocalToScreen(camera)); }

void Character::RecordWith(DrawList& list, const Affine2& toScreen) const {
    if (!Kit) return;
    _player.Record(
        list, toScreen, Kit->Rig.ViewOf(_view),
        [this](const RigSlot& slot, engine::Color& tint) -> const LayeredSprite* {
            // A slot yields null when its part is absent, has no entry, or has an entry without
            // that piece; the tint is set only once an entry is found.
            const Part* part = FindPart(slot.Part);
            if (!part || !part->Entry) return nullptr;
            tint = ChannelColor(slot.Channel, *part);
            return part->Entry->Sprite(slot.Piece);
        },
        Color);
}

// Uses the view passed in, not the current one, and keeps the order of that view's slots. The
// colours leave out the character's own Color, which RecordWith hands over separately.
std::vector<Character::Layer> Character::BoneLayers(const std::string& bone, CharacterView view) const {
    std::vector<Layer> layers;
    if (!Kit) return layers;
    const int index = Kit->Rig.FindBone(bone);
    for (const RigSlot& slot : Kit->Rig.ViewOf(view).Slots) {
        if (slot.Bone != index) continue;
        const Part* part = FindPart(slot.Part);
        if (!part || !part->Entry) continue;
        if (const LayeredSprite* sprite = part->Entry->Sprite(slot.Piece))
            layers.push_back({sprite, ChannelColor(slot.Channel, *part)});
    }
    return layers;
}

}  // namespace engine
