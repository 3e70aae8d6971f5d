// The dress-up mode's commands: its profile, and the price and unlock of a locked item, run through
// the mode's own classes against the data folder of --data-dir (the mode's folder by default).

#include "app/tool/ToolSupport.h"
#include "dressup/Catalogue.h"
#include "dressup/DressupFolder.h"
#include "dressup/DressupProfile.h"
#include "dressup/Unlock.h"
#include "engine/core/DataFolder.h"
#include "engine/core/Localization.h"
#include "engine/core/Prefs.h"

namespace thornvale::tool {
namespace {

using engine::Json;
using namespace thornvale::dressup;

// The order matters: the preferences open in the folder just set, and the cached profile is
// dropped so that the next Instance call does not return one from another folder. The localization
// is read only if none is loaded yet.
void UseDressupFolder(const Options& options) {
    engine::DataFolder::Set(options.DataDir.empty() ? DressupFolder::DefaultData()
                                                    : std::filesystem::path(options.DataDir));
    engine::Prefs::Open(engine::DataFolder::Path());
    DressupProfile::Unload();
    if (engine::Localization::Empty()) engine::Localization::Read("Localization");
}

// An unknown tab is an error, while an empty result is passed on and the commands print null for
// it. No data folder is selected here, so a caller that needs the profile calls UseDressupFolder
// first.
std::optional<UnlockState> Prepared(const Options& options) {
    const std::string& tab = Arg(options, 0);
    if (!Catalogue::IsTab(tab)) throw std::runtime_error("Unknown dress-up tab: " + tab);
    return Unlock::Prepare(Catalogue::Current(), tab, IntArg(options, 1));
}

}  // namespace

CommandTable DressupCommands() {
    return {
        {"dressup-profile",
         {0, 1,
          [](const Options& o) {
              UseDressupFolder(o);
              if (!o.Args.empty()) {
                  auto& prefs = engine::Prefs::Current();
                  // Checked before it is stored, so a bad text never replaces a good profile.
                  engine::ReadJsonText<DressupProfile>(o.Args[0]);
                  // The text is stored as given, not rewritten from the parsed profile. Flush
                  // writes it out, and Unload makes the Instance call below load the new profile,
                  // so the printed result shows what was stored.
                  prefs.SetString(DressupProfile::Key, o.Args[0]);
                  prefs.Flush();
                  DressupProfile::Unload();
              }
              Print(engine::ToJson(DressupProfile::Instance()));
          }}},
        {"dressup-price",
         {2, 2,
          [](const Options& o) {
              auto state = Prepared(o);
              if (!state) {
                  Print(nullptr);
                  return;
              }
              Print(Json{{"Type", state->Type}, {"ItemIds", state->ItemIds}, {"Price", state->Price}});
          }}},
        {"dressup-unlock",
         {2, 2,
          [](const Options& o) {
              UseDressupFolder(o);
              auto state = Prepared(o);
              if (!state) {
                  Print(nullptr);
                  return;
              }
              // The state prepared above is what gets confirmed, together with the profile's
              // current character.
              const auto answer = Unlock::Confirm(*state, DressupProfile::Instance().CharacterJson);
              // Coins is read after Confirm, so it is the balance the attempt left behind, while
              // Price comes from the state prepared before it. An empty Message or Scene is
              // printed as null.
              Print(Json{{"Price", state->Price},
                         {"Question", Unlock::Question(*state)},
                         {"Message", answer.Message.empty() ? Json(nullptr) : Json(answer.Message)},
                         {"Scene", answer.Scene.empty() ? Json(nullptr) : Json(answer.Scene)},
                         {"Coins", DressupProfile::Instance().Coins}});
          }}},
    };
}

}  // namespace thornvale::tool
