#pragma once

#include <optional>
#include <vector>

#include "ColumnSetup.h"
#include "ProgramTable.h"
#include "TemperatureProgram.h"

// Conditions a chromatographer acts on but that do not stop a computation: figures that an
// instrument cannot deliver or that leave the gas's useful range. They only inform; the figures
// stay shown.
namespace ostrel {

// The instrument's and column's limits the warnings compare against.
struct WarningLimits {
    // 100 psi gauge (690 kPa), a common electronic pressure controller's top; psi as the
    // calculator converts it.
    double inletLimitGaugeDyn = 100 * 68947.5;
    double maxOvenRateCPerMin = 120;
    double maxOvenTempC = 450;          // a common oven's top
    std::optional<double> phaseLimitC;  // none when no phase limit is set
};

enum class WarningKind {
    InletBelowAmbient,     // value: the lowest inlet pressure, dyn/cm^2 gauge; limit 0
    VelocityBelowOptimum,  // value: the lowest average velocity, cm/s; limit: the band's low end
    VelocityAboveOptimum,  // value: the highest, cm/s; limit: the band's high end
    InletAboveLimit,       // value: the highest inlet pressure, dyn/cm^2 gauge
    OvenAbovePhaseLimit,   // value: the hottest oven temperature, degrees C
    OvenAboveMaximum,      // value: the hottest oven temperature, degrees C
    RampFasterThanOven,    // value: the fastest ramp, degrees C/min; ramp: its number
    // Where the laminar flow law does not hold (flow/FlowRegime.h), at the oven temperature
    // ovenTempC of the worst figure:
    FasterThanSound,       // value: the share of the column above the speed of sound, 0 to 1;
                           // limit: the speed of sound, cm/s
    ReynoldsAboveLaminar,  // value: the Reynolds number; limit: the laminar limit
};

struct ProgramWarning {
    WarningKind kind = WarningKind::InletBelowAmbient;
    // The control mode whose figures warn; none for warnings about the program itself.
    std::optional<ControlMode> mode;
    double value = 0;  // the worst figure, in the unit the kind names
    double limit = 0;
    int ramp = 0;          // 1-based, for a ramp faster than the oven; 0 otherwise
    double ovenTempC = 0;  // for the flow-regime kinds

    bool operator==(const ProgramWarning&) const = default;
};

// The carrier's figures across a program under one control mode.
struct ControlledRun {
    ControlMode mode = ControlMode::ConstantPressure;
    std::vector<ProgramRow> rows;
};

// The program's own warnings first, then each run's in the order given: a warning at most once
// per kind and run, with its worst figure. Figures that are not finite are passed over.
std::vector<ProgramWarning> FindProgramWarnings(const ColumnSetup& setup,
                                                const TemperatureProgram& program,
                                                const std::vector<ControlledRun>& runs,
                                                const WarningLimits& limits);

// The fastest ramp of the program (the first of equals), or none above the oven's maximum rate.
// Also for a translated program, whose rates are the original's times the speed gain.
std::optional<ProgramWarning> FindRampTooFast(const TemperatureProgram& program,
                                              const WarningLimits& limits);

}  // namespace ostrel
