#pragma once

#include <cmath>

namespace ostrel {

// Root of a function that rises through [low, high] (below 0 at low, above at high) by Newton's
// steps from high, each kept inside the bracket that the signs of the values narrow, with a
// bisection where a step would leave it. valueAndSlope(x) gives the value and the derivative at
// x. It stops when a step moves by no more than 1e-15 of the point, when the bracket is narrower
// than 1e-13 of its top, or after 200 steps.
template <typename ValueAndSlope>
double FindRootByBracketedNewton(double low, double high, ValueAndSlope&& valueAndSlope) {
    double x = high;
    for (int iteration = 0; iteration < 200 && high - low > 1e-13 * high; ++iteration) {
        const auto [value, slope] = valueAndSlope(x);
        (value > 0 ? high : low) = x;
        const double newton = x - value / slope;
        if (std::abs(newton - x) <= 1e-15 * x) {
            return newton;
        }
        x = (newton > low && newton < high) ? newton : 0.5 * (low + high);
    }
    return x;
}

}  // namespace ostrel
