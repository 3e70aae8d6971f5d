// The tool's commands of the quests, the portraits and the hero selection: the game's own screens
// on the meta-game scene, headless.

#include <algorithm>
#include <stdexcept>
#include <string>

#include "app/tool/BattleStage.h"
#include "app/tool/MetaScene.h"
#include "app/tool/ToolSupport.h"
#include "engine/core/EnumNames.h"
#include "engine/ui/Toggle.h"
#include "game/GameParams.h"
#include "game/RecordJson.h"
#include "game/battle/Battle.h"
#include "game/data/Profile.h"
#include "game/interface/Dialog.h"
#include "game/interface/HeroSelect.h"
#include "game/interface/Map.h"
#include "game/interface/Notification.h"
#include "game/interface/Quests.h"
#include "game/interface/StoryDialog.h"
#include "game/interface/elements/CharacterAvatar.h"

namespace thornvale::tool {
namespace {

using Json = engine::Json;

Json Strings(const std::vector<std::string>& texts) { return Json(texts); }

Json Notices() { return Strings(Notification::Notifications()); }

// The quests screen built, its list made, opened, and QUEST's entry switched on.
Quests& OpenQuest(MetaScene& scene, const std::string& id) {
    // Half a second is 8 frames, run before the entry is looked for by the quest's Id as its
    // object name.
    auto& quests = *Quests::Instance;
    quests.Open();
    scene.Seconds(0.5f);
    auto* entry = scene.Find<engine::Toggle>(id);
    // A toggle with the right name isn't enough, since other screens in the scene have objects
    // too; the quest must also be in the list the screen shows.
    if (!entry || std::ranges::none_of(quests.Listed(), [&](const QuestPtr& q) { return q->Id == id; }))
        throw std::runtime_error("Quest not available: " + id);
    // Switching the entry on selects the quest, and after one frame Shown() can be read by the
    // callers.
    entry->SetIsOn(true);
    scene.Frames(1);
    return quests;
}

void QuestStatus(const Options& o) {
    MetaScene scene(o, false);
    auto& quests = *Quests::Instance;
    const auto& profile = *Profile::Instance;
    auto list = Json::array();
    // Goes through the whole quest table and not just the listed entries, so a quest without an
    // entry still appears, with Listed and CheckMark false. The screen itself is not opened; the
    // entries are those present after set-up.
    for (const auto& quest : Quests::QuestList()) {
        auto* entry = scene.Find<engine::Toggle>(quest->Id);
        bool check = false;
        // The check mark is the entry's direct child named "Completed", and whether it is active
        // is what gets printed. An entry without such a child prints false.
        if (entry)
            for (auto* child : entry->GetTransform().Children())
                if (child->GetGameObject().Name == "Completed") check = child->GetGameObject().ActiveSelf();
        // Fulfilled asks the quest itself, while Available and Done are asked against the profile,
        // so a quest can be fulfilled and not yet done.
        list.push_back({{"Id", quest->Id},
                        {"Available", Quests::Available(*quest, profile)},
                        {"Fulfilled", quest->Completed()},
                        {"Done", Quests::Done(*quest, profile)},
                        {"Listed", entry != nullptr},
                        {"CheckMark", check}});
    }
    // The button's handle is tested before use, so an unset one prints false.
    Print({{"Quests", list},
           {"QuestsButton", quests.QuestsButton.Get() && quests.QuestsButton->ActiveSelf()},
           {"Notifications", Notices()}});
}

void QuestOpen(const Options& o) {
    MetaScene scene(o, false);
    auto& quests = OpenQuest(scene, Arg(o, 0));
    const auto& shown = *quests.Shown();
    const auto& givers = Quests::QuestAuthors();
    // The author is searched in the list of quest authors and printed as a position from 0: the
    // third author gives 2.
    const auto giver = std::ranges::find(givers, shown.Author);
    // The texts are read from the screen's own labels, so they come in the language in use; the
    // reward is printed from the quest's data even when its panel is hidden.
    Print({{"QuestName", quests.QuestName->GetText()},
           {"Description", quests.Description->GetText()},
           {"Author", quests.Author->GetText()},
           {"AuthorIndex", giver - givers.begin()},
           {"Reward", ItemsJson(shown.Reward)},
           {"RewardVisible", quests.Reward->ActiveSelf()},
           {"RewardButton", quests.RewardButton->GetGameObject().ActiveSelf()},
           {"Notifications", Notices()},
           {"Events", scene.Events()}});
}

void QuestComplete(const Options& o) {
    MetaScene scene(o, false);
    auto& quests = OpenQuest(scene, Arg(o, 0));
    const auto& profile = *Profile::Instance;
    // Remembered so that Taken is true just when this press finished the quest. One that was done
    // before prints false, although it is done afterwards as well.
    const bool before = Quests::Done(*quests.Shown(), profile);
    // The reward goes through the button's click handler, as a player's press would, and a hidden
    // button is not pressed.
    if (quests.RewardButton->GetGameObject().ActiveSelf()) quests.RewardButton->OnClick.Invoke();
    Print({{"Taken", !before && Quests::Done(*quests.Shown(), profile)},
           {"Items", ItemsJson(profile.Items)},
           {"CompletedQuests", Strings(profile.CompletedQuests)},
           {"Events", scene.Events()}});
}

// The keys are tried in the order Quest, Character, Humanoid, and the first present decides: a
// request with both Quest and Humanoid uses the quest's author. An Id that isn't found throws at
// once and does not fall through to the next key.
HumanoidParamsPtr RequestedHumanoid(const Json& request) {
    if (request.contains("Quest")) {
        const auto id = request.at("Quest").get<std::string>();
        // The quest's own author object is returned and shared, not copied, so callers should
        // treat it as read-only.
        for (const auto& quest : Quests::QuestList())
            if (quest->Id == id) return quest->Author;
        throw std::runtime_error("Quest not found: " + id);
    }
    if (request.contains("Character")) {
        const auto id = request.at("Character").get<std::string>();
        for (const auto& character : StoryDialog::Characters())
            if (character->Id == id) return character;
        throw std::runtime_error("Story character missed: " + id);
    }
    if (request.contains("Humanoid")) {
        auto humanoid = std::make_shared<HumanoidParams>();
        // Starts from default parameters and fills them with the members the request gives.
        engine::ReadMembers(request.at("Humanoid"), *humanoid, "HumanoidParams");
        return humanoid;
    }
    throw UsageError("the request names a Quest, a Character or a Humanoid");
}

Json ColorJson(engine::Color32 c) { return Json::array({c.r, c.g, c.b, c.a}); }

void Avatar(const Options& o) {
    MetaScene scene(o, false);
    const auto humanoid = RequestedHumanoid(JsonArg(Arg(o, 0)));
    auto& avatar = *Quests::Instance->Avatar.Get();
    // Initialize has to come before the Entry calls, which report the pieces chosen for this
    // humanoid. The avatar is the one on the quests screen, used without opening that screen.
    avatar.Initialize(humanoid);
    // The entries tell which pieces are shown, but the colours and the ears' name are taken from
    // the appearance.
    const auto look = humanoid->Appearance();
    const auto* ears = avatar.Entry("Ears");
    const auto* hair = avatar.Entry("Hair");
    const auto* helmet = avatar.Entry("Helmet");
    // The portrait's pieces are the entries' front ones: their index in the entry's sprites.
    auto index = [](const engine::BrightkeepEntry* entry, const char* piece) -> Json {
        // Gives null both when the part has no entry and when the entry has no sprite of that
        // name. With the sprites "Back" and "Front", asking for "Front" gives 1.
        if (!entry) return nullptr;
        for (std::size_t i = 0; i < entry->Sprites.size(); ++i)
            if (entry->Sprites[i].Name == piece) return i;
        return nullptr;
    };
    // Built once and printed twice below, since both ears share entry, sprite and colour. Entry
    // still names the appearance's ears when Visible is false.
    const Json ear = {{"Entry", look.Ears},
                      {"SpriteIndex", index(ears, "Front")},
                      {"Visible", ears != nullptr},
                      {"Color", ColorJson(look.BodyColor)}};
    // Unlike the ears above, these names come from the avatar's entries, so a part that isn't
    // shown prints null.
    auto name = [&](const char* part) -> Json {
        const auto* entry = avatar.Entry(part);
        return entry ? Json(entry->Name) : Json(nullptr);
    };
    // The Helmet fields other than Visible are null together when there is no helmet entry.
    Print({{"Head", {{"Color", ColorJson(look.BodyColor)}}},
           {"Ears", Json::array({ear, ear})},
           {"Hair",
            {{"Entry", name("Hair")}, {"SpriteIndex", index(hair, "Front")}, {"Color", ColorJson(look.HairColor)}}},
           {"Eyes", {{"Entry", name("Eyes")}, {"Color", ColorJson(look.EyesColor)}}},
           {"Eyebrows", {{"Entry", name("Eyebrows")}}},
           {"Mouth", {{"Entry", name("Mouth")}}},
           {"Helmet",
            {{"Visible", helmet != nullptr},
             {"ArmorPath", helmet ? Json(helmet->Path) : Json(nullptr)},
             {"Sprite", helmet ? Json("FrontHead") : Json(nullptr)},
             {"Tags", helmet ? Strings(helmet->Tags) : Json(nullptr)}}}});
}

// The selection screen gets 8 frames to open before a slot is chosen or read.
HeroSelect& OpenSelection(MetaScene& scene) {
    auto& select = *HeroSelect::Instance;
    select.Open();
    scene.Seconds(0.5f);
    return select;
}

void Choose(MetaScene& scene, HeroSelect& select, int slot) {
    // The range is tested while slot is still signed. A negative number cast to size_t would
    // become a huge index. With 4 slots, 0 to 3 are accepted.
    if (slot < 0 || slot >= static_cast<int>(select.Heroes.size()))
        throw UsageError("SLOT is 0 to " + std::to_string(select.Heroes.size() - 1));
    select.Heroes[static_cast<std::size_t>(slot)]->Select();
    scene.Frames(1);
}

void CreateHero(const Options& o) {
    MetaScene scene(o, false);
    auto& select = OpenSelection(scene);
    Choose(scene, select, IntArg(o, 0));
    const auto& profile = *Profile::Instance;
    // The profile is held by reference, so its size after Play can be compared with this count to
    // see whether a hero was added.
    const auto before = profile.Heroes.size();
    // Cleared so that a location found after Play must have been set by it, and not left from
    // before.
    Battle::Location = nullptr;
    select.Play();
    // Both results are taken right after Play, before the frames below can change anything. The
    // map and the dialog are looked at after half a second, which gives them time to open.
    const bool created = profile.Heroes.size() > before;
    const bool battle = Battle::Location != nullptr;
    scene.Seconds(0.5f);
    const bool map = Map::Instance && Map::Instance->Opened();
    const std::string message =
        Dialog::Instance && Dialog::Instance->Opened() ? Dialog::Instance->Message->GetText() : "";
    // The battle is tested before the map, so it wins when both hold. A new hero is expected at
    // the end of the profile's list, and back() is reached just when the list has grown.
    Print({{"Message", message.empty() ? Json(nullptr) : Json(message)},
           {"Created", created},
           {"Hero", created ? engine::ToJson(*profile.Heroes.back()) : Json(nullptr)},
           {"Current", Profile::Hero ? Json(Profile::Hero->Nickname) : Json(nullptr)},
           {"HeroCount", profile.Heroes.size()},
           {"Next", battle ? Json("Battle")
                    : map  ? Json("Map")
                           : Json(nullptr)},
           {"BattleLocation", battle ? engine::ToJson(*Battle::Location) : Json(nullptr)},
           {"LastHero", profile.LastHero},
           {"Events", scene.Events()}});
}

void SelectHero(const Options& o) {
    MetaScene scene(o, false);
    auto& select = OpenSelection(scene);
    // Without an argument nothing is chosen, and the output shows the selection the screen made by
    // itself.
    if (!o.Args.empty()) Choose(scene, select, IntArg(o, 0));
    const auto& profile = *Profile::Instance;
    auto slots = Json::array();
    for (const auto& handle : select.Heroes) {
        const auto& slot = *handle.Get();
        auto equipped = Json::array();
        for (const auto& item : slot.Shown->Equipped) equipped.push_back(item->Id);
        // FromProfile compares pointers, not contents: a hero that merely looks like one of the
        // profile's, such as an equal copy, prints false.
        slots.push_back({{"Nickname", slot.Shown->Nickname},
                         {"Name", slot.Name->GetText()},
                         {"FromProfile", std::ranges::find(profile.Heroes, slot.Shown) != profile.Heroes.end()},
                         {"On", slot.Selected()},
                         {"Equipped", equipped}});
    }
    Print({{"Selected", select.Selected()}, {"Story", select.Story->GetText()}, {"Slots", slots}});
}

}  // namespace

// The two numbers are the least and greatest count of arguments; hero-select takes 0 or 1, which
// is why its handler tests for an empty list.
CommandTable PeopleCommands() {
    return {
        {"quest-status", {0, 0, QuestStatus}},     {"quest-open", {1, 1, QuestOpen}},
        {"quest-complete", {1, 1, QuestComplete}}, {"avatar", {1, 1, Avatar}},
        {"create-hero", {1, 1, CreateHero}},       {"hero-select", {0, 1, SelectHero}},
    };
}

}  // namespace thornvale::tool
