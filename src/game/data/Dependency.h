#pragma once

namespace thornvale {

// A level curve: min at level 0, max at level `levels` − 1, shaped by `pow`; later levels
// extrapolate.
class Dependency {
public:
    Dependency() = default;
    Dependency(float min, float max, int levels, float pow) : _min(min), _max(max), _levels(levels), _pow(pow) {}

    float Evaluate(int level) const;

    template <class V>
    void Visit(V& v) {
        v("_min", _min);
        v("_max", _max);
        v("_levels", _levels);
        v("_pow", _pow);
    }

private:
    float _min = 0;
    float _max = 0;
    int _levels = 0;
    float _pow = 0;
};

}  // namespace thornvale
