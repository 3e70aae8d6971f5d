// The commands on the balance container, storage, heroes and the profile.

#include "app/tool/ToolSupport.h"
#include "engine/core/Prefs.h"
#include "engine/core/Resources.h"
#include "game/GameParams.h"
#include "game/common/Extensions.h"
#include "game/common/SecureStorage.h"
#include "game/data/Hero.h"
#include "game/data/Profile.h"
#include "game/data/Property.h"
#include "game/interface/elements/SkillInfo.h"

namespace thornvale::tool {

using engine::Json;

// Maps each command name to its least and greatest argument count and its handler. A handler first
// selects the global state it needs, the balance data, the data folder or both, then prints its
// result; failures leave it as exceptions. "defaults" selects nothing, because it prints a freshly
// constructed GameParams and not the one in use.
CommandTable CoreCommands() {
    return {
        {"defaults", {0, 0, [](const Options&) { Print(engine::ToJson(GameParams())); }}},
        {"params",
         {0, 0,
          [](const Options& o) {
              // Has to come first, as the next line dereferences the instance in use.
              UseParams(o);
              Print(engine::ToJson(*GameParams::Instance));
          }}},
        {"property",
         {1, 1,
          [](const Options& o) {
              // The id is only there to construct the property; the output shows what was parsed
              // from the text.
              Property property(PropertyId::Damage, Arg(o, 0));
              Print(Json{{"Value", property.Value},
                         {"ValueInt", property.ValueInt},
                         {"Min", property.Min},
                         {"Max", property.Max},
                         {"Duration", property.Duration},
                         {"Element", static_cast<int>(property.Element)},
                         {"Percentage", property.Percentage}});
          }}},
        {"storage-key", {1, 1, [](const Options& o) { Print(SecureStorage::EncodeKey(Arg(o, 0))); }}},
        {"storage-encode", {1, 1, [](const Options& o) { Print(SecureStorage::EncodeValue(Arg(o, 0))); }}},
        {"storage-decode", {1, 1, [](const Options& o) { Print(SecureStorage::DecodeValue(Arg(o, 0))); }}},
        {"prefs-set",
         {2, 2,
          [](const Options& o) {
              UseDataFolder(o);
              // A failed save is turned into an error naming the preferences file, so the command
              // cannot appear to have succeeded.
              if (!SecureStorage::SetString(Arg(o, 0), Arg(o, 1)))
                  throw std::runtime_error("Not saved: " + engine::Prefs::Current().File().string() +
                                           " cannot be written.");
          }}},
        {"prefs-get",
         {1, 1,
          [](const Options& o) {
              UseDataFolder(o);
              auto value = SecureStorage::GetString(Arg(o, 0));
              // A key that is not stored prints null, which keeps it distinct from a stored empty
              // string.
              Print(value ? Json(*value) : Json(nullptr));
          }}},
        {"hero-state",
         {1, 1,
          [](const Options& o) {
              UseParams(o);
              auto text = engine::ReadDataFile(Arg(o, 0));
              std::shared_ptr<Hero> hero;
              // Only the parsing is inside the try, so the file name is put in front of parse
              // errors while errors from reading the file pass unchanged.
              try {
                  hero = std::make_shared<Hero>(engine::ReadJsonText<Hero>(text));
              } catch (const std::exception& error) {
                  throw std::runtime_error(Arg(o, 0) + ": " + error.what());
              }
              Profile::LoadHero(hero);
              // Only the State is printed, not the hero record, so the update has to run before it
              // is read.
              hero->UpdateState(0, true);
              Print(engine::ToJson(*hero->State));
          }}},
        {"skill-price",
         {2, 2,
          [](const Options& o) {
              UseParams(o);
              Print(SkillInfo::GetExpPrice(Extensions::ToEnum<SkillId>(Arg(o, 0)), IntArg(o, 1)));
          }}},
        {"profile",
         {0, 0,
          [](const Options& o) {
              // Both selections precede the load, so the profile is read from the chosen folder
              // with the chosen balance data in place.
              UseParams(o);
              UseDataFolder(o);
              Print(engine::ToJson(*Profile::Load()));
          }}},
    };
}

}  // namespace thornvale::tool
