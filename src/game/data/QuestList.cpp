/*
 * Builds the quest table in code. Each row goes through MakeQuest, with Give making its rewards.
 * Meta has to suit the type: a location id, or JSON that Quest::Items can read.
 */
#include "game/data/QuestList.h"

namespace thornvale {
namespace {

// Author is not set here and keeps its default.
QuestPtr MakeQuest(const char* id, const char* unlockedBy, std::vector<std::string> locations, QuestType type,
                   const char* meta, std::vector<ItemPtr> reward) {
    auto quest = std::make_shared<Quest>();
    quest->Id = id;
    quest->UnlockedBy = unlockedBy;
    quest->UnlockedLocations = std::move(locations);
    quest->Type = type;
    quest->Meta = meta;
    quest->Reward = std::move(reward);
    return quest;
}

// Makes a new Item on each call, so the three single Ciders of the Cider quest are separate
// objects.
ItemPtr Give(const char* id, int count) { return std::make_shared<Item>(id, count); }

}  // namespace

// The table is built on the first call and then reused. The vector is const but the quests behind
// its pointers are not, so a change to one is seen by later callers.
const std::vector<QuestPtr>& QuestList::All() {
    using enum QuestType;
    static const std::vector<QuestPtr> quests{
        MakeQuest("FindWoody", "", {}, CompleteLocation, "Forest.Insects.10", {Give("Gold", 100)}),
        MakeQuest("Cider", "", {}, CollectItems, R"([{"Id":"GreenApple","Count":15}])",
                  {Give("CiderReceipt", 1), Give("Cider", 1), Give("Cider", 1), Give("Cider", 1)}),
        MakeQuest("Disinfection", "Forest.Main.2", {"Forest.Insects.1", "Forest.Insects.2"}, CompleteLocation,
                  "Forest.Insects.2", {Give("Carrot", 3), Give("Cabbage", 3), Give("Beet", 3), Give("Potato", 3)}),
        MakeQuest("WolfSkins", "Forest.Main.4", {}, CollectItems, R"([{"Id":"WolfSkin","Count":10}])",
                  {Give("Gold", 50)}),
        MakeQuest("RatDen", "Forest.Main.5", {"Forest.Rats.1", "Forest.Rats.2"}, CompleteLocation, "Forest.Rats.2",
                  {Give("SmallHealthPotion", 3)}),
        MakeQuest("BlackBoarSkins", "Forest.Main.6", {}, CollectItems, R"([{"Id":"BlackBoarSkin","Count":10}])",
                  {Give("Gold", 100)}),
        MakeQuest("ShadowLair", "Forest.Main.8", {"Forest.Shadow.1", "Forest.Shadow.2"}, CompleteLocation,
                  "Forest.Shadow.2", {Give("RedApple", 1)}),
    };
    return quests;
}

}  // namespace thornvale
