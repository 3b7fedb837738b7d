#pragma once

#include <vector>

#include "ColumnPoint.h"
#include "TemperatureProgram.h"
#include "flow/CarrierGas.h"

// Methods that compute but would not run on an instrument: an inlet below the room's pressure,
// a carrier far from its best velocity, a pressure, oven rate or temperature beyond what a
// common instrument reaches. Warnings, not refusals: the figures stay right.
namespace ostrel {

// A common electronic inlet's range (100 psi) and a common oven's fastest ramp and top.
inline constexpr double kDefaultMaxInletGaugeDyn = 100 * 68947.5;
inline constexpr double kDefaultMaxOvenRateCPerMin = 120;
inline constexpr double kDefaultMaxOvenTempC = 450;

struct MethodLimits {
    double maxInletGaugeDyn = kDefaultMaxInletGaugeDyn;
    double maxOvenRateCPerMin = kDefaultMaxOvenRateCPerMin;
    double maxOvenTempC = kDefaultMaxOvenTempC;
};

enum class LimitWarning {
    InletBelowAmbient,
    VelocityBelowOptimum,
    VelocityAboveOptimum,
    InletAboveLimit,
    RateAboveLimit,
    OvenAboveLimit,
};

// value broke limit, in the units of the limit's quantity (dyn/cm^2 gauge, cm/s, C/min, C).
struct MethodWarning {
    LimitWarning kind;
    double value = 0;
    double limit = 0;
    int ramp = 0;  // 1-based for a ramp's rate; 0 otherwise

    bool operator==(const MethodWarning&) const = default;
};

// The carrier at one point against the gas's optimum band and the inlet's limit.
std::vector<MethodWarning> CheckPointLimits(const ColumnPoint& point, const CarrierGas& gas,
                                            const MethodLimits& limits);

// Every ramp faster than the oven heats, and the program's top if above the oven's.
std::vector<MethodWarning> CheckProgramLimits(const TemperatureProgram& program,
                                              const MethodLimits& limits);

}  // namespace ostrel
