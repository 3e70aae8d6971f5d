#pragma once
// Keeps the balance container in step with the server. The remote configuration names the packed
// balance file ("GameParams.Url") and its version stamp ("GameParams.Timestamp"); a new stamp
// downloads the file once, caches it as GameParams.bin in the data folder and installs it; every
// later start installs the cached file before anything reads the parameters.
//
// A downloaded file is kept (and stamped) only when it inflates within GameParams::MaxUnpackedSize
// and reads as a container; otherwise the current parameters stay and a later run tries again. A
// cached file that cannot be read is ignored with a warning, its stamp is dropped so the server's
// file is fetched again, and start-up goes on.

#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "game/GameParams.h"
#include "game/common/SyncedData.h"

namespace thornvale {

// Where the current balance container came from.
enum class ParamsSource { BuiltIn, Cache, Download };

class GameParamsSync : public engine::Component {
public:
    // The container authored in the scene; none means the built-in one.
    std::shared_ptr<thornvale::GameParams> GameParams;

    static inline ParamsSource Source = ParamsSource::BuiltIn;

    // Once per run (while no container is current): makes the scene's container current, installs
    // the cached file if there is one, and subscribes to remote updates.
    void Initialize();
    // Installs the cached file; false (with a warning) when it cannot be read.
    static bool Sync();
    // Writes the packed form of this component's container to GameParams.bin in the working
    // folder: the file that goes on the server.
    void Serialize() const;

    // The packed form: the container's JSON text as a zlib stream at level 9.
    static std::string Pack(const thornvale::GameParams& params);
    // Reads a packed file; throws when it is not a zlib stream, inflates past the limit or is not
    // a container.
    static std::shared_ptr<thornvale::GameParams> Unpack(std::string_view bytes);
    // The synced file of this run; null before Initialize.
    static const SyncedData* Data() { return _syncedData.get(); }

protected:
    // Asks for the remote configuration, in every scene.
    void Start() override;

private:
    static inline std::shared_ptr<SyncedData> _syncedData;
};

}  // namespace thornvale
