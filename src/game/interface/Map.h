#pragma once
// The map: every location as a marker, the selected one played with the play button (a locked one
// cannot be), the side locations of a quest shown only once the quest is offered, and the way to
// the trader, the quests, the inventory, the skill tree and the guide. The developer controls
// (debug builds, or --dev) reset the store, fill the purse and the experience, and open the map.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "game/common/SceneSingleton.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/elements/MapLocation.h"

namespace thornvale {

class Map : public BaseInterface, public SceneSingleton<Map> {
public:
    std::vector<engine::Handle<MapLocation>> Locations;
    engine::Handle<engine::Button> PlayButton;
    engine::Handle<engine::GameObject> TestButtons;
    // Opens the quests; the quests screen shows it while some quest is available.
    engine::Handle<engine::GameObject> QuestsButton;
    // The scrolling forest: the map opens scrolled to the selected marker.
    engine::Handle<engine::RectTransform> ScrollView;
    engine::Handle<engine::RectTransform> ScrollContent;

    Map() : SceneSingleton(this) {}
    // Whether the developer controls show; debug builds and --dev set it.
    static inline bool DeveloperControls = false;

    std::string ClassName() const override { return "Map"; }

    void SelectLocation(const std::string& locationId);
    void Play();
    MapLocation* SelectedLocation() const { return _location.Get(); }

    void Reset();
    void AddGold();
    void AddExp();
    void UnlockMap();
    // The balance test's hero of that index for the selected location fights it in place of the
    // current hero's equipment and skills.
    void Test(int heroIndex);

protected:
    void Start() override;
    void OnOpen() override;

private:
    MapLocation& Marker(const std::string& locationId) const;
    void ScrollTo(const MapLocation& marker);

    engine::Handle<MapLocation> _location;
};

}  // namespace thornvale
