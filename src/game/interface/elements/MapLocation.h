#pragma once
// One location's marker on the map: completed, ready to play, or locked, from the profile's location
// statistics. Selected, a completed marker raises its icon, a locked one drops its skull and brings
// up a lock (and the skull again when deselected); the light over it brightens and its sound plays.
// Locked markers hover out of step with each other; a completed one hovers only while selected.
//
// The marker's pictures are chosen by the fixed six-picture convention: base 0 for a locked marker
// and 1 otherwise, icon 4 for a locked marker and 5 otherwise, and the pictures named "Lock" and
// "Skull" for the locked marker's selection; IconShown names the one shown.

#include <functional>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/common/tweens/PositionSpring.h"
#include "game/enums/MapNodeState.h"

namespace thornvale {

class MapLocation : public engine::Component {
public:
    static constexpr int Top = -15;
    static constexpr int Bottom = -45;

    // The location's id (the marker is named after it); not `Id`, which every component has already.
    std::string LocationId;
    engine::Handle<engine::Image> Base;
    engine::Handle<engine::Image> Icon;
    engine::Handle<engine::Image> Projector;
    engine::Handle<engine::Image> ProjectorCover;
    engine::Color ColorReady{1, 0.86f, 0.5f, 0.3f};
    engine::Color ColorLocked{0.6f, 0.6f, 0.75f, 0.18f};
    engine::Handle<engine::Toggle> Toggle;
    engine::Handle<PositionSpring> Spring;
    float AnimationTime = 0.5f;
    engine::AnimationCurve AnimationCurve;
    // Played once on the marker's own source, at the SfxVolume setting, when it becomes selected.
    std::shared_ptr<const engine::AudioClip> SelectSound;
    engine::Handle<engine::AudioSource> AudioSource;
    MapNodeState State = MapNodeState::Locked;
    std::function<void()> OnSelected = [] {};
    // Shows the icon picture by its place in the six-picture convention ("4", "5") or its name.
    std::function<void(const std::string&)> ShowIcon = [](const std::string&) {};

    static inline MapLocation* Selected = nullptr;

    // The state and look from the profile: when the marker starts, each time it is shown again, and
    // whenever the map opens.
    void Refresh();
    void Select();
    void OnSelect(bool selected);
    void ReplaceIcon(bool selected);

    int BaseShown() const { return _base; }
    const std::string& IconShown() const { return _icon; }

protected:
    void Start() override { Refresh(); }
    void OnEnable() override;
    void OnDestroy() override;

private:
    void SetIcon(const std::string& icon);
    void SetSpring(bool enabled);

    int _base = 1;
    std::string _icon = "5";
    bool _started = false;
};

}  // namespace thornvale
