#pragma once
// A rig of the kits, read from JSON (assets/kits/Humanoid.json, assets/kits/monsters/*.json): bones
// in a tree, and per view (front, back, right; left is right mirrored; a rig with the right view
// alone shows it from every side) each bone's set-up, how much of an animation's rotation it
// takes, and the slots in draw order. A slot shows the piece of a part (the body, the
// hair, the armour, ...) on a bone, tinted by a colour channel and shaded (far limbs darker).

#include <array>
#include <string>
#include <vector>

#include "engine/core/Vector2.h"
#include "engine/render/Affine2.h"

namespace engine {

enum class CharacterView { Front, Back, Left, Right };

// Which colour multiplies a slot's neutral piece; its ink layer above stays as drawn.
enum class ColorChannel { None, Body, Hair, Eyes, Underwear, Item };

struct BoneSetup {
    Vector2 Position{};
    // Degrees, counter-clockwise.
    float Rotation = 0;
    Vector2 Scale{1, 1};
    // The share of an animation's rotation of the bone this view shows: a side swing seen from the
    // front is mostly hidden.
    float Motion = 1;
};

struct RigSlot {
    std::string Name;
    int Bone = 0;
    // The part that supplies the sprite ("Body", "Hair", "Armor", "Weapon", ...) and its piece
    // ("SideTorso"): the sprite is "<look of the part>.<piece>".
    std::string Part;
    std::string Piece;
    ColorChannel Channel = ColorChannel::None;
    // Multiplies the colour: below 1 darkens the far limbs.
    float Shade = 1;
    // The clips it shows in (a nocked arrow); empty for all.
    std::vector<std::string> OnlyIn;
};

struct RigView {
    std::vector<BoneSetup> Setup;
    std::vector<RigSlot> Slots;
};

struct RigAnchor {
    std::string Name;
    int Bone = 0;
    Vector2 Offset{};
};

// A bone's pose relative to its set-up: added rotation and position, multiplied scale.
struct BoneDelta {
    Vector2 Position{};
    float Rotation = 0;
    Vector2 Scale{1, 1};
    // Keyed by a clip of the view's own: shown in full, not scaled by the view's Motion.
    bool InView = false;
};

class CharacterRig {
public:
    std::vector<std::string> BoneNames;
    // -1 for the root; a parent always comes before its children.
    std::vector<int> Parents;
    // Front, Back, Right (the left view draws the right one mirrored).
    std::array<RigView, 3> Views;
    std::vector<RigAnchor> Anchors;

    // Throws a std::runtime_error naming what is wrong.
    static CharacterRig FromJson(const std::string& text);

    // -1 when there is no such bone.
    int FindBone(const std::string& name) const;
    static const char* ViewName(CharacterView view);
    const RigView& ViewOf(CharacterView view) const;

    // Each bone's matrix from its local units to the character's, for the deltas (one per bone, or
    // empty for the set-up pose). The left view is the right one mirrored about x = 0.
    void Pose(CharacterView view, const std::vector<BoneDelta>& deltas, std::vector<Affine2>& bones) const;
};

}  // namespace engine
