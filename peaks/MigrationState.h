#pragma once

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "numerics/AdaptiveIntegrator.h"

// The components of a compound's state as the integrator carries it, and the tolerance of each.
// In time: the holdup fraction xi and the scaled band variance q. In xi, on the last step to
// the outlet: the time (s) and q.
namespace ostrel::migration_state {

inline constexpr std::size_t kFraction = 0;
inline constexpr std::size_t kTime = 0;
inline constexpr std::size_t kBand = 1;

// In time, an error in w counts as much as the error in xi that would cost as much of w at the
// pace of the moment: a width depends on w's error against its value at the outlet, which w
// reaches long after the error is made, as xi's against 1.
inline State2 AbsoluteToleranceInTime(const IntegrationControl& control, const State2& slope) {
    const double bandPerColumn = std::abs(slope[kBand] / slope[kFraction]);
    if (!std::isfinite(bandPerColumn)) {
        return control.absoluteTolerance;
    }
    return {control.absoluteTolerance[kFraction],
            std::max(control.absoluteTolerance[kBand],
                     control.relativeTolerance[kBand] * control.absoluteTolerance[kFraction] *
                         bandPerColumn / control.relativeTolerance[kFraction])};
}

}  // namespace ostrel::migration_state
