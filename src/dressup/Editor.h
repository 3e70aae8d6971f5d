#pragma once
// The editor's controller, bound to its buttons: the tabs and their item lists, wearing an item,
// the colour of tinted parts, the view direction, a new random character, coins from rewarded ads,
// and the unlock of a locked item (the question, the price, the move to the assembly game).

#include <optional>
#include <string>

#include "dressup/CharacterStage.h"
#include "dressup/NamedScreen.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/services/RewardedAds.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/common/tweens/PositionSpring.h"

namespace thornvale::dressup {

class Editor : public engine::Component, public engine::RewardedAdListener, public SceneSingleton<Editor> {
public:
    static constexpr const char* Placement = "rewardedVideo";
    static constexpr int AdCoins = 25;
    Editor() : SceneSingleton(this) {}

    engine::Handle<CharacterStage> Stage;
    engine::Handle<NamedScreen> Toolbar;
    engine::Handle<NamedScreen> EditorPanel;
    engine::Handle<engine::Text> CoinsText;
    // Off until coins are added: then the count jumps and settles.
    engine::Handle<PositionSpring> CoinsSpring;
    engine::Handle<engine::Text> Caption;
    engine::Handle<engine::GameObject> ItemContent;
    engine::Handle<engine::GameObject> ColorButton;

    const std::string& Tab() const { return _tab; }
    void SelectTab(const std::string& tab);
    // An item of the current tab chosen in the list; none is the "Empty" choice.
    void Choose(std::optional<int> itemId);
    void SelectLockedItem(int itemId);
    void PickColour(const std::string& hex);
    void SetDirection(int direction);
    void NewCharacter();
    void EarnCoins();
    void AddCoins(int coins);
    // The character into the profile's CharacterJson, saved.
    void StoreCharacter();
    std::string CharacterJson() const;
    void LoadCharacter(const std::string& json);

    void OnAdReady(const std::string&) override {}
    void OnAdError(const std::string&) override {}
    void OnAdStarted(const std::string&) override {}
    void OnAdFinished(const std::string& placement, engine::ShowResult result) override;

protected:
    void Start() override;
    void OnDestroy() override;

private:
    void RebuildItems();
    void ShowCoins();

    std::string _tab = "Hair";
    std::uint64_t _pauseListener = 0;
};

}  // namespace thornvale::dressup
