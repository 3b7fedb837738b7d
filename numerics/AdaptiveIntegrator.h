#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>

namespace ostrel {

// A system y' = f(x, y) of two equations.
using State2 = std::array<double, 2>;

struct IntegrationControl {
    State2 relativeTolerance{1e-8, 1e-8};
    State2 absoluteTolerance{};
    int maxSteps = 100000;
    // First step to try; 0 for a millionth of the span.
    double initialStep = 0;
};

struct IntegrationResult {
    double x = 0;
    State2 y{};
    bool reachedEnd = false;
    // The step the error control would take next: a good first step for a continuation.
    double nextStep = 0;
    // The last step taken.
    double lastStep = 0;
};

namespace detail {

// The step control: a proportional-integral controller on the error norms of this step and the
// last accepted one, with the exponents Hairer and Wanner give the Dormand-Prince pair
// (beta = 0.04), which takes fewer rejected steps than one on this step's error alone.
constexpr double kSafety = 0.9;
constexpr double kPreviousErrorExponent = 0.04;
constexpr double kErrorExponent = 0.2 - 0.75 * kPreviousErrorExponent;
constexpr double kRejectedExponent = 0.2;
constexpr double kLeastGrowth = 0.2;
constexpr double kMostGrowth = 5;
constexpr double kSmallestNorm = 1e-300;
constexpr double kSmallestPreviousNorm = 1e-4;

inline State2 Combine(const State2& y, double h, std::initializer_list<double> weights,
                      std::initializer_list<const State2*> slopes) {
    State2 out = y;
    auto weight = weights.begin();
    for (const State2* slope : slopes) {
        for (std::size_t i = 0; i < out.size(); ++i) {
            out[i] += h * *weight * (*slope)[i];
        }
        ++weight;
    }
    return out;
}

}  // namespace detail

// Integrates from x0 to x1 with the Dormand-Prince 5(4) pair and step-size control on the local
// error; stop(x, y, slope) ends it early when it returns true. The slope at the end of a step is
// the first of the next one. reach(x, y, slope) bounds each step from what the system knows of
// itself: the error control alone learns of a singularity ahead only by rejected steps.
// absoluteTolerance(x, y, slope) gives each step's absolute tolerances, where what an error in
// one component means depends on the state.
template <typename Slope, typename Stop, typename Reach, typename AbsoluteTolerance>
IntegrationResult IntegrateAdaptive(Slope&& f, double x0, double x1, State2 y0,
                                    const IntegrationControl& control, Stop&& stop, Reach&& reach,
                                    AbsoluteTolerance&& absoluteTolerance) {
    using detail::Combine;
    const double span = x1 - x0;
    double h = control.initialStep > 0 ? std::min(control.initialStep, span) : span * 1e-6;
    double x = x0;
    State2 y = y0;
    State2 k1 = f(x, y);
    double logPreviousNorm = std::log(detail::kSmallestPreviousNorm);
    for (int step = 0; step < control.maxSteps; ++step) {
        h = std::min(h, reach(x, y, k1));
        const State2 absolute = absoluteTolerance(x, y, k1);
        const bool last = x + h >= x1;
        if (last) {
            h = x1 - x;
        }
        const State2 k2 = f(x + h / 5, Combine(y, h, {1.0 / 5}, {&k1}));
        const State2 k3 = f(x + 3 * h / 10, Combine(y, h, {3.0 / 40, 9.0 / 40}, {&k1, &k2}));
        const State2 k4 =
            f(x + 4 * h / 5, Combine(y, h, {44.0 / 45, -56.0 / 15, 32.0 / 9}, {&k1, &k2, &k3}));
        const State2 k5 =
            f(x + 8 * h / 9,
              Combine(y, h, {19372.0 / 6561, -25360.0 / 2187, 64448.0 / 6561, -212.0 / 729},
                      {&k1, &k2, &k3, &k4}));
        const State2 k6 = f(
            x + h,
            Combine(y, h, {9017.0 / 3168, -355.0 / 33, 46732.0 / 5247, 49.0 / 176, -5103.0 / 18656},
                    {&k1, &k2, &k3, &k4, &k5}));
        const State2 next =
            Combine(y, h, {35.0 / 384, 500.0 / 1113, 125.0 / 192, -2187.0 / 6784, 11.0 / 84},
                    {&k1, &k3, &k4, &k5, &k6});
        const State2 k7 = f(x + h, next);
        const State2 error = Combine(
            State2{}, h,
            {71.0 / 57600, -71.0 / 16695, 71.0 / 1920, -17253.0 / 339200, 22.0 / 525, -1.0 / 40},
            {&k1, &k3, &k4, &k5, &k6, &k7});
        double norm = 0;
        for (std::size_t i = 0; i < y.size(); ++i) {
            const double scale = absolute[i] + control.relativeTolerance[i] *
                                                   std::max(std::abs(y[i]), std::abs(next[i]));
            // Not std::max, which would pass over a NaN error as smaller than any.
            const double share = std::abs(error[i]) / scale;
            if (!(share <= norm)) {
                norm = share;
            }
        }
        if (!std::isfinite(norm)) {
            h /= 10;
            if (h < span * 1e-15) {
                return {x, y, false, h};
            }
            continue;
        }
        // Powers by an exponential and a logarithm, a third of the cost of std::pow.
        const double logNorm = std::log(std::max(norm, detail::kSmallestNorm));
        if (norm <= 1) {
            const double factor = std::clamp(
                detail::kSafety * std::exp(-detail::kErrorExponent * logNorm +
                                           detail::kPreviousErrorExponent * logPreviousNorm),
                detail::kLeastGrowth, detail::kMostGrowth);
            logPreviousNorm = std::log(std::max(norm, detail::kSmallestPreviousNorm));
            x = x + h;
            y = next;
            k1 = k7;
            if (last) {
                return {x1, y, true, h * factor, h};
            }
            if (stop(x, y, k1)) {
                return {x, y, false, h * factor, h};
            }
            h *= factor;
        } else {
            // After a rejection, from this step's error alone, and never larger.
            h *= std::clamp(detail::kSafety * std::exp(-detail::kRejectedExponent * logNorm),
                            detail::kLeastGrowth, 1.0);
        }
        if (h < span * 1e-15) {
            return {x, y, false, h};
        }
    }
    return {x, y, false, h};
}

// The same with the absolute tolerances of control throughout.
template <typename Slope, typename Stop, typename Reach>
IntegrationResult IntegrateAdaptive(Slope&& f, double x0, double x1, State2 y0,
                                    const IntegrationControl& control, Stop&& stop, Reach&& reach) {
    return IntegrateAdaptive(
        f, x0, x1, y0, control, stop, reach,
        [&](double, const State2&, const State2&) { return control.absoluteTolerance; });
}

}  // namespace ostrel
