#include "game/interface/Quests.h"

#include <string>

namespace thornvale {
namespace {

using engine::Color32;

struct Giver {
    const char* Hair;
    Color32 HairColor;
    const char* Eyebrows;
    const char* Eyes;
    Color32 EyesColor;
    const char* Mouth;
    const char* Equipped;  // empty for nothing
};

HumanoidParamsPtr MakeAuthor(const Giver& giver) {
    auto author = std::make_shared<HumanoidParams>();
    engine::CharacterAppearance appearance;
    appearance.Hair = giver.Hair;
    appearance.HairColor = giver.HairColor;
    appearance.Eyebrows = giver.Eyebrows;
    appearance.Eyes = giver.Eyes;
    appearance.EyesColor = giver.EyesColor;
    appearance.Mouth = giver.Mouth;
    appearance.BodyColor = {255, 200, 120, 255};
    author->SetAppearance(appearance);
    if (*giver.Equipped) author->Equipped.push_back(std::make_shared<Item>(giver.Equipped, 1));
    return author;
}

std::vector<ItemPtr> Items(std::initializer_list<std::pair<const char*, int>> items) {
    std::vector<ItemPtr> list;
    for (const auto& [id, count] : items) list.push_back(std::make_shared<Item>(id, count));
    return list;
}

QuestPtr MakeQuest(const char* id, const char* unlockedBy, std::size_t giver, QuestType type,
                   std::vector<std::string> unlockedLocations, std::vector<ItemPtr> reward) {
    auto quest = std::make_shared<Quest>();
    quest->Id = id;
    quest->UnlockedBy = unlockedBy;
    quest->Author = Quests::QuestAuthors().at(giver);
    quest->Type = type;
    quest->UnlockedLocations = std::move(unlockedLocations);
    quest->Reward = std::move(reward);
    return quest;
}

QuestPtr LocationQuest(const char* id, const char* unlockedBy, std::size_t giver, const char* target,
                       std::vector<std::string> unlockedLocations, std::vector<ItemPtr> reward) {
    auto quest =
        MakeQuest(id, unlockedBy, giver, QuestType::CompleteLocation, std::move(unlockedLocations), std::move(reward));
    quest->Meta = target;
    return quest;
}

QuestPtr CollectQuest(const char* id, const char* unlockedBy, std::size_t giver, std::vector<ItemPtr> required,
                      std::vector<ItemPtr> reward) {
    auto quest = MakeQuest(id, unlockedBy, giver, QuestType::CollectItems, {}, std::move(reward));
    quest->SetItems(required);
    return quest;
}

}  // namespace

const std::vector<HumanoidParamsPtr>& Quests::QuestAuthors() {
    static const std::vector<HumanoidParamsPtr> authors{
        MakeAuthor({"Pigtail", {255, 255, 255, 255}, "Eyebrows2", "Girl", {0, 200, 255, 255}, "Smile", "ArielCrown"}),
        MakeAuthor({"SideBangs", {100, 50, 0, 255}, "Default", "Boy", {0, 200, 255, 255}, "Default", "StrawHat"}),
        MakeAuthor({"Pigtail", {255, 180, 100, 255}, "Eyebrows2", "Girl", {0, 255, 0, 255}, "Default", ""}),
        MakeAuthor({"BuzzCut", {100, 50, 0, 255}, "Eyebrows3", "Evil", {0, 200, 255, 255}, "Default", "HunterHat"}),
    };
    return authors;
}

std::vector<QuestPtr> Quests::QuestList() {
    return {
        LocationQuest("FindWoody", "", 0, "Forest.Insects.10", {}, Items({{"Gold", 100}})),
        CollectQuest("Cider", "", 1, Items({{"GreenApple", 15}}),
                     Items({{"CiderReceipt", 1}, {"Cider", 1}, {"Cider", 1}, {"Cider", 1}})),
        LocationQuest("Disinfection", "Forest.Main.2", 1, "Forest.Insects.2", {"Forest.Insects.1", "Forest.Insects.2"},
                      Items({{"Carrot", 3}, {"Cabbage", 3}, {"Beet", 3}, {"Potato", 3}})),
        CollectQuest("WolfSkins", "Forest.Main.4", 3, Items({{"WolfSkin", 10}}), Items({{"Gold", 50}})),
        LocationQuest("RatDen", "Forest.Main.5", 2, "Forest.Rats.2", {"Forest.Rats.1", "Forest.Rats.2"},
                      Items({{"SmallHealthPotion", 3}})),
        CollectQuest("BlackBoarSkins", "Forest.Main.6", 3, Items({{"BlackBoarSkin", 10}}), Items({{"Gold", 100}})),
        LocationQuest("ShadowLair", "Forest.Main.8", 3, "Forest.Shadow.2", {"Forest.Shadow.1", "Forest.Shadow.2"},
                      Items({{"RedApple", 1}})),
    };
}

}  // namespace thornvale
