#include "game/data/CreatureState.h"

namespace thornvale {

std::shared_ptr<CreatureState> CreatureState::JsonClone() const {
    // The engine's simple serializer carries neither maps nor the runtime effects.
    auto copy = std::make_shared<CreatureState>(*this);
    copy->SkillUp.clear();
    copy->Effects.clear();
    return copy;
}

}  // namespace thornvale
