#pragma once
// An animation of the character kit: the clip the Animator plays (length, loop, events) and, per
// bone, keys of rotation (degrees), position and scale relative to the rig's set-up. Values pass
// through the keys on smooth curves (Catmull-Rom, wrapping round in a loop), so a few keys give
// motion with anticipation and follow-through where the keys overshoot. A clip may belong to the
// front or the back view ("View"): it stands in for the clip of its name there, where the side's
// motion would not read (a walk seen from the front lifts the knees rather than swinging the legs),
// and its keys show in full.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/anim/AnimationClip.h"
#include "engine/kits/CharacterRig.h"

namespace engine {

class CharacterClip {
public:
    struct Key {
        float Time = 0;
        float X = 0;
        float Y = 0;
    };
    struct Track {
        int Bone = 0;
        std::vector<Key> Rotation;
        std::vector<Key> Position;
        std::vector<Key> Scale;
    };

    std::shared_ptr<AnimationClip> Clip = std::make_shared<AnimationClip>();
    std::vector<Track> Tracks;
    // The view it is drawn in instead of the clip of its name; none for every view.
    std::optional<CharacterView> View;

    // The clips of a JSON file ({"Clips": [...]}) for the rig's bones; throws a std::runtime_error
    // naming the clip and what is wrong.
    static std::vector<CharacterClip> ListFromJson(const nlohmann::ordered_json& json, const CharacterRig& rig);

    // The deltas at a time in seconds (wrapped in a loop, clamped otherwise), one per bone of the
    // rig; bones without a track keep the set-up.
    void Sample(float time, std::vector<BoneDelta>& deltas) const;
};

}  // namespace engine
