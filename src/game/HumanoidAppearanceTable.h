#pragma once
// The appearance pools of the humanoid enemy kinds, an authored asset ("Humanoids") loaded once
// when the application starts.

#include <memory>
#include <vector>

#include "game/data/HumanoidAppearance.h"

namespace thornvale {

class HumanoidAppearanceTable {
public:
    static std::shared_ptr<HumanoidAppearanceTable> Instance;

    std::vector<HumanoidAppearancePtr> Humanoids;

    // Loads the asset into Instance; fails with "Instance == null" when it cannot be loaded.
    static void Initialize();

    template <class V>
    void Visit(V& v) {
        v("Humanoids", Humanoids);
    }
};

}  // namespace thornvale
