#include "game/data/Dependency.h"

#include <cmath>

namespace thornvale {

float Dependency::Evaluate(int level) const {
    // A curve of one level has no slope: it is its minimum everywhere.
    if (_levels == 1) return _min;
    auto t = static_cast<float>(level) / static_cast<float>(_levels - 1);
    return _min + std::pow(t, _pow) * (_max - _min);
}

}  // namespace thornvale
