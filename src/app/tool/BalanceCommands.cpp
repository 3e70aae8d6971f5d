// The commands of the creature factory, the sheet import and the balance test.

#include <iostream>

#include "app/tool/ToolSupport.h"
#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/GameParams.h"
#include "game/battle/CreatureManager.h"
#include "game/battle/CreaturesSync.h"
#include "game/battle/LocationsSync.h"
#include "game/service/BalanceTest.h"

namespace thornvale::tool {

namespace {

// Imports the sheet in the file at path into the container in use; a fault names the file.
template <class Import>
void ImportSheet(const std::string& path, Import import) {
    // The read stays outside the try, so the path is put only before faults raised by the import
    // itself. The import writes into GameParams::Instance, which is why the commands call
    // UseParams first.
    auto text = engine::ReadDataFile(path);
    try {
        import(text, *GameParams::Instance);
    } catch (const std::exception& error) {
        // The new exception keeps the message but not the original type.
        throw std::runtime_error(path + ": " + error.what());
    }
}

// Prints each log line while it lives, errors and warnings marked.
class LogToStdout {
public:
    // The listener is registered for exactly the life of this object; the id is kept so that the
    // destructor can remove it.
    LogToStdout()
        : _id(engine::Log::AddListener([](engine::LogLevel level, const std::string& message) {
              if (level != engine::LogLevel::Info) std::cout << engine::Log::LevelName(level) << ": ";
              std::cout << message << '\n';
          })) {}
    ~LogToStdout() { engine::Log::RemoveListener(_id); }
    // A copy would hold the same id and remove the listener a second time, so copying is ruled
    // out.
    LogToStdout(const LogToStdout&) = delete;
    LogToStdout& operator=(const LogToStdout&) = delete;

private:
    engine::Log::ListenerId _id;
};

}  // namespace

// Each entry gives a command's name, its least and greatest number of arguments, and its handler.
CommandTable BalanceCommands() {
    return {
        {"prepare-state",
         {2, 3,
          [](const Options& o) {
              UseParams(o);
              // The team is the optional third argument and falls back to 1.
              const int team = o.Args.size() > 2 ? IntArg(o, 2) : 1;
              Print(engine::ToJson(*CreatureManager::PrepareState(Arg(o, 0), IntArg(o, 1), team)));
          }}},
        {"create-humanoid",
         {2, 2,
          [](const Options& o) {
              UseParams(o);
              auto humanoid = CreatureManager::CreateHumanoid(Arg(o, 0), IntArg(o, 1), 1, false);
              auto json = engine::ToJson(*humanoid);
              // The state is written under a key of its own beside the creature's fields.
              json["State"] = engine::ToJson(*humanoid->State);
              Print(json);
          }}},
        {"import-creatures",
         {1, 1,
          [](const Options& o) {
              UseParams(o);
              ImportSheet(Arg(o, 0), CreaturesSync::Import);
              // The whole container is printed after the import, not only the imported part.
              Print(engine::ToJson(*GameParams::Instance));
          }}},
        {"import-locations",
         {1, 1,
          [](const Options& o) {
              UseParams(o);
              ImportSheet(Arg(o, 0), LocationsSync::Import);
              Print(engine::ToJson(*GameParams::Instance));
          }}},
        {"evaluate-hero",
         {2, 2,
          [](const Options& o) {
              UseParams(o);
              Print(engine::ToJson(*BalanceTest::EvaluateHeroForLocation(Arg(o, 0), IntArg(o, 1))));
          }}},
        {"balance-test",
         {0, 0,
          [](const Options& o) {
              UseParams(o);
              // This must be a named local: a temporary would be destroyed at the end of its
              // statement, before the test logs anything.
              LogToStdout output;
              BalanceTest::Run(GameParams::Instance);
          }}},
    };
}

}  // namespace thornvale::tool
