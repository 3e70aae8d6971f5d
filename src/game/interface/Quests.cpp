/*
 * Lists the quests the profile has unlocked, shows the chosen one and hands out its reward.
 * QuestList makes the quests anew on each call, and BuildList turns the available ones into
 * toggles whose listeners call OpenQuest. That keeps the quest and its tick in _quest and _check,
 * on which PressReward works later. TakeReward alone decides whether the reward is due and changes
 * the profile; the screen follows its answer.
 */
#include "game/interface/Quests.h"

#include <algorithm>
#include <string>

#include "engine/core/Localization.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "game/SfxManager.h"
#include "game/common/Extensions.h"
#include "game/interface/Dialog.h"
#include "game/interface/LocalizedText.h"
#include "game/interface/Notification.h"
#include "game/interface/Style.h"
#include "game/interface/elements/ItemTile.h"
#include "game/service/Events.h"

namespace thornvale {
namespace {

// The tick of a done quest, at the right end of its entry.
constexpr float CheckWidth = 56;

using engine::Color32;

// The looks in which the quest givers differ; MakeAuthor adds the body colour they share.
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
    // Tests the first character, so "nothing" has to be an empty string and not a null pointer.
    if (*giver.Equipped) author->Equipped.push_back(std::make_shared<Item>(giver.Equipped, 1));
    return author;
}

std::vector<ItemPtr> Items(std::initializer_list<std::pair<const char*, int>> items) {
    std::vector<ItemPtr> list;
    for (const auto& [id, count] : items) list.push_back(std::make_shared<Item>(id, count));
    return list;
}

// Fills in what both kinds of quest share. `giver` is an index into QuestAuthors, 0 to 3; at()
// throws for a larger one.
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

// A quest to complete the location `target`, which is kept in Meta.
QuestPtr LocationQuest(const char* id, const char* unlockedBy, std::size_t giver, const char* target,
                       std::vector<std::string> unlockedLocations, std::vector<ItemPtr> reward) {
    auto quest =
        MakeQuest(id, unlockedBy, giver, QuestType::CompleteLocation, std::move(unlockedLocations), std::move(reward));
    quest->Meta = target;
    return quest;
}

// A quest to bring the `required` items; it unlocks no locations.
QuestPtr CollectQuest(const char* id, const char* unlockedBy, std::size_t giver, std::vector<ItemPtr> required,
                      std::vector<ItemPtr> reward) {
    auto quest = MakeQuest(id, unlockedBy, giver, QuestType::CollectItems, {}, std::move(reward));
    quest->SetItems(required);
    return quest;
}

}  // namespace

const std::vector<HumanoidParamsPtr>& Quests::QuestAuthors() {
    // Built once, on first use, so the quests of every QuestList call share the same authors.
    static const std::vector<HumanoidParamsPtr> authors{
        MakeAuthor({"Pigtail", {255, 255, 255, 255}, "Eyebrows2", "Girl", {0, 200, 255, 255}, "Smile", "ArielCrown"}),
        MakeAuthor({"SideBangs", {100, 50, 0, 255}, "Default", "Boy", {0, 200, 255, 255}, "Default", "StrawHat"}),
        MakeAuthor({"Pigtail", {255, 180, 100, 255}, "Eyebrows2", "Girl", {0, 255, 0, 255}, "Default", ""}),
        MakeAuthor({"BuzzCut", {100, 50, 0, 255}, "Eyebrows3", "Evil", {0, 200, 255, 255}, "Default", "HunterHat"}),
    };
    return authors;
}

// The second argument is the location that must be completed first, not a quest. An id is also
// what CompletedQuests stores and part of the text keys, so renaming one makes a finished quest
// count as open and loses its texts. Entries are not merged: the three single "Cider" items show
// as three reward tiles.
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

// An empty UnlockedBy means available from the start; "WolfSkins", for one, waits until
// "Forest.Main.4" is among the completed locations.
bool Quests::Available(const Quest& quest, const Profile& profile) {
    if (quest.UnlockedBy.empty()) return true;
    const auto completed = profile.CompletedLocations();
    return std::ranges::find(completed, quest.UnlockedBy) != completed.end();
}

bool Quests::Done(const Quest& quest, const Profile& profile) {
    return std::ranges::find(profile.CompletedQuests, quest.Id) != profile.CompletedQuests.end();
}

// Works in two passes, first choosing the stacks and then changing the profile, so a refusal
// halfway leaves the items as they were. A second call for the same quest returns false through
// Done.
bool Quests::TakeReward(const Quest& quest, Profile& profile) {
    if (Done(quest, profile) || !quest.Completed()) return false;
    // Each asked item comes from the first stack that holds enough of it, counting what the items
    // asked before took from it; when one has no such stack nothing changes.
    std::vector<std::pair<ItemPtr, int>> takes;
    if (quest.Type == QuestType::CollectItems)
        for (const auto& wanted : quest.Items()) {
            // One stack has to cover the whole demand: for 15 apples, stacks of 10 and 8 do not
            // count together.
            auto held = std::ranges::find_if(profile.Items, [&](const ItemPtr& item) {
                int taken = 0;
                for (const auto& [stack, count] : takes)
                    if (stack == item) taken += count;
                // If 10 of an id were asked for twice, a stack of 20 would serve both: the second
                // time 20 - 10 still covers 10.
                return item->Id == wanted->Id && item->Count - taken >= wanted->Count;
            });
            if (held == profile.Items.end()) return false;
            // Holds its own pointer to the stack, so erasing it from the profile below does not
            // invalidate the entry.
            takes.emplace_back(*held, wanted->Count);
        }
    for (const auto& [stack, count] : takes) {
        stack->Count -= count;
        // Compares pointers, so only this emptied stack goes and others with the same id stay.
        if (stack->Count == 0) std::erase(profile.Items, stack);
    }
    // The profile gets copies, so later changes to its stacks cannot alter the quest's own reward
    // list.
    for (const auto& item : quest.Reward) profile.AddItem(std::make_shared<Item>(*item));
    profile.CompletedQuests.push_back(quest.Id);
    // Saved once, after items, reward and completion are all in place, so no half-done exchange is
    // written.
    profile.Save();
    return true;
}

void Quests::Start() { BuildList(); }

void Quests::BuildList() {
    auto& profile = *Profile::Instance;
    // A profile with no location statistics yet gets the notice, even when there is no grid to
    // fill; OnOpen takes it away.
    if (profile.Statistics.Locations.empty()) Notification::Add("Quest");
    auto* grid = QuestGrid.Get();
    if (!grid) return;
    // Old entries go first, so the list can be rebuilt without duplicates.
    Extensions::Clear(grid->GetTransform());
    _listed.clear();
    // The grid must carry a ToggleGroup, which every entry joins.
    auto* group = grid->GetComponent<engine::ToggleGroup>();
    const engine::Handle<Quests> self(this);
    for (const auto& quest : QuestList()) {
        if (!Available(*quest, profile)) continue;
        _listed.push_back(quest);
        auto& toggle = Style::Choice(grid->GetTransform(), quest->Id, "", {0.5f, 0.5f}, EntrySize, *group);
        // The title follows the language and leaves room for the tick on its right.
        for (auto* child : toggle.GetTransform().Children())
            if (child->GetGameObject().Name == "Label") {
                child->GetGameObject().AddComponent<LocalizedText>("Quest." + quest->Id + ".Title");
                // The label stays centred, so the tick's width is left free on both sides, 112 in
                // all.
                child->GetGameObject().GetComponent<engine::RectTransform>()->SetAnchored(
                    {0.5f, 0.5f}, {EntrySize.x - 2 * CheckWidth, EntrySize.y});
            }
        auto& check = Style::Label(toggle.GetTransform(), "Completed", "", Style::HeadingSize, {1, 0.5f},
                                   {CheckWidth, EntrySize.y}, Style::TitleGold);
        check.SetText("\u2713");
        // Puts the tick's centre 36 in from the right edge, so its box ends 8 before it.
        check.GetTransform().LocalPosition = {-CheckWidth * 0.5f - 8, 0, 0};
        // Every entry has a tick, hidden until the quest is done; PressReward can then simply
        // switch it on.
        check.GetGameObject().SetActive(Done(*quest, profile));
        toggle.OnValueChanged.AddListener(
            [self, quest, checkObject = engine::Handle<engine::GameObject>(check.GetGameObject())](bool on) {
                // The toggle also reports being switched off; without this check, leaving an entry
                // would open its quest again.
                if (!on) return;
                if (auto* screen = self.Get(); screen && checkObject) screen->OpenQuest(quest, *checkObject.Get());
            });
    }
    // FindWoody and Cider need nothing unlocked, so with the present list the button is shown.
    if (auto* button = QuestsButton.Get()) button->SetActive(!_listed.empty());
}

void Quests::OnOpen() {
    // The language may have changed since the quest was shown.
    if (_quest) ShowTexts();
    // Progress made since the last visit may have completed the quest, which brings up the reward
    // button. A null quest just hides the details.
    RefreshQuest(_quest);
    Notification::Remove("Quest");
}

// Makes `quest` the current one and `check` the tick to show once its reward is taken.
void Quests::OpenQuest(const QuestPtr& quest, engine::GameObject& check) {
    _quest = quest;
    _check = check;
    ShowTexts();
    if (auto* grid = RewardGrid.Get()) {
        Extensions::Clear(grid->GetTransform());
        for (const auto& item : quest->Reward)
            ItemTile::Build(grid->GetTransform(), *item, false, [item] {
                if (Dialog::Instance) Dialog::Instance->ShowMessage(ItemTile::Name(*item), nullptr, nullptr);
            });
    }
    if (auto* button = RewardButton.Get()) {
        // The button is shared by all quests; without this each opened quest would add one more
        // PressReward to a single click.
        button->OnClick.RemoveAllListeners();
        button->OnClick.AddListener([self = engine::Handle<Quests>(this)] {
            if (auto* screen = self.Get()) screen->PressReward();
        });
    }
    RefreshQuest(quest);
    Events::Event("OpenQuest", "Quest", quest->Id);
}

// Needs _quest to be set; both callers see to that. All texts hang on the quest's id, as in
// "Quest.Cider.Title".
void Quests::ShowTexts() {
    const std::string key = "Quest." + _quest->Id;
    if (auto* text = QuestName.Get()) text->SetText(engine::Localization::Localize(key + ".Title"));
    if (auto* text = Description.Get()) text->SetText("    " + engine::Localization::Localize(key + ".Description"));
    if (auto* avatar = Avatar.Get()) avatar->Initialize(_quest->Author);
    if (auto* text = Author.Get()) text->SetText(engine::Localization::Localize(key + ".Author"));
}

void Quests::RefreshQuest(const QuestPtr& quest) {
    // With no quest open the details, the reward and its button stay hidden.
    if (auto* details = Details.Get()) details->SetActive(quest != nullptr);
    if (!quest) return;
    const auto& profile = *Profile::Instance;
    const bool done = Done(*quest, profile);
    if (auto* reward = Reward.Get()) reward->SetActive(!done);
    // Shown only while there is something to collect: the quest is completed and its reward not
    // yet taken.
    if (auto* button = RewardButton.Get()) button->GetGameObject().SetActive(!done && quest->Completed());
}

void Quests::PressReward() {
    // Checked again at the press; if the reward is refused, the screen stays as it is and no event
    // is sent.
    if (!_quest || !TakeReward(*_quest, *Profile::Instance)) return;
    if (auto* check = _check.Get()) check->SetActive(true);
    // Brings the open details to the state RefreshQuest gives a done quest, without rebuilding the
    // list.
    if (auto* reward = Reward.Get()) reward->SetActive(false);
    if (auto* button = RewardButton.Get()) button->GetGameObject().SetActive(false);
    if (SfxManager::Instance) SfxManager::Instance->OnCompleteQuest();
    Events::Event("TakeQuestReward", "Quest", _quest->Id);
}

}  // namespace thornvale
