/*
 * Reads animation clips from JSON and samples them into per-bone deltas. Reading turns bone names
 * into rig indices and rejects keys out of time order, so sampling can search the keys without
 * checking them again. Sample wraps the time of a looping clip, then evaluates each channel that
 * has keys as a smooth curve. Rotation uses the same key type as position and scale, with its
 * value in X.
 */
#include "engine/kits/CharacterClip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/Json.h"

namespace engine {
namespace {

// Gives p1 at t = 0 and p2 at t = 1; the outer points only shape the slope. The curve can
// overshoot its keys: 0, 10, 10, 0 at t = 0.5 gives 11.25.
float CatmullRom(float p0, float p1, float p2, float p3, float t) {
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2 * p1 + (p2 - p0) * t + (2 * p0 - 5 * p1 + 4 * p2 - p3) * t2 + (3 * p1 - p0 - 3 * p2 + p3) * t3);
}

// The value of keys at a time: x and y of the curve through them.
CharacterClip::Key Evaluate(const std::vector<CharacterClip::Key>& keys, float time, float length, bool loop) {
    // The keys must not be empty, which Sample checks before each call. A single key is a
    // constant.
    if (keys.size() == 1) return keys.front();
    const int count = int(keys.size());
    // The key at or before the time; in a loop the span after the last key leads to the first.
    int i = count - 1;
    while (i > 0 && keys[i].Time > time) --i;
    // Without a loop the first key holds before the track begins and the last one after it ends.
    if (!loop && (time <= keys.front().Time || i == count - 1))
        return time <= keys.front().Time ? keys.front() : keys.back();
    if (loop && time < keys.front().Time) i = count - 1;
    auto at = [&](int index) {
        // The remainder of a negative index is negative in C++, hence the second step: index -1 of
        // 3 keys gives (-1 + 3) % 3 = 2, the last key.
        if (loop) return keys[(index % count + count) % count];
        return keys[std::clamp(index, 0, count - 1)];
    };
    const CharacterClip::Key& a = at(i);
    const CharacterClip::Key& b = at(i + 1);
    float span = b.Time - a.Time;
    float into = time - a.Time;
    // The span across the seam. With length 1, keys at 0.2 and 0.8 and time 0.1, the span is -0.6
    // + 1 = 0.4 and the way into it -0.7 + 1 = 0.3, so t is 0.75.
    if (loop && i == count - 1) {
        span += length;
        if (into < 0) into += length;
    }
    // Two keys may share a time, and the zero span must not be divided by.
    const float t = span > 0 ? std::clamp(into / span, 0.0f, 1.0f) : 0.0f;
    const auto p0 = at(i - 1), p3 = at(i + 2);
    return {time, CatmullRom(p0.X, a.X, b.X, p3.X, t), CatmullRom(p0.Y, a.Y, b.Y, p3.Y, t)};
}

std::vector<CharacterClip::Key> ReadKeys(const Json& json, int values, const std::string& where) {
    std::vector<CharacterClip::Key> keys;
    for (const auto& key : json) {
        if (!key.is_array() || int(key.size()) != values + 1)
            throw std::runtime_error(where + ": a key needs a time and " + std::to_string(values) + " values");
        keys.push_back({key[0].get<float>(), key[1].get<float>(), values > 1 ? key[2].get<float>() : 0.0f});
        // Equal times pass, which allows a jump in value: within a track the later of the two keys
        // applies from that time on.
        if (keys.size() > 1 && keys.back().Time < keys[keys.size() - 2].Time)
            throw std::runtime_error(where + ": keys out of time order");
    }
    return keys;
}

}  // namespace

std::vector<CharacterClip> CharacterClip::ListFromJson(const Json& json, const CharacterRig& rig) {
    std::vector<CharacterClip> clips;
    for (const auto& entry : json.at("Clips")) {
        CharacterClip& clip = clips.emplace_back();
        clip.Clip->Name = entry.at("Name").get<std::string>();
        clip.Clip->Length = entry.at("Length").get<float>();
        clip.Clip->Loop = entry.value("Loop", false);
        if (const std::string view = entry.value("View", std::string()); view == "Front")
            clip.View = CharacterView::Front;
        else if (view == "Back") clip.View = CharacterView::Back;
        else if (!view.empty())
            throw std::runtime_error(clip.Clip->Name + ": a clip of its own is for the front or the back view");
        for (const auto& event : entry.value("Events", Json::array())) {
            // The JSON puts an event's name first and its time second; the stored event has them
            // the other way round. Both ends of the clip are allowed.
            const float time = event.at(1).get<float>();
            if (time < 0 || time > clip.Clip->Length)
                throw std::runtime_error(clip.Clip->Name + ": an event outside the clip");
            clip.Clip->Events.push_back({time, event.at(0).get<std::string>()});
        }
        for (const auto& [boneName, keys] : entry.at("Keys").items()) {
            const std::string where = clip.Clip->Name + "." + boneName;
            Track track;
            track.Bone = rig.FindBone(boneName);
            if (track.Bone < 0) throw std::runtime_error(where + ": no such bone");
            // A missing channel gives an empty list, which Sample takes as leaving that channel
            // alone.
            track.Rotation = ReadKeys(keys.value("R", Json::array()), 1, where);
            track.Position = ReadKeys(keys.value("P", Json::array()), 2, where);
            track.Scale = ReadKeys(keys.value("S", Json::array()), 2, where);
            clip.Tracks.push_back(std::move(track));
        }
    }
    return clips;
}

// Writes only the channels that have keys; the rest of deltas keeps what the caller put there. The
// caller also sizes deltas, and tracks for bones beyond its end are skipped.
void CharacterClip::Sample(float time, std::vector<BoneDelta>& deltas) const {
    const float length = Clip->Length;
    // The second fmod brings negative times into range: with length 2, -0.5 becomes 1.5, and 4.5
    // becomes 0.5.
    if (Clip->Loop && length > 0) time = std::fmod(std::fmod(time, length) + length, length);
    for (const Track& track : Tracks) {
        if (track.Bone >= int(deltas.size())) continue;
        BoneDelta& delta = deltas[track.Bone];
        delta.InView = View.has_value();
        if (!track.Rotation.empty()) delta.Rotation = Evaluate(track.Rotation, time, length, Clip->Loop).X;
        if (!track.Position.empty()) {
            const Key key = Evaluate(track.Position, time, length, Clip->Loop);
            delta.Position = {key.X, key.Y};
        }
        if (!track.Scale.empty()) {
            const Key key = Evaluate(track.Scale, time, length, Clip->Loop);
            delta.Scale = {key.X, key.Y};
        }
    }
}

}  // namespace engine
