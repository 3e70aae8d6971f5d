#pragma once
// The level-reward screen that closes every battle. While the battle runs it collects the experience
// of the enemies killed and the items picked up; opened with the outcome it draws the location's
// reward, applies the rewarded-video bonus, records the location's statistics, raises the trader's
// and the quests' notices on a first completion, hands everything to the profile and saves it.
// Continue leads to the story dialog after the training and the first forest location, else to the map.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/data/Item.h"
#include "game/data/Location.h"
#include "game/interface/BaseInterface.h"

namespace thornvale {

class LevelReward : public BaseInterface, public SceneSingleton<LevelReward> {
public:
    // Where Continue leads: a scene and, for "Main", the screen to open first, or the dialog to play.
    struct Next {
        std::string Scene;
        std::string OnStart;
        std::string Dialog;
        std::string Background;
    };

    LevelReward() : SceneSingleton(this) {}

    engine::Handle<engine::Text> Caption;
    engine::Handle<engine::Text> ExpText;
    // The two item lists: rebuilt from RewardItems and CollectedItems when the screen is initialised.
    std::function<void(const std::vector<ItemPtr>&)> Reward;
    std::function<void(const std::vector<ItemPtr>&)> Collected;
    std::vector<ItemPtr> RewardItems;
    std::vector<ItemPtr> CollectedItems;
    int Exp = 0;
    // Opens the map in "Main"; until the map exists the title menu stands in.
    static inline std::function<void()> OpenMap;

    std::string ClassName() const override { return "LevelReward"; }

    // A picked-up item: stacks onto an entry of its id.
    void AddItem(ItemPtr item);
    void Initialize(bool success, const thornvale::Location& location);
    Next NextScene() const;
    void Continue();
    // The message dialog with the item's name in the current language.
    static void ShowItemName(const Item& item);

private:
    void DrawReward(const thornvale::Location& location, bool wasCompleted);
    void ApplyAdBonus();
    // The location's statistics entry; the retries of a location it already had.
    std::optional<int> RecordVisit(const std::string& id, bool firstCompletion);

    bool _success = false;
    std::string _location;
};

}  // namespace thornvale
