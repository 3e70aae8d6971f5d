#pragma once
// The one entry point through which the game reports what players do. Each event is a name and its
// parameters in the order given; enumeration values are recorded by member name. Nothing is ever
// read back and no caller waits.
//
// The events and their parameters:
//   "LearnSkill"         Id (SkillId), Level (the new stored level index: 0 after the first purchase)
//   "HeroDied"           KilledBy ("{creature id}[{level}]"), Location
//   "CreateHero"         Nickname (of the starting hero chosen)
//   "EnterLocation"      Location
//   "CompleteLocation"   Location, Retries (earlier visits plus one; empty on a first attempt)
//   "LocationVictory"    Location
//   "LocationDefeat"     Location
//   "OpenQuest"          Quest
//   "TakeQuestReward"    Quest
//   "BuyItem"            Item
//   "SellItem"           Item
//   "AdRewardSelected"   Reward
//   "AdCompleted"        ShowResult
//   "OpenWindow"         Name (the screen's class name)
//   "OpenURL"            URL
//   "Error"              Message, StackTrace
//   "UnexpectedBehaviour" Description, StackTrace

#include <string>

#include "engine/services/AnalyticsEvent.h"

namespace thornvale {

class Events {
public:
    using Value = engine::AnalyticsValue;
    using Parameters = engine::AnalyticsParameters;

    static void Event(const std::string& eventName, Parameters eventData);
    static void Event(const std::string& eventName);
    static void Event(const std::string& eventName, const std::string& paramName, Value paramValue);
    static void Event(const std::string& eventName, const std::string& paramName1, Value paramValue1,
                      const std::string& paramName2, Value paramValue2);

    static void Error(const std::string& message, const std::string& stackTrace);
    static void UnexpectedBehaviour(const std::string& description, const std::string& stackTrace);
    // Only reports: the caller opens the link.
    static void OpenURL(const std::string& url);
    static void OpenWindow(const std::string& name);
};

}  // namespace thornvale
