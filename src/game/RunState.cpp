/*
 * Puts the game's static state back to its starting values, one statement per static or owning
 * class. State added elsewhere that must not outlive a run needs its own line here.
 */
#include "game/RunState.h"

#include "engine/core/Localization.h"
#include "engine/core/Time.h"
#include "game/Engine.h"
#include "game/GameParams.h"
#include "game/GameParamsSync.h"
#include "game/ItemLooks.h"
#include "game/battle/Bag.h"
#include "game/battle/Battle.h"
#include "game/battle/Creature.h"
#include "game/battle/DropItem.h"
#include "game/battle/FightBot.h"
#include "game/battle/Training.h"
#include "game/common/CRandom.h"
#include "game/data/Item.h"
#include "game/data/Profile.h"
#include "game/interface/BaseInterface.h"
#include "game/interface/Dialog.h"
#include "game/interface/Navigator.h"
#include "game/interface/StoryDialog.h"
#include "game/interface/elements/AdButton.h"

namespace thornvale {

void ResetRunState() {
    GameParams::Instance.reset();
    GameParamsSync::Source = ParamsSource::BuiltIn;
    Item::GetParams = nullptr;
    Bag::FindIcon = nullptr;
    DropItem::FindPicture = nullptr;
    ItemLooks::ForgetWarnings();
    Engine::Cache.clear();
    // From here until a profile is loaded, the music and sound managers take their volumes from
    // default Settings.
    Profile::Instance.reset();
    Profile::UnloadHero();
    BaseInterface::History.clear();
    BaseInterface::Current.clear();
    Dialog::ForgetUnshown();
    Navigator::OnStart = nullptr;
    Battle::Location.reset();
    Battle::LaunchLocation.clear();
    Battle::AdReward.clear();
    // The "Battle" scene builder reads this flag, so leaving it set would put a bot into the next
    // run's battles.
    FightBot::Enabled = false;
    Training::Instance = nullptr;
    TrainingHooks::Instance = nullptr;
    // The starting value is the first dialog, not an empty one.
    StoryDialog::Dialog = StoryDialog::FirstDialog;
    AdButton::Clock = nullptr;
    engine::Localization::Parse("");
    engine::Localization::SetLanguage(engine::Localization::FallbackLanguage);
    // Keeps a run that ended slowed or paused from passing its speed on.
    engine::Time::TimeScale = 1;
    // Unit ids keep counting, so an id never names two units in one process.
    Creature::ResetRegistry();
    CRandom::Force({});
}

}  // namespace thornvale
