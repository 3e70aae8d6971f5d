#pragma once
// The quests screen of "Main" and the game's seven quests with their four givers, built into the
// program. A quest becomes available when a named location has been completed (or from the start)
// and is fulfilled by completing a target location or by holding a number of given items. The
// screen lists the available quests (a tick on the done ones) and shows the selected one's title,
// giver with a portrait, description and reward; the reward button shows while the quest is
// fulfilled and not yet done. Taking the reward checks every removal first, then takes the asked
// items from the stacks that hold enough (in list order), adds the reward, records the quest and
// saves: all of it or nothing. The level reward raises the "Quest" notice from this table and the
// map shows the side locations the available quests own.

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/common/SceneSingleton.h"
#include "game/data/HumanoidParams.h"
#include "game/data/Profile.h"
#include "game/data/Quest.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/elements/CharacterAvatar.h"

namespace thornvale {

class Quests : public BaseInterface, public SceneSingleton<Quests> {
public:
    Quests() : SceneSingleton(this) {}

    static constexpr engine::Vector2 EntrySize{480, 112};

    // Holds the quest entries; they form one toggle group.
    engine::Handle<engine::GameObject> QuestGrid;
    engine::Handle<engine::Text> QuestName;
    engine::Handle<engine::Text> Description;
    engine::Handle<engine::Text> Author;
    engine::Handle<CharacterAvatar> Avatar;
    // The details of the selected quest, hidden while none is.
    engine::Handle<engine::GameObject> Details;
    engine::Handle<engine::GameObject> Reward;
    // Where the reward's tiles go.
    engine::Handle<engine::GameObject> RewardGrid;
    engine::Handle<engine::Button> RewardButton;
    // The map's button that opens this screen: shown while some quest is available.
    engine::Handle<engine::GameObject> QuestsButton;

    // A new list each time it is read, in the table's order; callers may change it freely.
    static std::vector<QuestPtr> QuestList();
    // The four givers, made once; every quest's Author is one of these very objects.
    static const std::vector<HumanoidParamsPtr>& QuestAuthors();

    static bool Available(const Quest& quest, const Profile& profile);
    static bool Done(const Quest& quest, const Profile& profile);
    // Takes the asked items and gives the reward, records the quest and saves; false, with nothing
    // changed, when the quest is done already or not fulfilled.
    static bool TakeReward(const Quest& quest, Profile& profile);

    std::string ClassName() const override { return "Quests"; }

    // The available quests, in list order.
    const std::vector<QuestPtr>& Listed() const { return _listed; }
    const QuestPtr& Shown() const { return _quest; }
    void OpenQuest(const QuestPtr& quest, engine::GameObject& check);
    void RefreshQuest(const QuestPtr& quest);

protected:
    void Start() override;
    void OnOpen() override;

private:
    void BuildList();
    // The shown quest's title, description, giver and portrait.
    void ShowTexts();
    void PressReward();

    std::vector<QuestPtr> _listed;
    QuestPtr _quest;
    engine::Handle<engine::GameObject> _check;
};

}  // namespace thornvale
