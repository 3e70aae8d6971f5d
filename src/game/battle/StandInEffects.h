#pragma once
// Attack effects of plain shapes for every strike name the fighters use, and the charge flashes,
// until the authored effect art fills the catalogue: a swing at the attacker and a burst at the
// target; the arrows fly.

namespace thornvale {

class FxManager;

class StandInEffects {
public:
    static void Fill(FxManager& fx);
};

}  // namespace thornvale
