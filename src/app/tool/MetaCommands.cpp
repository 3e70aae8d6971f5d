// The commands of the meta-game screens: the map, the hero panel, the inventory and the skill tree.

#include <algorithm>
#include "app/tool/BattleStage.h"
#include "app/tool/MetaScene.h"
#include "app/tool/ToolSupport.h"

#include "engine/core/Resources.h"
#include "game/battle/Battle.h"
#include "game/common/Extensions.h"
#include "game/common/IsoTime.h"
#include "game/common/TextParsing.h"
#include "game/data/Profile.h"
#include "game/interface/Inventory.h"
#include "game/interface/Map.h"
#include "game/interface/Notification.h"
#include "game/interface/Trader.h"
#include "game/interface/elements/CharacterPreview.h"
#include "game/interface/elements/HeroState.h"
#include "game/interface/elements/ShopView.h"
#include "game/interface/elements/SkillButton.h"
#include "game/interface/elements/SkillInfo.h"
#include "game/interface/elements/SkillTreeSwitch.h"

namespace thornvale::tool {
namespace {

using engine::Json;

// Value-initialises T before filling it, so numbers and pointers that FromJson leaves alone stay
// zero or null.
template <class T>
T Read(const Json& json) {
    T value{};
    engine::FromJson(json, value);
    return value;
}

// The hero comes from request[key], and at() throws when the key is absent. A top-level "Boosters"
// list replaces the boosters read with the hero, but for the key "Hero" alone: the "Next" hero of
// hero-panel keeps those written in its own object.
HeroPtr HeroOf(const Json& request, const char* key) {
    auto hero = std::make_shared<Hero>(Read<Hero>(request.at(key)));
    if (request.contains("Boosters") && std::string(key) == "Hero")
        hero->Boosters = Read<std::vector<ItemPtr>>(request["Boosters"]);
    return hero;
}

Json Ids(const std::vector<ItemPtr>& items) {
    auto ids = Json::array();
    for (const auto& item : items) ids.push_back(item->Id);
    return ids;
}

// Null handles are skipped, so the array can be shorter than map.Locations and a reader has to
// match markers by Id, not by position.
Json MarkersJson(const Map& map) {
    auto markers = Json::array();
    for (const auto& handle : map.Locations) {
        auto* marker = handle.Get();
        if (!marker) continue;
        // An inactive marker is still listed, but its State is printed as null rather than as a
        // number.
        const bool visible = marker->GetGameObject().ActiveSelf();
        const auto& icon = marker->IconShown();
        auto* cover = marker->ProjectorCover.Get();
        auto* spring = marker->Spring.Get();
        // The icons "4" and "5" are printed as numbers and other names stay text, so "4" gives 4.
        // A marker without a cover prints 0 where the cover's alpha would be, and one without a
        // spring prints false.
        markers.push_back({{"Id", marker->LocationId},
                           {"Visible", visible},
                           {"State", visible ? Json(static_cast<int>(marker->State)) : Json(nullptr)},
                           {"Base", marker->BaseShown()},
                           {"Icon", icon == "4" || icon == "5" ? Json(std::stoi(icon)) : Json(icon)},
                           {"Cover", cover ? Json(cover->Color.a) : Json(0)},
                           {"Spring", spring && spring->IsEnabled()}});
    }
    return markers;
}

// The inventory opened on the skill tree with SKILL's button on; nullptr when that button is hidden.
SkillButton* ShowSkill(MetaScene& scene, const std::string& name) {
    // The name goes through the enum and back, because the button is looked up by the enum's name
    // as its game object's name. The inventory opens first and runs for half a second, which is 8
    // frames of 1/16 s, before the search.
    const auto id = Extensions::ToEnum<SkillId>(name);
    Inventory::Instance->Open(true);
    scene.Seconds(0.5f);
    auto* button = scene.Find<SkillButton>(engine::EnumName(id));
    // ActiveInHierarchy also refuses a button that is active itself but sits under an inactive
    // parent. Callers must handle the nullptr.
    if (!button || !button->GetGameObject().ActiveInHierarchy()) return nullptr;
    // Switching the toggle on is what selects the skill; the frame after it lets the scene react
    // before SkillInfo is read.
    button->Toggle.Get()->SetIsOn(true);
    scene.Frames(1);
    return button;
}

// A null button gives ButtonVisible false and no other key. Otherwise the details come from the
// shared SkillInfo panel, not from the button, so the call has to come after ShowSkill and before
// the inventory is closed or another skill is chosen.
Json SkillInfoJson(SkillButton* button) {
    if (!button) return {{"ButtonVisible", false}};
    auto& info = *SkillInfo::Instance;
    const auto& shown = info.Shown();
    // The price and the learn button are shown under one condition, so a skill that is purchasable
    // but not allowed prints false for both. LearnEnabled is separate and tells whether a shown
    // button can be pressed.
    const bool offered = shown.Purchasable && shown.Allowed;
    return {{"ButtonVisible", true},
            {"ButtonLevel", button->LevelText.Get()->GetText()},
            {"Name", shown.Name},
            {"LevelLabel", shown.LevelLabel},
            {"EffectIndex", shown.EffectIndex},
            {"Description", shown.Description},
            {"PriceText", shown.PriceText},
            {"PriceVisible", offered},
            {"LearnVisible", offered},
            {"LearnEnabled", shown.LearnEnabled},
            {"Caption", shown.Caption},
            {"Preview", info.Previewing()},
            {"Panel", PanelJson(*info.HeroState.Get())}};
}

// Keeps the order of the list and prints Mod as its enum number.
Json ShortItemsJson(const std::vector<ItemPtr>& items) {
    auto out = Json::array();
    for (const auto& item : items)
        out.push_back({{"Id", item->Id},
                       {"Count", item->Count},
                       {"Mod", static_cast<int>(item->Mod)},
                       {"ModLevel", item->ModLevel}});
    return out;
}

// The trader opened with the clock at NOW.
Trader& OpenTrader(MetaScene& scene, const std::string& now) {
    // The time is parsed before the trader is touched, so a bad argument fails as a usage error
    // with the screen still closed.
    auto moment = IsoTime::Parse(now);
    if (!moment) throw UsageError("not a UTC time: " + now);
    // The clock has to be set before Open for the opening to see the requested time. The moment is
    // captured by value because the function object stays in Trader::Now after this local is gone.
    Trader::Now = [at = *moment] { return at; };
    Trader::Instance->Open();
    scene.Seconds(0.5f);
    return *Trader::Instance;
}

// The frame after Close lets the scene handle the closing before the caller prints its results.
void CloseTrader(MetaScene& scene) {
    Trader::Instance->Close();
    scene.Frames(1);
}

}  // namespace

// Each entry holds a command's name, its least and greatest number of arguments, and its handler.
// Arguments are counted without the command's name, so Arg(o, 0) is the first word after it. Each
// handler builds its own MetaScene, and that must outlive the references it takes to the screens.
CommandTable MetaCommands() {
    return {
        {"trader-stock",
         {1, 1,
          [](const Options& o) {
              MetaScene scene(o, true);
              auto& trader = OpenTrader(scene, Arg(o, 0));
              // Fetched while the trader is open; the result prints this state, while the bag is
              // read from the profile after closing.
              const auto state = trader.State();
              CloseTrader(scene);
              auto notices = Json::array();
              for (const auto& id : Notification::Notifications()) notices.push_back(id);
              Print({{"Regenerated", trader.Regenerated()},
                     {"Level", state->Level},
                     {"Timestamp", state->Timestamp},
                     {"Items", ShortItemsJson(state->Items)},
                     {"Bag", ShortItemsJson(Profile::Instance->Items)},
                     {"Notifications", notices}});
          }}},
        {"trade",
         {3, 3,
          [](const Options& o) {
              const auto& way = Arg(o, 0);
              // Checked before the scene is built, so a wrong word fails without loading a
              // profile.
              if (way != "buy" && way != "sell") throw UsageError("trade buy|sell ITEM NOW");
              MetaScene scene(o, true);
              auto& trader = OpenTrader(scene, Arg(o, 2));
              auto& shop = *trader.ShopBase.Get();
              const auto side = way == "buy" ? ShopView::Side::Trader : ShopView::Side::Bag;
              // Buying searches the trader's stock and selling the hero's bag. The vector is
              // copied, so the iterator below stays valid when the trade changes the real list,
              // while the copied pointers still refer to the same items.
              const auto list = side == ShopView::Side::Trader ? trader.State()->Items : Profile::Instance->Items;
              // The first item with the Id is taken when several share it. A missing one raises a
              // runtime error and not a usage error, since the words were well formed but the list
              // lacks the item.
              auto item = std::ranges::find_if(list, [&](const ItemPtr& i) { return i->Id == Arg(o, 1); });
              if (item == list.end()) throw std::runtime_error("Item not found: " + Arg(o, 1));
              // Buy and Sell take no item, so the selection must come first, with the side that
              // matches the list searched above.
              shop.Select(*item, side);
              const bool done = way == "buy" ? shop.Buy() : shop.Sell();
              // Asked for again after the trade so that the printed stock includes its effect.
              const auto state = trader.State();
              CloseTrader(scene);
              Print({{"Done", done},
                     {"Trader", ShortItemsJson(state->Items)},
                     {"Bag", ShortItemsJson(Profile::Instance->Items)},
                     {"Events", scene.Events()}});
          }}},
        {"trader-filter",
         {2, 64,
          [](const Options& o) {
              MetaScene scene(o, true);
              auto& trader = OpenTrader(scene, Arg(o, 0));
              auto& shop = *trader.ShopBase.Get();
              auto steps = Json::array();
              // Argument 0 is the time, so the actions start at 1. They run on one open trader
              // without a reset between them: "grade=3" followed by "type=-" clears the type and
              // leaves the grade set.
              for (std::size_t i = 1; i < o.Args.size(); ++i) {
                  const auto& action = o.Args[i];
                  // The exact words for clearing must be tested before the prefixes. Otherwise
                  // "grade=-" would reach ParseInt as "-", and "type=-" would set a type called
                  // "-".
                  if (action == "grade=-") trader.UnsetGradeFilter();
                  else if (action == "type=-") trader.UnsetTypeFilter();
                  else if (action.starts_with("grade=")) {
                      // Six characters are dropped for "grade=" and five for "type=", so "grade=3"
                      // parses "3".
                      auto grade = ParseInt(action.substr(6));
                      if (!grade) throw UsageError("not a grade: " + action);
                      trader.SetGradeFilter(*grade);
                  } else if (action.starts_with("type=")) trader.SetTypeFilter(action.substr(5));
                  else throw UsageError("unknown filter action " + action);
                  // Both sides are listed after each action, and no frame runs in between, so the
                  // lists are what the filter call itself left.
                  steps.push_back({{"Action", action},
                                   {"Trader", Ids(shop.Shown(ShopView::Side::Trader))},
                                   {"Bag", Ids(shop.Shown(ShopView::Side::Bag))}});
              }
              CloseTrader(scene);
              Print({{"Steps", steps}});
          }}},
        {"trader-preview",
         {1, 1,
          [](const Options& o) {
              // No current hero is demanded, because the request brings its own and LoadHero puts
              // it in place of the one chosen at set-up.
              MetaScene scene(o, false);
              auto request = JsonArg(Arg(o, 0));
              auto hero = HeroOf(request, "Hero");
              Profile::LoadHero(hero);
              auto& trader = *Trader::Instance;
              ItemPtr selected;
              if (request.contains("Selected") && !request["Selected"].is_null())
                  selected = std::make_shared<Item>(Read<Item>(request["Selected"]));
              // The trader is not opened here; the refresh is called directly, with null when the
              // request has no "Selected" or gives it as null.
              trader.OnRefresh(selected);
              auto& preview = *trader.Dummy.Get();
              Print({{"PreviewEquipped", preview.Equipped()},
                     {"Compare", selected && selected->IsEquipment()},
                     {"Panel", PanelJson(*trader.HeroState.Get())}});
          }}},
        {"roman", {1, 1, [](const Options& o) { Print(SkillInfo::ToRoman(IntArg(o, 0))); }}},
        {"hero-panel",
         {1, 1,
          [](const Options& o) {
              MetaScene scene(o, false);
              auto request = JsonArg(Arg(o, 0));
              auto hero = HeroOf(request, "Hero");
              Profile::LoadHero(hero);
              auto& panel = *Inventory::Instance->HeroState.Get();
              // Short and SelectedItem are set before Refresh so that the lines printed below are
              // made with them.
              panel.Short = request.value("Short", false);
              if (request.contains("Selected") && !request["Selected"].is_null())
                  panel.SelectedItem = std::make_shared<Item>(Read<Item>(request["Selected"]));
              if (request.contains("Next") && !request["Next"].is_null()) {
                  // With "Next" the panel is refreshed with both heroes; without it, or when it is
                  // null, with the one. "Next" is not loaded into the profile, where the first
                  // hero stays current.
                  auto next = HeroOf(request, "Next");
                  panel.Refresh(*hero, *next);
              } else {
                  panel.Refresh(*hero);
              }
              Print(PanelJson(panel));
          }}},
        {"skill-info",
         {1, 1,
          [](const Options& o) {
              MetaScene scene(o, true);
              Print(SkillInfoJson(ShowSkill(scene, Arg(o, 0))));
          }}},
        {"learn-skill",
         {1, 1,
          [](const Options& o) {
              MetaScene scene(o, true);
              auto* button = ShowSkill(scene, Arg(o, 0));
              auto& hero = *Profile::Hero;
              // The hero is changed in place, so a JSON snapshot is needed to tell whether Learn
              // did anything. With a hidden button Learn is skipped and Learned comes out false.
              const auto skills = engine::ToJson(hero.Skills);
              if (button) SkillInfo::Instance->Learn();
              const bool learned = engine::ToJson(hero.Skills) != skills;
              // Taken before the inventory closes, while the skill is still selected, so it shows
              // the panel as learning left it.
              auto info = SkillInfoJson(button);
              Inventory::Instance->Close();
              scene.Frames(1);
              Print({{"Learned", learned},
                     {"Exp", hero.Exp},
                     {"Skills", engine::ToJson(hero.Skills)},
                     {"Events", scene.Events()},
                     {"Info", info}});
          }}},
        {"inventory",
         {1, 1,
          [](const Options& o) {
              MetaScene scene(o, true);
              const bool skills = Arg(o, 0) == "true";
              if (!skills && Arg(o, 0) != "false") throw UsageError("inventory takes true or false");
              auto& inventory = *Inventory::Instance;
              inventory.Open(skills);
              scene.Seconds(0.5f);
              auto& view = *inventory.SkillTreeSwitch.Get();
              // The first object stands for its whole group; an empty group counts as inactive.
              auto active = [](const std::vector<engine::Handle<engine::GameObject>>& objects) {
                  return !objects.empty() && objects.front().Get()->ActiveSelf();
              };
              // Read while the inventory is open. Sprite 1 stands for the skill tree, and other
              // values are reported as the item view.
              Json out{{"View", view.ShownSprite() == 1 ? "SkillTree" : "Items"},
                       {"SwitchSprite", view.ShownSprite()},
                       {"InventoryObjects", active(view.InventoryObjects)},
                       {"SkillTreeObjects", active(view.SkillTreeObjects)},
                       {"BagSize", Inventory::BagSize},
                       {"PreviewEquipped", inventory.Character.Get()->Equipped()},
                       {"Panel", PanelJson(*inventory.HeroState.Get())}};
              inventory.Close();
              scene.Frames(1);
              // Added last, after Close and one frame, so that a save made by the closing is
              // counted too.
              out["Saved"] = scene.Saved();
              Print(out);
          }}},
        {"map-states",
         {0, 0,
          [](const Options& o) {
              MetaScene scene(o, false);
              Map::Instance->Open();
              // At 1/16 s a frame this runs 24 frames before the markers are read.
              scene.Seconds(1.5f);
              auto& map = *Map::Instance;
              auto* selected = map.SelectedLocation();
              Print({{"Selected", selected ? Json(selected->LocationId) : Json(nullptr)},
                     {"PlayInteractable", map.PlayButton.Get()->Interactable()},
                     {"Markers", MarkersJson(map)}});
          }}},
        {"map-play",
         {1, 1,
          [](const Options& o) {
              MetaScene scene(o, false);
              auto& map = *Map::Instance;
              map.Open();
              scene.Seconds(0.5f);
              bool found = false;
              // The loop goes on after a match, so with a repeated Id the marker selected last
              // decides.
              for (const auto& handle : map.Locations)
                  if (auto* marker = handle.Get(); marker && marker->LocationId == Arg(o, 0)) {
                      marker->Select();
                      found = true;
                  }
              if (!found) throw std::runtime_error("Location marker not found: " + Arg(o, 0));
              scene.Frames(1);
              // Read one frame after the selection, so the button has had a chance to follow it.
              const bool interactable = map.PlayButton.Get()->Interactable();
              // Play is called just when a player could press the button. "Played" and "Scene"
              // follow from that same flag, and no frame runs afterwards: LastLocation and
              // BattleLocation are what the call itself set.
              if (interactable) map.Play();
              Print({{"Interactable", interactable},
                     {"Played", interactable},
                     {"LastLocation", Profile::Instance->LastLocation},
                     {"BattleLocation", Battle::Location ? Json(Battle::Location->Id) : Json(nullptr)},
                     {"Scene", interactable ? Json("Battle") : Json(nullptr)},
                     {"Events", scene.Events()}});
          }}},
    };
}

}  // namespace thornvale::tool
