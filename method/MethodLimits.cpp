/*
 * Compares a computed point or a program with an instrument's limits and collects the breaches
 * instead of stopping at the first. A value exactly at its limit gives no warning, and neither
 * does NaN, so a point should have passed CheckPoint before it comes here.
 */
#include "MethodLimits.h"

#include <algorithm>

namespace ostrel {

std::vector<MethodWarning> CheckPointLimits(const ColumnPoint& point, const CarrierGas& gas,
                                            const MethodLimits& limits) {
    std::vector<MethodWarning> warnings;
    if (point.inletGaugeDyn < 0) {
        warnings.push_back({LimitWarning::InletBelowAmbient, point.inletGaugeDyn, 0});
    }
    if (point.inletGaugeDyn > limits.maxInletGaugeDyn) {
        warnings.push_back(
            {LimitWarning::InletAboveLimit, point.inletGaugeDyn, limits.maxInletGaugeDyn});
    }
    if (point.averageVelocityCmS < gas.optimumVelocityMin) {
        warnings.push_back(
            {LimitWarning::VelocityBelowOptimum, point.averageVelocityCmS, gas.optimumVelocityMin});
    }
    if (point.averageVelocityCmS > gas.optimumVelocityMax) {
        warnings.push_back(
            {LimitWarning::VelocityAboveOptimum, point.averageVelocityCmS, gas.optimumVelocityMax});
    }
    return warnings;
}

std::vector<MethodWarning> CheckProgramLimits(const TemperatureProgram& program,
                                              const MethodLimits& limits) {
    std::vector<MethodWarning> warnings;
    // Starting from the initial temperature covers a program without ramps. The top is reported
    // once for the whole run, with no ramp number, while each ramp that is too fast gets its own
    // entry.
    double topC = program.initialTempC;
    int number = 0;
    for (const OvenRamp& ramp : program.ramps) {
        ++number;
        topC = std::max(topC, ramp.finalTempC);
        if (ramp.rateCPerMin > limits.maxOvenRateCPerMin) {
            warnings.push_back({LimitWarning::RateAboveLimit, ramp.rateCPerMin,
                                limits.maxOvenRateCPerMin, number});
        }
    }
    if (topC > limits.maxOvenTempC) {
        warnings.push_back({LimitWarning::OvenAboveLimit, topC, limits.maxOvenTempC});
    }
    return warnings;
}

}  // namespace ostrel
