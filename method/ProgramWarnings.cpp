#include "ProgramWarnings.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ostrel {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

struct Extremes {
    double lowest = kInfinity;
    double highest = -kInfinity;

    void Take(double value) {
        if (!std::isfinite(value)) return;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
};

std::optional<ProgramWarning> FindOvenTooHot(const TemperatureProgram& program,
                                             const WarningLimits& limits) {
    if (!limits.phaseLimitC) return std::nullopt;
    Extremes oven;
    oven.Take(program.initialTempC);
    for (const OvenRamp& ramp : program.ramps) oven.Take(ramp.finalTempC);
    if (!(oven.highest > *limits.phaseLimitC)) return std::nullopt;
    return ProgramWarning{WarningKind::OvenAbovePhaseLimit, std::nullopt, oven.highest,
                          *limits.phaseLimitC};
}

void AddRunWarnings(const ColumnSetup& setup, const ControlledRun& run, const WarningLimits& limits,
                    std::vector<ProgramWarning>& warnings) {
    Extremes inlet;
    Extremes velocity;
    for (const ProgramRow& row : run.rows) {
        inlet.Take(row.point.inletGaugeDyn);
        velocity.Take(row.point.averageVelocityCmS);
    }
    const auto add = [&](WarningKind kind, double value, double limit) {
        warnings.push_back({kind, run.mode, value, limit});
    };
    // Gauge pressures are above the ambient atmosphere: below zero only a vacuum outlet flows.
    if (inlet.lowest < 0) add(WarningKind::InletBelowAmbient, inlet.lowest, 0);
    if (velocity.lowest < setup.gas.optimumVelocityMin) {
        add(WarningKind::VelocityBelowOptimum, velocity.lowest, setup.gas.optimumVelocityMin);
    }
    if (velocity.highest > setup.gas.optimumVelocityMax) {
        add(WarningKind::VelocityAboveOptimum, velocity.highest, setup.gas.optimumVelocityMax);
    }
    if (inlet.highest > limits.inletLimitGaugeDyn) {
        add(WarningKind::InletAboveLimit, inlet.highest, limits.inletLimitGaugeDyn);
    }
}

}  // namespace

std::optional<ProgramWarning> FindRampTooFast(const TemperatureProgram& program,
                                              const WarningLimits& limits) {
    Extremes rate;
    for (const OvenRamp& ramp : program.ramps) rate.Take(ramp.rateCPerMin);
    if (!(rate.highest > limits.maxOvenRateCPerMin)) return std::nullopt;
    return ProgramWarning{WarningKind::RampFasterThanOven, std::nullopt, rate.highest,
                          limits.maxOvenRateCPerMin};
}

std::vector<ProgramWarning> FindProgramWarnings(const ColumnSetup& setup,
                                                const TemperatureProgram& program,
                                                const std::vector<ControlledRun>& runs,
                                                const WarningLimits& limits) {
    std::vector<ProgramWarning> warnings;
    if (const auto hot = FindOvenTooHot(program, limits)) warnings.push_back(*hot);
    if (const auto fast = FindRampTooFast(program, limits)) warnings.push_back(*fast);
    for (const ControlledRun& run : runs) AddRunWarnings(setup, run, limits, warnings);
    return warnings;
}

}  // namespace ostrel
