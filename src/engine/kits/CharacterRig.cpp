/*
 * Reads a rig from JSON and turns animation deltas into one matrix per bone. FromJson resolves
 * every bone name to an index as it reads, so Pose works on indices alone. Both rely on bones
 * being stored parent first: Pose makes a single forward pass and composes each bone onto the
 * finished matrix of its parent. Three views are stored; the left one shares the right one's data
 * and differs only by the mirror Pose puts above the root.
 */
#include "engine/kits/CharacterRig.h"

#include <cmath>
#include <numbers>
#include <stdexcept>

#include "engine/core/Json.h"

namespace engine {
namespace {

// Takes the fallback for null, which callers pass for an absent key; an array with fewer than two
// numbers throws from at().
Vector2 ReadVector(const Json& json, Vector2 fallback) {
    if (json.is_null()) return fallback;
    return {json.at(0).get<float>(), json.at(1).get<float>()};
}

ColorChannel ReadChannel(const std::string& name) {
    static const std::pair<const char*, ColorChannel> channels[] = {
        {"None", ColorChannel::None}, {"Body", ColorChannel::Body},           {"Hair", ColorChannel::Hair},
        {"Eyes", ColorChannel::Eyes}, {"Underwear", ColorChannel::Underwear}, {"Item", ColorChannel::Item}};
    for (const auto& [text, channel] : channels)
        if (name == text) return channel;
    // Names match exactly, case included; a misspelt channel stops the load instead of leaving the
    // slot untinted.
    throw std::runtime_error("unknown colour channel '" + name + "'");
}

// Expresses a child's frame in the space its parent is expressed in. The origin goes through the
// whole parent transform, the axes only through its axes, since a direction must not pick up the
// parent's translation.
Affine2 Compose(const Affine2& parent, const Affine2& local) {
    return {parent.Apply(local.Origin), parent.AxisX * local.AxisX.x + parent.AxisY * local.AxisX.y,
            parent.AxisX * local.AxisY.x + parent.AxisY * local.AxisY.y};
}

}  // namespace

// The first match wins when a name is repeated. While FromJson is running it sees only the bones
// read so far.
int CharacterRig::FindBone(const std::string& name) const {
    for (std::size_t i = 0; i < BoneNames.size(); ++i)
        if (BoneNames[i] == name) return int(i);
    return -1;
}

const char* CharacterRig::ViewName(CharacterView view) {
    switch (view) {
        case CharacterView::Front: return "Front";
        case CharacterView::Back: return "Back";
        case CharacterView::Left: return "Left";
        case CharacterView::Right: return "Right";
    }
    return "Right";
}

const RigView& CharacterRig::ViewOf(CharacterView view) const {
    switch (view) {
        case CharacterView::Front: return Views[0];
        case CharacterView::Back: return Views[1];
        default: return Views[2];
    }
}

CharacterRig CharacterRig::FromJson(const std::string& text) {
    CharacterRig rig;
    const Json json = Json::parse(text);
    // Turns FindBone's -1 into an error that says where the bad name stands, so that no -1 is
    // stored as a slot's or anchor's bone index.
    auto bone = [&rig](const std::string& name, const std::string& where) {
        const int index = rig.FindBone(name);
        if (index < 0) throw std::runtime_error(where + " names the unknown bone '" + name + "'");
        return index;
    };
    for (const auto& entry : json.at("Bones")) {
        const auto name = entry.at("Name").get<std::string>();
        const auto parent = entry.value("Parent", std::string());
        // The parent is looked up before the bone itself is added, so a bone naming itself or a
        // later one is refused. That keeps each parent's index below its child's, as Pose needs.
        rig.Parents.push_back(parent.empty() ? -1 : bone(parent, "bone " + name));
        rig.BoneNames.push_back(name);
    }
    // The right view first: a figure seen only from the side (a monster) shows it from every side.
    const char* names[] = {"Front", "Back", "Right"};
    for (int v : {2, 0, 1}) {
        RigView& target = rig.Views[v];
        if (!json.at("Views").contains(names[v])) {
            target = rig.Views[2];
            continue;
        }
        const Json& view = json.at("Views").at(names[v]);
        // Sized for all bones, so a bone the view does not list keeps the default set-up and Pose
        // can index by bone.
        target.Setup.resize(rig.BoneNames.size());
        for (const auto& [name, setup] : view.at("Setup").items()) {
            BoneSetup& boneSetup = target.Setup[bone(name, std::string(names[v]) + " view")];
            boneSetup.Position = ReadVector(setup.value("Position", Json()), {});
            boneSetup.Rotation = setup.value("Rotation", 0.0f);
            boneSetup.Scale = ReadVector(setup.value("Scale", Json()), {1, 1});
            boneSetup.Motion = setup.value("Motion", 1.0f);
        }
        for (const auto& slot : view.at("Slots")) {
            RigSlot& added = target.Slots.emplace_back();
            added.Name = slot.at("Name").get<std::string>();
            // A slot without "Bone" hangs on the bone of its own name: slot "Head" goes on bone
            // "Head", and throws if there is none.
            added.Bone = bone(slot.value("Bone", added.Name), "slot " + added.Name);
            added.Part = slot.value("Part", std::string());
            added.Piece = slot.at("Piece").get<std::string>();
            added.Channel = ReadChannel(slot.value("Channel", std::string("None")));
            added.Shade = slot.value("Shade", 1.0f);
            added.OnlyIn = slot.value("OnlyIn", std::vector<std::string>());
        }
    }
    for (const auto& anchor : json.at("Anchors"))
        rig.Anchors.push_back({anchor.at("Name").get<std::string>(),
                               bone(anchor.at("Bone").get<std::string>(), "an anchor"),
                               ReadVector(anchor.value("Offset", Json()), {})});
    return rig;
}

void CharacterRig::Pose(CharacterView view, const std::vector<BoneDelta>& deltas, std::vector<Affine2>& bones) const {
    const RigView& rigView = ViewOf(view);
    bones.resize(BoneNames.size());
    // Stands in as the parent of the root, so the flip reaches every other bone through its
    // parent: a point at (2, 1) lands at (-2, 1).
    const Affine2 mirror = view == CharacterView::Left ? Affine2{{}, {-1, 0}, {0, 1}} : Affine2{};
    for (std::size_t i = 0; i < BoneNames.size(); ++i) {
        const BoneSetup& setup = rigView.Setup[i];
        const BoneDelta delta = i < deltas.size() ? deltas[i] : BoneDelta{};
        // Scales the rotation and the sideways move, but neither the vertical move nor the scale.
        // With a set-up of 10 degrees, a delta of 40 and a Motion of 0.25 the bone stands at 20
        // degrees; keyed by the view's own clip it stands at 50.
        const float motion = delta.InView ? 1 : setup.Motion;
        const float radians = (setup.Rotation + delta.Rotation * motion) * std::numbers::pi_v<float> / 180;
        const Vector2 scale{setup.Scale.x * delta.Scale.x, setup.Scale.y * delta.Scale.y};
        const float c = std::cos(radians), s = std::sin(radians);
        // A forward move of a side animation is a move in depth seen from the front.
        const Vector2 moved{delta.Position.x * motion, delta.Position.y};
        // Scale acts along the bone's own axes, before the rotation: 90 degrees with a scale of
        // (2, 1) gives the axes (0, 2) and (-1, 0).
        const Affine2 local{setup.Position + moved, {c * scale.x, s * scale.x}, {-s * scale.y, c * scale.y}};
        bones[i] = Compose(Parents[i] < 0 ? mirror : bones[Parents[i]], local);
    }
}

}  // namespace engine
