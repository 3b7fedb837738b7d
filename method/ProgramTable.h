#pragma once

#include <cstddef>
#include <vector>

#include "ColumnPoint.h"
#include "ColumnSetup.h"
#include "InputError.h"
#include "TemperatureProgram.h"

namespace ostrel {

// Rows at every size minutes or degrees C, besides the breakpoints; size 0 gives the
// breakpoints alone.
enum class StepKind { Minutes, Degrees };

struct TableStep {
    StepKind kind = StepKind::Minutes;
    double size = 0;
};

struct ProgramRow {
    double timeMin = 0;
    ColumnPoint point;
};

// More rows than anyone reads; a step that would give more is refused.
inline constexpr std::size_t kMaxTableRows = 100000;

// The carrier at timeMin into the program under the control.
Outcome<ProgramRow> ComputeProgramRow(const ColumnSetup& setup, const TemperatureProgram& program,
                                      const CarrierControl& control, double timeMin);

// Rows at the given times of the program, in their order.
Outcome<std::vector<ProgramRow>> ComputeProgramRows(const ColumnSetup& setup,
                                                    const TemperatureProgram& program,
                                                    const CarrierControl& control,
                                                    const std::vector<double>& timesMin);

// Rows at every breakpoint and every step, in time order.
Outcome<std::vector<ProgramRow>> ComputeProgramTable(const ColumnSetup& setup,
                                                     const TemperatureProgram& program,
                                                     const CarrierControl& control, TableStep step);

}  // namespace ostrel
