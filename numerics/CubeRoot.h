#pragma once

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

namespace ostrel {

// The cube root to within a few units in the last place, at half the cost of std::cbrt for a
// positive normal number: a first guess from the bits of the exponent, good to a few per cent,
// and three of Halley's steps, each of which cubes the relative error. Anything else goes to
// std::cbrt.
inline double CubeRoot(double x) {
    if (!(x >= std::numeric_limits<double>::min() && x <= std::numeric_limits<double>::max())) {
        return std::cbrt(x);
    }
    // A third of the exponent, with the bias and the mantissa's mean error folded in.
    constexpr std::uint64_t kThirdOfBias = 0x2A9F7893782DA1CEull;
    double y = std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) / 3 + kThirdOfBias);
    for (int step = 0; step < 3; ++step) {
        const double cube = y * y * y;
        y *= (cube + 2 * x) / (2 * cube + x);
    }
    return y;
}

}  // namespace ostrel
