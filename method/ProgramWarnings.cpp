/*
 * Compares a temperature program and its carrier runs with the limits of the instrument, the
 * column and the gas, and collects each breach as a warning. The program is judged first, by its
 * hottest temperature and its fastest ramp. Each run is then reduced to its extreme inlet
 * pressures and velocities, and its rows are tested against the flow law. The helpers append to
 * one shared vector, so the order of the calls is the order of the result.
 */
#include "ProgramWarnings.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "flow/FlowRegime.h"
#include "flow/Units.h"

namespace ostrel {

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The bounds start inverted: when no finite value was taken, lowest is +infinity and highest
// -infinity, so the comparisons with the limits are false and an empty run gives no warning.
struct Extremes {
    double lowest = kInfinity;
    double highest = -kInfinity;

    void Take(double value) {
        if (!std::isfinite(value)) return;
        lowest = std::min(lowest, value);
        highest = std::max(highest, value);
    }
};

double HottestC(const TemperatureProgram& program) {
    Extremes oven;
    oven.Take(program.initialTempC);
    // A ramp runs between the temperature before it and its final one, so these end points bound
    // the whole program, cooling ramps included.
    for (const OvenRamp& ramp : program.ramps) oven.Take(ramp.finalTempC);
    return oven.highest;
}

void AddOvenWarnings(const TemperatureProgram& program, const WarningLimits& limits,
                     std::vector<ProgramWarning>& warnings) {
    const double hottestC = HottestC(program);
    if (limits.phaseLimitC && hottestC > *limits.phaseLimitC) {
        warnings.push_back(
            {WarningKind::OvenAbovePhaseLimit, std::nullopt, hottestC, *limits.phaseLimitC});
    }
    // Independent of the phase check: with a phase limit of 320 and a maximum of 450, a program
    // reaching 460 gets both warnings, and one at exactly 450 only the first.
    if (hottestC > limits.maxOvenTempC) {
        warnings.push_back(
            {WarningKind::OvenAboveMaximum, std::nullopt, hottestC, limits.maxOvenTempC});
    }
}

// The worst row for each limit of the flow law, with the oven temperature there.
void AddRegimeWarnings(const ColumnSetup& setup, const ControlledRun& run,
                       std::vector<ProgramWarning>& warnings) {
    std::optional<ProgramWarning> sound;
    std::optional<ProgramWarning> turbulence;
    for (const ProgramRow& row : run.rows) {
        const ColumnPoint& point = row.point;
        const ColumnConditions column{.lengthCm = setup.lengthM * kCentimetresPerMetre,
                                      .innerDiameterMm = setup.innerDiameterMm,
                                      .filmUm = setup.filmUm,
                                      .columnTempC = point.ovenTempC,
                                      .inletTempC = setup.inletTempC,
                                      .outletAbsDyn = setup.outletAbsDyn,
                                      .gas = setup.gas};
        const auto regime = AssessFlowRegime(column, point.inletGaugeDyn, point.outletFlowMlMin);
        if (!regime) continue;
        // Strictly greater, so among equal shares the earliest row stays, and its temperature with
        // it.
        if (regime->Supersonic() && (!sound || regime->supersonicShare > sound->value)) {
            // The limit is this row's speed of sound while the value is a share of the column, so
            // the two differ in unit. The 0 fills the ramp number.
            sound = {WarningKind::FasterThanSound, run.mode, regime->supersonicShare,
                     regime->speedOfSoundCmS,      0,        point.ovenTempC};
        }
        if (regime->Turbulent() && (!turbulence || regime->reynolds > turbulence->value)) {
            turbulence = {WarningKind::ReynoldsAboveLaminar,
                          run.mode,
                          regime->reynolds,
                          kLaminarReynoldsLimit,
                          0,
                          point.ovenTempC};
        }
    }
    if (sound) warnings.push_back(*sound);
    if (turbulence) warnings.push_back(*turbulence);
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
    // One run can give both velocity warnings: for a band of 30 to 60, rows at 25 and 70 give one
    // each.
    if (velocity.lowest < setup.gas.optimumVelocityMin) {
        add(WarningKind::VelocityBelowOptimum, velocity.lowest, setup.gas.optimumVelocityMin);
    }
    if (velocity.highest > setup.gas.optimumVelocityMax) {
        add(WarningKind::VelocityAboveOptimum, velocity.highest, setup.gas.optimumVelocityMax);
    }
    if (inlet.highest > limits.inletLimitGaugeDyn) {
        add(WarningKind::InletAboveLimit, inlet.highest, limits.inletLimitGaugeDyn);
    }
    AddRegimeWarnings(setup, run, warnings);
}

}  // namespace

std::optional<ProgramWarning> FindRampTooFast(const TemperatureProgram& program,
                                              const WarningLimits& limits) {
    std::optional<ProgramWarning> fastest;
    for (std::size_t i = 0; i < program.ramps.size(); ++i) {
        const double rate = program.ramps[i].rateCPerMin;
        // The bar starts at the oven's maximum and rises to the fastest ramp so far. With a
        // maximum of 120 and rates of 130, 150 and 150, ramp 1 is taken, then ramp 2, and ramp 3
        // does not replace its equal; the limit reported stays 120.
        const double worst = fastest ? fastest->value : limits.maxOvenRateCPerMin;
        if (std::isfinite(rate) && rate > worst) {
            fastest = ProgramWarning{WarningKind::RampFasterThanOven, std::nullopt, rate,
                                     limits.maxOvenRateCPerMin, static_cast<int>(i) + 1};
        }
    }
    return fastest;
}

std::vector<ProgramWarning> FindProgramWarnings(const ColumnSetup& setup,
                                                const TemperatureProgram& program,
                                                const std::vector<ControlledRun>& runs,
                                                const WarningLimits& limits) {
    std::vector<ProgramWarning> warnings;
    AddOvenWarnings(program, limits, warnings);
    if (const auto fast = FindRampTooFast(program, limits)) warnings.push_back(*fast);
    for (const ControlledRun& run : runs) AddRunWarnings(setup, run, limits, warnings);
    return warnings;
}

}  // namespace ostrel
