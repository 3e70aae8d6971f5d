/*
 * Drives one map marker. Refresh works out the state from the profile and the balance and resets
 * the look; OnSelect then animates according to that state. The icon's moves are chained through
 * tween callbacks, which hold the marker by handle because it may be destroyed before they end.
 * Selected is shared by all markers and holds the one selected last.
 */
#include "game/interface/elements/MapLocation.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/GameParams.h"
#include "game/common/CRandom.h"
#include "game/common/tweens/Tween.h"
#include "game/data/Profile.h"

namespace thornvale {
namespace {

bool CompletedIn(const Profile& profile, const std::string& id) {
    return std::ranges::any_of(profile.Statistics.Locations,
                               [&](const LocationStatisticsPtr& entry) { return entry->Id == id && entry->Completed; });
}

const Location& BalanceLocation(const std::string& id) {
    const Location* found = nullptr;
    // The search goes on after a match so that a duplicate id is caught. value_or returns a copy
    // of the list, and a missing list counts as empty, which ends in the not-found error.
    for (const auto& location : GameParams::Instance->Locations.value_or(std::vector<LocationPtr>{})) {
        if (location->Id != id) continue;
        if (found) throw std::runtime_error("Location defined twice: " + id);
        found = location.get();
    }
    if (!found) throw std::runtime_error("Location not found: " + id);
    return *found;
}

engine::Vector3 IconAt(float y) { return {0, y, 0}; }

}  // namespace

void MapLocation::OnDestroy() {
    // Selected is a raw pointer, so it must not outlive its marker. Another marker's selection is
    // left alone.
    if (Selected == this) Selected = nullptr;
}

void MapLocation::OnEnable() {
    // The scene's first start runs Start itself; every later activation refreshes the state.
    if (_started) Refresh();
}

void MapLocation::Refresh() {
    _started = true;
    const Location& location = BalanceLocation(LocationId);
    // Refresh needs a loaded profile and a LocationId that is in the balance exactly once.
    const auto& profile = *Profile::Instance;
    // Completion is tested first, so a finished location stays completed whatever its UnlockedBy
    // says. An empty UnlockedBy means it is open from the start.
    if (CompletedIn(profile, LocationId)) State = MapNodeState::Completed;
    else if (location.UnlockedBy.empty() || CompletedIn(profile, location.UnlockedBy)) State = MapNodeState::Ready;
    else State = MapNodeState::Locked;
    const bool locked = State == MapNodeState::Locked;
    // The random period puts locked markers out of step and is drawn anew on each refresh.
    if (auto* spring = Spring.Get()) spring->Period = locked ? static_cast<float>(CRandom::Next(360)) : 0;
    if (auto* projector = Projector.Get()) projector->Color = locked ? ColorLocked : ColorReady;
    if (auto* cover = ProjectorCover.Get()) cover->Color.a = 0;
    _base = locked ? 0 : 1;
    SetIcon(locked ? "4" : "5");
    auto* toggle = Toggle.Get();
    // Without a toggle a completed marker counts as not selected and stays still.
    SetSpring(State != MapNodeState::Completed || (toggle && toggle->IsOn()));
}

void MapLocation::Select() {
    // This sets the toggle and nothing more; the animation, sound and Selected are OnSelect's
    // work.
    if (auto* toggle = Toggle.Get()) toggle->SetIsOn(true);
}

void MapLocation::OnSelect(bool selected) {
    // Selecting the marker already held in Selected must not restart its tweens or sound.
    if (selected && Selected == this) return;
    auto* icon = Icon.Get();
    const engine::Handle<MapLocation> self(this);
    if (icon) {
        auto& transform = icon->GetTransform();
        if (State == MapNodeState::Completed) {
            // The icon rises from -45 to -15 when selected and sinks back when not. The spring is
            // switched only once the move is over. A ready marker has no branch here, so its icon
            // keeps its place.
            auto& tween = Tween::Position(transform, IconAt(selected ? Bottom : Top), IconAt(selected ? Top : Bottom),
                                          AnimationTime, true);
            tween.AnimationCurve = AnimationCurve;
            tween.OnComplete = [self, selected] {
                if (auto* marker = self.Get()) marker->SetSpring(selected);
            };
        } else if (State == MapNodeState::Locked) {
            // The spring stops first so that it does not hover the icon during the drop. The drop
            // and the rise in ReplaceIcon take half of AnimationTime each, 0.25 + 0.25 by default.
            SetSpring(false);
            auto& tween = Tween::Position(transform, IconAt(-15), IconAt(-90), AnimationTime / 2, true);
            tween.AnimationCurve = AnimationCurve;
            tween.OnComplete = [self, selected] {
                if (auto* marker = self.Get()) marker->ReplaceIcon(selected);
            };
        }
    }
    if (auto* cover = ProjectorCover.Get()) {
        // The whole colour is set before the fade, which then runs the alpha between 0 and 0.5.
        cover->Color = State == MapNodeState::Locked ? ColorLocked : ColorReady;
        auto& tween = Tween::Alpha(*cover, selected ? 0 : 0.5f, selected ? 0.5f : 0, AnimationTime);
        tween.AnimationCurve = AnimationCurve;
    }
    if (!selected) return;
    // Set before OnSelected runs, so the callback already finds this marker in Selected.
    Selected = this;
    OnSelected();
    if (auto* source = AudioSource.Get(); source && SelectSound) {
        source->SetVolume(Profile::Instance ? Profile::Instance->Settings.SfxVolume : 1.0f);
        source->PlayOneShot(SelectSound);
    }
}

void MapLocation::ReplaceIcon(bool selected) {
    // The picture changes while the icon is at its lowest point, -90; it then rises to -15, where
    // hovering starts again.
    SetIcon(selected ? "Lock" : "Skull");
    auto* icon = Icon.Get();
    if (!icon) return;
    auto& tween = Tween::Position(icon->GetTransform(), IconAt(-90), IconAt(-15), AnimationTime / 2, true);
    tween.AnimationCurve = AnimationCurve;
    tween.OnComplete = [self = engine::Handle<MapLocation>(this)] {
        if (auto* marker = self.Get()) marker->SetSpring(true);
    };
}

void MapLocation::SetIcon(const std::string& icon) {
    _icon = icon;
    ShowIcon(icon);
}

void MapLocation::SetSpring(bool enabled) {
    if (auto* spring = Spring.Get()) spring->SetEnabled(enabled);
}

}  // namespace thornvale
